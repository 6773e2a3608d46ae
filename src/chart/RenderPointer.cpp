/*
 * Draws point symbols and arrows with a QPainter. DrawPointerShape only lays down geometry and
 * uses whatever pen and brush the painter already holds, while DrawPointer first picks the pen and
 * brush that suit the style and then calls it. DrawArrowShape sets its own pens and brush for the
 * shaft and the head. None of these functions saves or restores the painter, so the caller finds
 * the last pen and brush still set.
 */
#include "RenderPointer.h"

#include "RenderTools.h"
#include "SeriesPointer.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace chart {

void DrawPointerShape(QPainter& p, TSeriesPointerStyle style, const QPointF& at, double hs, double vs)
{
    const double x = at.x();
    const double y = at.y();
    switch (style) {
    case psRectangle:
        p.drawRect(QRectF(x - hs, y - vs, 2 * hs, 2 * vs));
        break;
    case psCircle:
        p.drawEllipse(at, hs, vs);
        break;
    case psTriangle:
        p.drawPolygon(QPolygonF({QPointF(x - hs, y + vs), QPointF(x + hs, y + vs), QPointF(x, y - vs)}));
        break;
    case psDownTriangle:
        p.drawPolygon(QPolygonF({QPointF(x - hs, y - vs), QPointF(x + hs, y - vs), QPointF(x, y + vs)}));
        break;
    case psLeftTriangle:
        p.drawPolygon(QPolygonF({QPointF(x + hs, y - vs), QPointF(x + hs, y + vs), QPointF(x - hs, y)}));
        break;
    case psRightTriangle:
        p.drawPolygon(QPolygonF({QPointF(x - hs, y - vs), QPointF(x - hs, y + vs), QPointF(x + hs, y)}));
        break;
    case psCross:
        p.drawLine(QPointF(x - hs, y), QPointF(x + hs, y));
        p.drawLine(QPointF(x, y - vs), QPointF(x, y + vs));
        break;
    case psDiagCross:
        p.drawLine(QPointF(x - hs, y - vs), QPointF(x + hs, y + vs));
        p.drawLine(QPointF(x - hs, y + vs), QPointF(x + hs, y - vs));
        break;
    case psStar:
        p.drawLine(QPointF(x - hs, y), QPointF(x + hs, y));
        p.drawLine(QPointF(x, y - vs), QPointF(x, y + vs));
        p.drawLine(QPointF(x - hs, y - vs), QPointF(x + hs, y + vs));
        p.drawLine(QPointF(x - hs, y + vs), QPointF(x + hs, y - vs));
        break;
    case psDiamond:
        p.drawPolygon(QPolygonF({QPointF(x, y - vs), QPointF(x + hs, y), QPointF(x, y + vs), QPointF(x - hs, y)}));
        break;
    case psSmallDot:
        // A fixed 3 by 3 pixel square around the point: hs and vs play no part.
        p.drawRect(QRectF(x - 1, y - 1, 3, 3));
        break;
    case psNothing:
        break;
    case psHexagon: {
        QPolygonF hex;
        // Six corners at 60 degree steps from angle 0, so the hexagon reaches hs to either side
        // but only about 0.87 times vs up and down, since sin 60 is about 0.87.
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI / 3 * i;
            hex << QPointF(x + hs * std::cos(a), y + vs * std::sin(a));
        }
        p.drawPolygon(hex);
        break;
    }
    }
}

namespace {

// These styles have no area, so a brush would add nothing and the pen alone shows them.
bool MadeOfLines(TSeriesPointerStyle style)
{
    return style == psCross || style == psDiagCross || style == psStar;
}

}  // namespace

void DrawPointer(QPainter& p, const TSeriesPointer& pointer, const QPointF& at, double hs, double vs,
                 const QColor& colour)
{
    const TSeriesPointerStyle style = pointer.Style();
    if (MadeOfLines(style)) {
        // A hidden border would leave these symbols invisible, so a one pixel solid pen in the
        // point's colour stands in for it.
        p.setPen(PenDraws(pointer.Pen) ? ToQPen(pointer.Pen, colour) : QPen(colour, 1));
        p.setBrush(Qt::NoBrush);
    } else if (style == psSmallDot) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
    } else {
        p.setPen(ToQPen(pointer.Pen));
        p.setBrush(colour);
        // The inside-frame inset shrinks the half sizes so the border stays inside the symbol. For
        // example, an inside-frame width of 4 gives an inset of 2, so hs 5 becomes 3; sizes never
        // drop below 0.
        const double inset = InsideInset(pointer.Pen);
        hs = std::max(0.0, hs - inset);
        vs = std::max(0.0, vs - inset);
    }
    DrawPointerShape(p, style, at, hs, vs);
}

void DrawArrowShape(QPainter& p, const QPointF& from, const QPointF& to, double headLength, double halfWidth,
                    const QPen& shaftPen, const QColor& colour)
{
    const double len = std::hypot(to.x() - from.x(), to.y() - from.y());
    // Under a pixel the arrow draws nothing, which also keeps the division that builds dir away
    // from a zero length.
    if (len < 1)
        return;
    const QPointF dir((to.x() - from.x()) / len, (to.y() - from.y()) / len);
    const QPointF normal(-dir.y(), dir.x());
    // The shaft stops where the head begins, so a wide pen keeps the point sharp.
    const QPointF back = to - dir * std::min(headLength, len);
    p.setPen(shaftPen);
    // When the head is as long as the arrow, back equals from and no shaft is drawn.
    if (headLength < len)
        p.drawLine(from, back);
    if (headLength <= 0 || halfWidth <= 0)
        return;
    p.setBrush(colour);
    // The head is outlined with a thin pen in its own colour, not with shaftPen, so a wide or
    // dashed shaft pen does not blunt or break it.
    p.setPen(QPen(colour, 1));
    p.drawPolygon(QPolygonF({to, back + normal * halfWidth, back - normal * halfWidth}));
}

}  // namespace chart
