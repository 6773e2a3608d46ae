// The panel behind everything, its margins, the back wall and the titles.
#include "RenderParts.h"
#include "RenderText.h"
#include "RenderTools.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace chart {

namespace {

int MarginPixels(TTeeUnits units, int value, int extent)
{
    // A percentage is taken of extent in 64-bit arithmetic so value times extent cannot overflow,
    // and the division truncates: 5 percent of 410 pixels gives 2050 / 100 = 20.
    return units == muPixels ? Px(value) : Px(static_cast<long long>(value) * extent / 100);
}

// Draws one text block at the top (fromTop) or bottom of inner; returns the space it took.
int DrawTitleBlock(RenderContext& ctx, const TChartTitle& title, const QRect& inner, bool fromTop)
{
    // Returning 0 leaves the caller's top or bottom edge where it was.
    if (!title.Visible() || title.Text->isEmpty())
        return 0;
    const QFont font = ToQFont(title.Font);
    const QFontMetrics fm(font);
    const QStringList& lines = title.Text();
    const int lineHeight = fm.height();
    // The padding holds the frame and bevel inside the box plus 2 pixels of air; a 1-pixel frame
    // and a 2-pixel bevel give 5.
    const int pad = 2 + (PenDraws(title.Frame) ? Px(title.Frame.Width()) : 0) +
                    (title.Bevel() != bvNone ? std::max(0, Px(title.BevelWidth())) : 0);
    // Three lines of 15 pixels with a pad of 5 give a block of 55 pixels.
    const int blockHeight = lineHeight * lines.size() + 2 * pad;
    const int textWidth = WidestLine(fm, lines);

    // A bottom block ends on inner's last row, so its top is bottom minus height plus one.
    const int top = fromTop ? inner.top() : inner.bottom() - blockHeight + 1;
    QRect box(inner.left(), top, inner.width(), blockHeight);
    // With AdjustFrame the box shrinks to the widest line plus padding, never wider than inner,
    // and is placed by the title's alignment; any other alignment keeps it at inner's left edge.
    if (title.AdjustFrame()) {
        const int w = std::min(inner.width(), textWidth + 2 * pad + 4);
        int left = inner.left();
        if (title.Alignment() == taCenter)
            left = inner.left() + (inner.width() - w) / 2;
        else if (title.Alignment() == taRightJustify)
            left = inner.right() - w + 1;
        box = QRect(left, top, w, blockHeight);
    }

    QPainter& p = ctx.p;
    p.save();
    if (!title.Transparent()) {
        DrawShadow(p, title.Shadow, box);
        QColor c = title.Color();
        // Transparency is a percentage turned into alpha: 0 gives 255, 100 gives 0, 50 gives 255 -
        // 127 = 128.
        c.setAlpha(255 - std::clamp(title.Transparency(), 0, 100) * 255 / 100);
        p.fillRect(box, c);
    }
    // The frame lines the box's edge and the bevel lies inside the frame.
    const int frame = PenDraws(title.Frame) ? std::max(1, Px(title.Frame.Width())) : 0;
    if (frame > 0) {
        p.setPen(ToQPen(title.Frame));
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so insetting by half the width keeps the whole stroke
        // inside box.
        p.drawRect(QRectF(box).adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0));
    }
    DrawBevel(p, box.adjusted(frame, frame, -frame, -frame), title.Bevel(), Px(title.BevelWidth()));
    p.setFont(font);
    p.setPen(title.Font.Color());
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | ToQtAlignment(title.Alignment());
    // Each line gets its own row of lineHeight inside this area, starting at its top.
    const QRect textArea = box.adjusted(pad + 2, pad, -pad - 2, -pad);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRect(textArea.left(), textArea.top() + i * lineHeight, textArea.width(), lineHeight), flags,
                   lines[i]);
    p.restore();
    // The extra 2 pixels leave a gap before the next block or the plot.
    return blockHeight + 2;
}

// The image with the colour of its bottom-left pixel made transparent (a
// transparent background picture).
QImage KeyedCopy(const QImage& image)
{
    // Unpremultiplied ARGB32 keeps each pixel's stored value, so the key comparison is exact; a
    // null image comes back unchanged.
    QImage shown = image.convertToFormat(QImage::Format_ARGB32);
    if (shown.isNull())
        return shown;
    // Only pixels equal to the key in all four channels, alpha included, become fully transparent.
    const QRgb key = shown.pixel(0, shown.height() - 1);
    for (int y = 0; y < shown.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return shown;
}

// The picture drawn at size, keyed.
QImage KeyedImage(const picture::Picture& pic, const QSize& size)
{
    return KeyedCopy(pic.ToImage(size));
}

// The top-left part (of size part) of the picture drawn at its own size.
QImage TileImage(const picture::Picture& pic, const QSize& part, bool transparent)
{
    const QSize own = pic.Size();
    // When only part of the picture is wanted it is drawn at its own size into a transparent image
    // of that part's size, so whatever lies past the image's edge is dropped.
    QImage tile = part == own ? pic.ToImage(own) : QImage(part, QImage::Format_ARGB32_Premultiplied);
    if (part != own) {
        tile.fill(Qt::transparent);
        QPainter tp(&tile);
        pic.Draw(tp, QRectF(QPointF(0, 0), QSizeF(own)));
    }
    return transparent ? KeyedCopy(tile) : tile;
}

void DrawPicture(QPainter& p, const picture::Picture& pic, const QRect& target, bool transparent)
{
    if (target.isEmpty())
        return;
    if (!transparent) {
        pic.Draw(p, target);
        return;
    }
    // Keyed at the size it covers on the device, so a drawing stays sharp.
    const QRect onDevice = p.deviceTransform().mapRect(QRectF(target)).toAlignedRect();
    const QSize size = onDevice.size().boundedTo(QSize(4096, 4096)).expandedTo(QSize(1, 1));
    p.drawImage(QRectF(target), KeyedImage(pic, size));
}

}  // namespace

QRect DrawPanel(RenderContext& ctx)
{
    TChart& c = ctx.chart;
    QPainter& p = ctx.p;
    QRect r = ctx.rect;
    // The panel shrinks on the side the shadow falls to: h = 4 and v = -3 take 3 pixels off the
    // top and 4 off the right, where the shadow is then drawn.
    if (c.Shadow.Visible() && (c.Shadow.HorizSize() != 0 || c.Shadow.VertSize() != 0)) {
        // The panel gives up room for its own shadow.
        const int h = Px(c.Shadow.HorizSize());
        const int v = Px(c.Shadow.VertSize());
        r.adjust(std::max(0, -h), std::max(0, -v), -std::max(0, h), -std::max(0, v));
        DrawShadow(p, c.Shadow, r);
    }
    if (c.Gradient.Visible())
        c.Gradient.Draw(p, r);
    else
        p.fillRect(r, c.Color());
    // An outside back image is painted before the border and bevels, so they are drawn over it.
    if (!c.BackImageInside())
        DrawBackImage(p, c, r);

    QRect inner = r;
    if (PenDraws(c.Border)) {
        const int w = std::max(1, Px(c.Border.Width()));
        p.save();
        QPen pen = ToQPen(c.Border);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(r).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
        p.restore();
        // The border takes its full width out of the space left inside.
        inner.adjust(w, w, -w, -w);
    }
    const int bevel = Px(c.BevelWidth());
    const int separation = Px(c.BorderWidth());
    // The outer bevel, the BorderWidth separation and the inner bevel nest in that order; a bevel
    // set to bvNone takes no room, but the separation always does.
    DrawBevel(p, inner, c.BevelOuter(), bevel);
    if (c.BevelOuter() != bvNone)
        inner.adjust(bevel, bevel, -bevel, -bevel);
    inner.adjust(separation, separation, -separation, -separation);
    DrawBevel(p, inner, c.BevelInner(), bevel);
    if (c.BevelInner() != bvNone)
        inner.adjust(bevel, bevel, -bevel, -bevel);
    return inner;
}

QRect ApplyMargins(const TChart& c, const QRect& inner)
{
    const TTeeUnits u = c.MarginUnits();
    // Left and right margins are percentages of inner's width, top and bottom of its height, all
    // measured on the rectangle before any margin is taken.
    return inner.adjusted(MarginPixels(u, c.MarginLeft(), inner.width()),
                          MarginPixels(u, c.MarginTop(), inner.height()),
                          -MarginPixels(u, c.MarginRight(), inner.width()),
                          -MarginPixels(u, c.MarginBottom(), inner.height()));
}

void DrawBackImage(QPainter& p, const TChart& c, const QRect& box)
{
    const picture::PicturePtr& pic = c.BackImage.Graphic->picture;
    // A missing or empty picture draws nothing.
    if (pic == nullptr || pic->Size().isEmpty())
        return;
    p.save();
    // Clipping to box lets centred or offset pictures larger than the box show only the part
    // inside it.
    p.setClipRect(box, Qt::IntersectClip);
    const bool transparent = c.BackImageTransp();
    const QSize own = pic->Size();
    switch (c.BackImageMode()) {
    case pbmStretch:
        DrawPicture(p, *pic, box, transparent);
        break;
    case pbmTile: {
        // One tile as a brush: a small picture over a large panel stays one fill.
        // A tile larger than the panel shows only its top-left part, so only
        // that part is drawn, whatever size the file claims.
        const QImage tile = TileImage(*pic, own.boundedTo(box.size().expandedTo(QSize(1, 1))), transparent);
        QBrush brush(tile);
        // The translation starts the tiling at the box's top-left corner rather than at the
        // painter's origin.
        brush.setTransform(QTransform::fromTranslate(box.left(), box.top()));
        p.fillRect(box, brush);
        break;
    }
    case pbmCenter:
        DrawPicture(p, *pic, QRect(QPoint(box.center().x() - own.width() / 2, box.center().y() - own.height() / 2), own),
                    transparent);
        break;
    case pbmCustom:
        DrawPicture(p, *pic, QRect(QPoint(box.left() + Px(c.BackImage.Left()), box.top() + Px(c.BackImage.Top())), own),
                    transparent);
        break;
    }
    p.restore();
}

void DrawBackWall(RenderContext& ctx)
{
    TChart& c = ctx.chart;
    const TChartWall& wall = c.BackWall;
    const QRect r = c.ChartRect;
    QPainter& p = ctx.p;
    // Only a solid brush is filled here; other brush styles leave the wall unfilled.
    if (wall.Visible() && !wall.Transparent() && wall.Brush.Style() == bsSolid)
        p.fillRect(r, wall.Color());
    // A picture inside the plot lies on the wall, not under it.
    if (c.BackImageInside())
        DrawBackImage(p, c, r);
    // An invisible wall still shows the picture inside the plot but no outline.
    if (!wall.Visible())
        return;
    p.save();
    if (PenDraws(wall.Pen)) {
        p.setPen(ToQPen(wall.Pen));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    p.restore();
}

QRect DrawTitles(RenderContext& ctx, QRect inner)
{
    TChart& c = ctx.chart;
    // Title and SubTitle stack down from the top, then Foot sits at the bottom with SubFoot just
    // above it; what remains is returned for the plot.
    inner.setTop(inner.top() + DrawTitleBlock(ctx, c.Title, inner, true));
    inner.setTop(inner.top() + DrawTitleBlock(ctx, c.SubTitle, inner, true));
    inner.setBottom(inner.bottom() - DrawTitleBlock(ctx, c.Foot, inner, false));
    inner.setBottom(inner.bottom() - DrawTitleBlock(ctx, c.SubFoot, inner, false));
    return inner;
}

}  // namespace chart
