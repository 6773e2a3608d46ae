// Marks: a framed label with the point's value (or its label) above each
// point, joined to it by an arrow line.
#include "BarSeries.h"
#include "ChartSeries.h"
#include "RenderParts.h"
#include "RenderTools.h"

#include <QFontMetrics>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr int kPad = 2;

int BoxHeight(const TSeriesMarks& m, const QFontMetrics& fm)
{
    return fm.height() + 2 * kPad + (PenDraws(m.Frame) ? 2 * Px(m.Frame.Width()) : 0);
}

// The point a mark belongs to, and whether the mark goes below it.
QPointF Anchor(const TChartSeries& s, int i, double barWidth, bool* below)
{
    const TChartAxis* v = s.GetVertAxis();
    *below = s.YValues[i] < 0 && !v->Logarithmic();
    if (v->Inverted())
        *below = !*below;
    if (auto bar = dynamic_cast<const TBarSeries*>(&s)) {
        const QRectF r = bar->BarBounds(i, barWidth);
        return QPointF(r.center().x(), *below ? r.bottom() : r.top());
    }
    return QPointF(s.GetHorizAxis()->CalcPosValue(s.XValues[i]), v->CalcPosValue(s.YValues[i]));
}

void DrawMarkBox(QPainter& p, const TSeriesMarks& m, const QRect& box, const QString& text, bool withShadow = true)
{
    if (withShadow)
        DrawShadow(p, m.Shadow, box);
    if (!m.Transparent())
        p.fillRect(box, m.Color());
    if (PenDraws(m.Frame)) {
        p.setPen(ToQPen(m.Frame));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
    p.setPen(m.Font.Color());
    p.drawText(box, Qt::AlignCenter, text);
}

// Thousands of marks on a raster device: each distinct mark is drawn once
// into an image and stamped. Vector devices (metafiles, printers) get text.
constexpr int kStampAbove = 5000;

bool IsRaster(const QPainter& p)
{
    const int type = p.device()->devType();
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

struct MarkStamps {
    bool enabled = false;
    QHash<QString, QImage> images;

    void Draw(QPainter& p, const TSeriesMarks& m, const QRect& box, const QString& text)
    {
        DrawShadow(p, m.Shadow, box);
        auto it = images.find(text);
        if (it == images.end() || it->size() != box.size()) {
            QImage img(box.size(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter ip(&img);
            ip.setFont(p.font());
            DrawMarkBox(ip, m, QRect(QPoint(0, 0), box.size()), text, false);
            ip.end();
            it = images.insert(text, img);
        }
        p.drawImage(box.topLeft(), *it);
    }
};

}  // namespace

int MarksSpace(const TChart& chart, const TChartAxis& axis, bool belowZero)
{
    int space = 0;
    for (const TChartSeries* s : chart.SeriesList()) {
        if (!s->Active() || !s->Marks.Visible() || s->GetVertAxis() != &axis || s->Count() == 0)
            continue;
        // Only bars hang their marks below negative values.
        if (belowZero && (dynamic_cast<const TBarSeries*>(s) == nullptr || s->YValues.MinValue() >= 0))
            continue;
        const QFontMetrics fm(ToQFont(s->Marks.Font));
        const int shadow = s->Marks.Shadow.Visible() ? std::abs(Px(s->Marks.Shadow.VertSize())) : 0;
        space = std::max(space, BoxHeight(s->Marks, fm) + std::max(0, Px(s->Marks.ArrowLength())) + shadow + 2);
    }
    return space;
}

void DrawMarks(RenderContext& ctx, TChartSeries& s)
{
    if (s.GetHorizAxis() == nullptr || s.Count() == 0)
        return;
    QPainter& p = ctx.p;
    const TSeriesMarks& m = s.Marks;
    const QFont font = ToQFont(m.Font);
    const QFontMetrics fm(font);
    const auto* bar = dynamic_cast<const TBarSeries*>(&s);
    const double barWidth = bar != nullptr ? bar->BarWidthPixels() : 0;
    const bool avoidOverlap = bar != nullptr && bar->AutoMarkPosition();
    const int h = BoxHeight(m, fm);
    const int frame = PenDraws(m.Frame) ? Px(m.Frame.Width()) : 0;
    const int arrowLength = std::max(0, Px(m.ArrowLength()));
    p.save();
    p.setFont(font);
    MarkStamps stamps;
    stamps.enabled = s.Count() > kStampAbove && IsRaster(p);
    QRect previous;
    // Histograms repeat few distinct counts: measure each text once.
    QHash<QString, int> widths;
    for (int i = 0; i < s.Count(); ++i) {
        if (!std::isfinite(s.XValues[i]) || !std::isfinite(s.YValues[i]))
            continue;
        const QString text = s.MarkText(i);
        auto known = widths.find(text);
        if (known == widths.end())
            known = widths.insert(text, fm.horizontalAdvance(text));
        bool below = false;
        const QPointF at = Anchor(s, i, barWidth, &below);
        const int w = known.value() + 2 * kPad + 2 * frame + 2;
        const int x = PxF(at.x() - w / 2.0);
        int y = below ? PxF(at.y()) + arrowLength : PxF(at.y()) - arrowLength - h;
        QRect box(x, y, w, h);
        if (avoidOverlap && !below && previous.intersects(box))
            box.moveBottom(previous.top() - 1);
        previous = box;
        if (!box.intersects(ctx.rect))
            continue;
        if (PenDraws(m.Arrow) && arrowLength > 0) {
            p.setPen(ToQPen(m.Arrow));
            p.drawLine(at, QPointF(at.x(), below ? box.top() : box.bottom() + 1));
        }
        if (stamps.enabled)
            stamps.Draw(p, m, box, text);
        else
            DrawMarkBox(p, m, box, text);
    }
    p.restore();
}

}  // namespace chart
