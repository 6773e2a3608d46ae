#include "RenderTools.h"

#include "ChartDefaults.h"
#include "ChartFont.h"
#include "ChartPen.h"
#include "ChartShadow.h"
#include "SmoothShadow.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace chart {

QFont ToQFont(const TChartFont& font)
{
    QFont f(font.Name());
    // Size 0 asks for the usual size; a negative size counts as its magnitude.
    const double points = font.Size() == 0 ? ChartDefaults::FontSize() : std::fabs(static_cast<double>(font.Size()));
    f.setPixelSize(std::max(1, PxF(points * 96.0 / 72.0)));
    f.setBold(font.Style->Contains(fsBold));
    f.setItalic(font.Style->Contains(fsItalic));
    f.setUnderline(font.Style->Contains(fsUnderline));
    f.setStrikeOut(font.Style->Contains(fsStrikeOut));
    return f;
}

Qt::Alignment ToQtAlignment(TAlignment alignment)
{
    return alignment == taLeftJustify    ? Qt::AlignLeft
           : alignment == taRightJustify ? Qt::AlignRight
                                         : Qt::AlignHCenter;
}

Qt::PenStyle ToQtPenStyle(TPenStyle style)
{
    switch (style) {
    case psSolid:
    case psInsideFrame:
        return Qt::SolidLine;
    case psDash:
        return Qt::DashLine;
    case psDot:
    case psUserStyle:
        return Qt::DotLine;
    case psAlternate:
        return Qt::CustomDashLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    }
    return Qt::SolidLine;
}

bool PenDraws(const TChartPen& pen)
{
    return pen.Visible() && pen.Style() != psClear && pen.Width() >= 0;
}

double InsideInset(const TChartPen& pen)
{
    return PenDraws(pen) && pen.Style() == psInsideFrame ? std::clamp(pen.Width(), 1, 32767) / 2.0 : 0;
}

QPen ToQPen(const TChartPen& pen, const QColor& color)
{
    if (!PenDraws(pen))
        return QPen(Qt::NoPen);
    QPen q(color);
    // Qt takes pen widths below 32768 pixels only.
    q.setWidth(std::clamp(pen.Width(), 1, 32767));
    q.setStyle(ToQtPenStyle(pen.Style()));
    // Every other pixel.
    if (pen.Style() == psAlternate)
        q.setDashPattern({1, 1});
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    return q;
}

QPen ToQPen(const TChartPen& pen)
{
    return ToQPen(pen, pen.Color());
}

namespace {

// Makes the part of image that will be drawn over box (image drawn
// stretched to target) transparent.
void ClearUnder(QImage& image, const QRect& target, const QRect& box)
{
    const double sx = static_cast<double>(image.width()) / target.width();
    const double sy = static_cast<double>(image.height()) / target.height();
    const QRectF under((box.left() - target.left()) * sx, (box.top() - target.top()) * sy, box.width() * sx,
                       box.height() * sy);
    QPainter clear(&image);
    clear.setCompositionMode(QPainter::CompositionMode_Clear);
    clear.fillRect(under, Qt::transparent);
}

}  // namespace

void DrawShadow(QPainter& p, const TTeeShadow& shadow, const QRect& box)
{
    if (!shadow.Visible() || (shadow.HorizSize() == 0 && shadow.VertSize() == 0))
        return;
    QColor c = shadow.Color();
    c.setAlpha(255 - std::clamp(shadow.Transparency(), 0, 100) * 255 / 100);
    const QRect shadowBox = box.translated(Px(shadow.HorizSize()), Px(shadow.VertSize()));
    if (!shadow.Smooth() || shadowBox.isEmpty()) {
        // Only beside the box: a box filled partly see-through shows what
        // lies under it, and that is not its own shadow.
        for (const QRect& piece : QRegion(shadowBox).subtracted(QRegion(box)))
            p.fillRect(piece, c);
        return;
    }
    // Blurred over as many pixels as the shadow is long, at least two.
    const int radius = std::clamp(std::max(std::abs(Px(shadow.HorizSize())), std::abs(Px(shadow.VertSize()))), 2, 32);
    const QSize size = shadowBox.size().boundedTo(QSize(4096, 4096));
    const QRect target(shadowBox.topLeft() - QPoint(radius, radius), shadowBox.size() + QSize(2 * radius, 2 * radius));
    QImage image = SmoothShadowImage(size, c, radius);
    // As the hard shadow: nothing under the box itself. Only the parts
    // beside the box are drawn, so a picture file holds strips along two
    // edges, not a bitmap of the whole chart.
    ClearUnder(image, target, box);
    const double sx = double(image.width()) / target.width();
    const double sy = double(image.height()) / target.height();
    for (const QRect& piece : QRegion(target).subtracted(QRegion(box))) {
        const QRectF source((piece.x() - target.x()) * sx, (piece.y() - target.y()) * sy, piece.width() * sx,
                            piece.height() * sy);
        p.drawImage(QRectF(piece), image, source);
    }
}

void DrawBevel(QPainter& p, const QRect& box, TBevelCut cut, int width)
{
    if (cut == bvNone || width <= 0)
        return;
    const QColor light(Qt::white);
    const QColor dark(Qt::gray);
    const QColor topLeft = cut == bvLowered ? dark : light;
    const QColor bottomRight = cut == bvLowered ? light : dark;
    if (cut == bvSpace)
        return;
    // A bevel wider than half the box fills it; drawing more lines changes nothing.
    const int lines = std::min(width, std::max(1, std::min(box.width(), box.height()) / 2 + 1));
    p.save();
    for (int i = 0; i < lines; ++i) {
        const QRect r = box.adjusted(i, i, -i, -i);
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    p.restore();
}

}  // namespace chart
