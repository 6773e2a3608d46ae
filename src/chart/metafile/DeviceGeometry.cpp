/*
 * Clips floating-point chart geometry to a drawable area, the picture frame widened by a 512-unit
 * margin, then rounds it to integer device points. Open lines are clipped segment by segment
 * (Liang-Barsky) in cutLine and split wherever they leave the area or meet a non-finite point;
 * closed polygons pass through four Sutherland-Hodgman cuts in cutPolygon; rectangles are
 * intersected directly. The rounding functions clamp into the same area they were clipped to, so
 * no integer falls outside it.
 */
#include "chart/metafile/DeviceGeometry.h"

#include <algorithm>
#include <cmath>

namespace metafile {

namespace {

// Wide enough that outlines along the cut, even of thick pens, stay outside
// the picture; small enough that standard metafiles' 16-bit coordinates
// hold pictures up to 32,000 pixels.
constexpr double Margin = 512;

// NaN and infinities fail this, sending such points down the non-finite branches of cutLine and
// cutPolygon.
bool isFinite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Edges are inclusive, so a point exactly on the boundary counts as inside.
bool inside(const QRectF& area, const QPointF& p)
{
    return p.x() >= area.left() && p.x() <= area.right() && p.y() >= area.top() && p.y() <= area.bottom();
}

bool allInside(const QPolygonF& points, const QRectF& area)
{
    return std::all_of(points.begin(), points.end(), [&](const QPointF& p) { return inside(area, p); });
}

// Liang-Barsky: the part of segment a-b inside `area` as fractions t0 <= t1
// along it; false when none is.
bool clipSegment(const QPointF& a, const QPointF& b, const QRectF& area, double& t0, double& t1)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // One p/q pair per edge (left, right, top, bottom); q/p is the fraction along a-b where the
    // segment meets that edge's line.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
    t0 = 0;
    t1 = 1;
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge is either wholly beyond it (q < 0) or unaffected by it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p means entering across that edge, raising t0; positive means leaving, lowering
        // t1. Example: a=(-10,0), b=(10,0), left edge 0: p=-20, q=-10, t0=0.5.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

QPointF along(const QPointF& a, const QPointF& b, double t)
{
    // Ends are returned exactly for t of 0 or 1, so an inside endpoint is not shifted by floating
    // arithmetic.
    return t == 0 ? a : t == 1 ? b : a + (b - a) * t;
}

// A point where a segment crosses `area`: from an end far away the sum
// loses all precision, and the crossing lies on the area anyway.
QPointF crossing(const QPointF& a, const QPointF& b, double t, const QRectF& area)
{
    const QPointF p = along(a, b, t);
    return {std::clamp(p.x(), area.left(), area.right()), std::clamp(p.y(), area.top(), area.bottom())};
}

// One Sutherland-Hodgman pass: the polygon cut by one edge of the area.
template <class Inside, class Cross>
QPolygonF cutBy(const QPolygonF& in, Inside isIn, Cross cross)
{
    QPolygonF out;
    for (int i = 0; i < in.size(); ++i) {
        const QPointF& a = in[i];
        const QPointF& b = in[(i + 1) % in.size()];
        // Inside vertices are kept, and a crossing is added wherever an edge changes side.
        if (isIn(a))
            out << a;
        if (isIn(a) != isIn(b))
            out << cross(a, b);
    }
    return out;
}

QPointF atX(const QPointF& a, const QPointF& b, double x)
{
    // Only called for an edge with ends on opposite sides of x, so the divisor is never zero.
    return {x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())};
}

QPointF atY(const QPointF& a, const QPointF& b, double y)
{
    return {a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y};
}

QPolygon rounded(const QPolygonF& points, const QRectF& area)
{
    QPolygon out;
    out.reserve(points.size());
    for (const QPointF& p : points)
        out << toDevicePoint(p, area);
    return out;
}

}  // namespace

QRectF drawableArea(const QSize& size)
{
    // Example: 800x600 gives the rectangle from (-512,-512), 1824 by 1624.
    return QRectF(-Margin, -Margin, size.width() + 2 * Margin, size.height() + 2 * Margin);
}

QPoint toDevicePoint(const QPointF& point, const QRectF& area)
{
    // A NaN coordinate becomes 0; infinities clamp to the area's edge.
    const double x = std::isnan(point.x()) ? 0 : std::clamp(point.x(), area.left(), area.right());
    const double y = std::isnan(point.y()) ? 0 : std::clamp(point.y(), area.top(), area.bottom());
    return {int(std::lround(x)), int(std::lround(y))};
}

QVector<QPolygonF> cutLine(const QPolygonF& line, const QRectF& area)
{
    // A line of fewer than two points yields no parts.
    if (allInside(line, area))
        return line.size() >= 2 ? QVector<QPolygonF>{line} : QVector<QPolygonF>{};
    QVector<QPolygonF> parts;
    QPolygonF current;
    const auto close = [&] {
        if (current.size() >= 2)
            parts << current;
        current.clear();
    };
    for (int i = 0; i + 1 < line.size(); ++i) {
        const QPointF& a = line[i];
        const QPointF& b = line[i + 1];
        double t0 = 0;
        double t1 = 0;
        // A non-finite end or a segment that misses the area ends the open part.
        if (!isFinite(a) || !isFinite(b) || !clipSegment(a, b, area, t0, t1)) {
            close();
            continue;
        }
        const QPointF from = crossing(a, b, t0, area);
        // A new part begins when none is open or the segment enters from outside; otherwise its
        // start is the previous segment's end, already in the part.
        if (current.isEmpty() || t0 > 0) {
            close();
            current << from;
        }
        current << crossing(a, b, t1, area);
        // t1 below 1 means the segment leaves the area, so the part ends there.
        if (t1 < 1)
            close();
    }
    close();
    return parts;
}

QVector<QPolygon> clippedLine(const QPolygonF& line, const QRectF& area)
{
    QVector<QPolygon> parts;
    for (const QPolygonF& part : cutLine(line, area))
        parts << rounded(part, area);
    return parts;
}

QPolygonF cutPolygon(const QPolygonF& polygon, const QRectF& area)
{
    if (allInside(polygon, area))
        return polygon;
    // One non-finite vertex drops the whole polygon, since its edges cannot be cut.
    if (!std::all_of(polygon.begin(), polygon.end(), isFinite))
        return {};
    QPolygonF p = polygon;
    // Each pass cuts the previous pass's output by one edge: left, right, top, bottom.
    p = cutBy(p, [&](const QPointF& q) { return q.x() >= area.left(); },
              [&](const QPointF& a, const QPointF& b) { return atX(a, b, area.left()); });
    p = cutBy(p, [&](const QPointF& q) { return q.x() <= area.right(); },
              [&](const QPointF& a, const QPointF& b) { return atX(a, b, area.right()); });
    p = cutBy(p, [&](const QPointF& q) { return q.y() >= area.top(); },
              [&](const QPointF& a, const QPointF& b) { return atY(a, b, area.top()); });
    p = cutBy(p, [&](const QPointF& q) { return q.y() <= area.bottom(); },
              [&](const QPointF& a, const QPointF& b) { return atY(a, b, area.bottom()); });
    // Points far apart can still make a crossing that is not finite.
    if (p.size() < 3 || !std::all_of(p.begin(), p.end(), isFinite))
        return {};
    return p;
}

QPolygon clippedPolygon(const QPolygonF& polygon, const QRectF& area)
{
    return rounded(cutPolygon(polygon, area), area);
}

QRectF clippedRect(const QRectF& rect, const QRectF& area)
{
    const QRectF r = rect.normalized();
    if (!isFinite(r.topLeft()) || !isFinite(r.bottomRight()))
        return {};
    const double left = std::max(r.left(), area.left());
    const double top = std::max(r.top(), area.top());
    const double right = std::min(r.right(), area.right());
    const double bottom = std::min(r.bottom(), area.bottom());
    if (left > right || top > bottom)
        return {};
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

}  // namespace metafile
