#include "ChartGradient.h"

#include <QBrush>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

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

// StartColor at 0 and EndColor at 1, or the other way round.
void SetStops(QGradient& g, const TTeeGradient& t, bool endFirst = false)
{
    g.setColorAt(endFirst ? 1 : 0, t.StartColor());
    if (t.MidColor->isValid())
        g.setColorAt(0.5, t.MidColor());
    g.setColorAt(endFirst ? 0 : 1, t.EndColor());
}

QBrush Linear(const TTeeGradient& t, const QPointF& from, const QPointF& to)
{
    QLinearGradient g(from, to);
    SetStops(g, t);
    return QBrush(g);
}

// The far end (StartColor) and the near end (EndColor) of a linear direction.
void LinearEnds(TGradientDirection d, const QRectF& f, QPointF* from, QPointF* to)
{
    switch (d) {
    case gdTopBottom: *from = f.bottomLeft(); *to = f.topLeft(); return;
    case gdBottomTop: *from = f.topLeft(); *to = f.bottomLeft(); return;
    case gdLeftRight: *from = f.topRight(); *to = f.topLeft(); return;
    case gdRightLeft: *from = f.topLeft(); *to = f.topRight(); return;
    case gdDiagonalUp: *from = f.topRight(); *to = f.bottomLeft(); return;
    default: *from = f.bottomRight(); *to = f.topLeft(); return;  // gdDiagonalDown
    }
}

// The point on the line through a and b nearest to p.
QPointF Foot(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    if (len2 <= 0)
        return a;
    return a + d * (QPointF::dotProduct(p - a, d) / len2);
}

// Rectangles that grow from a point o (the centre or a corner) to the
// rectangle's edges: each contour is a rectangle with o where the
// rectangle's own centre or corner is. Each triangle between o and one edge
// is a linear gradient from o (EndColor) straight out to that edge
// (StartColor), so contours of the triangles meet on the lines from o to
// the corners.
std::vector<TTeeGradient::Piece> GrowingRectangles(const TTeeGradient& t, const QRectF& f, const QPointF& o)
{
    const QPointF corners[] = {f.topLeft(), f.topRight(), f.bottomRight(), f.bottomLeft()};
    std::vector<TTeeGradient::Piece> pieces;
    for (int i = 0; i < 4; ++i) {
        const QPointF& a = corners[i];
        const QPointF& b = corners[(i + 1) % 4];
        const QPolygonF triangle{o, a, b};
        // A corner's own two edges hold no area: nothing to fill.
        if (QLineF(o, a).length() < 1e-9 || QLineF(o, b).length() < 1e-9)
            continue;
        pieces.push_back({triangle, Linear(t, Foot(o, a, b), o)});
    }
    return pieces;
}

}  // namespace

std::vector<TTeeGradient::Piece> TTeeGradient::Pieces(const QRect& r) const
{
    const QRectF f(r);
    const QPolygonF whole(f);
    switch (Direction()) {
    case gdFromCenter:
        return GrowingRectangles(*this, f, f.center());
    case gdFromTopLeft:
        return GrowingRectangles(*this, f, f.topLeft());
    case gdFromBottomLeft:
        return GrowingRectangles(*this, f, f.bottomLeft());
    case gdRadial: {
        // Ellipses about the centre, the outermost through the corners.
        // The centre is EndColor, as in every direction that grows from a point.
        QRadialGradient g(QPointF(0, 0), 1);
        SetStops(g, *this, true);
        QBrush brush(g);
        const double rx = std::max(f.width(), 1.0) / std::sqrt(2.0);
        const double ry = std::max(f.height(), 1.0) / std::sqrt(2.0);
        brush.setTransform(QTransform(rx, 0, 0, ry, f.center().x(), f.center().y()));
        return {{whole, brush}};
    }
    default: {
        QPointF from, to;
        LinearEnds(Direction(), f, &from, &to);
        if (Angle() % 360 != 0)
            TurnAxis(f, Angle(), &from, &to);
        return {{whole, Linear(*this, from, to)}};
    }
    }
}

void TTeeGradient::Draw(QPainter& painter, const QRect& rect) const
{
    painter.save();
    // Pieces meet edge to edge: smoothing their edges would leave seams.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (const Piece& piece : Pieces(rect)) {
        painter.setBrush(piece.brush);
        painter.drawPolygon(piece.area);
    }
    painter.restore();
}

}  // namespace chart
