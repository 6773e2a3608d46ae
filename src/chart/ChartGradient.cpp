#include "ChartGradient.h"

#include <QBrush>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace chart {

namespace {

// Turns the gradient's axis (from the StartColor end to the EndColor end) by
// angle degrees counter-clockwise about the centre, then stretches it so the
// colours run from the rectangle's first corner to its last along the axis.
void TurnAxis(const QRectF& r, int angle, QPointF* from, QPointF* to)
{
    QLineF axis(*from, *to);
    axis.setAngle(axis.angle() + angle);
    const QPointF unit = axis.unitVector().p2() - axis.unitVector().p1();
    const QPointF c = r.center();
    double lo = 0;
    double hi = 0;
    for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        const double t = QPointF::dotProduct(corner - c, unit);
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    *from = c + unit * lo;
    *to = c + unit * hi;
}

}  // namespace

QBrush TTeeGradient::Brush(const QRect& r) const
{
    const QRectF f(r);
    if (Direction() == gdFromCenter || Direction() == gdRadial) {
        QRadialGradient g(f.center(), std::max(f.width(), f.height()) / 2.0);
        g.setColorAt(0, StartColor());
        if (MidColor->isValid())
            g.setColorAt(0.5, MidColor());
        g.setColorAt(1, EndColor());
        return QBrush(g);
    }
    // From the StartColor end to the EndColor end.
    QPointF from, to;
    switch (Direction()) {
    case gdTopBottom: from = f.bottomLeft(); to = f.topLeft(); break;
    case gdBottomTop: from = f.topLeft(); to = f.bottomLeft(); break;
    case gdLeftRight: from = f.topRight(); to = f.topLeft(); break;
    case gdRightLeft: from = f.topLeft(); to = f.topRight(); break;
    case gdFromTopLeft: from = f.bottomRight(); to = f.topLeft(); break;
    case gdFromBottomLeft: from = f.topRight(); to = f.bottomLeft(); break;
    case gdDiagonalUp: from = f.topRight(); to = f.bottomLeft(); break;
    case gdDiagonalDown: from = f.bottomRight(); to = f.topLeft(); break;
    case gdFromCenter:
    case gdRadial: break;
    }
    if (Angle() % 360 != 0)
        TurnAxis(f, Angle(), &from, &to);
    QLinearGradient g(from, to);
    g.setColorAt(0, StartColor());
    if (MidColor->isValid())
        g.setColorAt(0.5, MidColor());
    g.setColorAt(1, EndColor());
    return QBrush(g);
}

void TTeeGradient::Draw(QPainter& painter, const QRect& rect, int roundRectSize) const
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Brush(rect));
    if (roundRectSize > 0)
        painter.drawRoundedRect(rect, roundRectSize, roundRectSize);
    else
        painter.drawRect(rect);
    painter.restore();
}

}  // namespace chart
