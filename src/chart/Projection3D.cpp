#include "chart/Projection3D.h"

#include "chart/View3DOptions.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Whole turns are dropped first, in a type wide enough for any angle the
// editor lets through (360 - INT_MIN included), so that large angles stay exact.
double Radians(long long degrees)
{
    return static_cast<double>(degrees % 360) * kPi / 180.0;
}

// The viewer's distance from the middle of the box: far away at a small
// perspective, about one and a half box sizes away at 100 percent.
double ViewerDistance(const Projection3DSetup& s)
{
    if (s.Perspective <= 0)
        return 0;
    const double size = std::max({s.Front.width(), s.Front.height(), s.Depth, 1.0});
    return size * 150.0 / std::min(s.Perspective, 100);
}

}  // namespace

Projection3DSetup MakeProjection3DSetup(const QRectF& front, double depth,
                                        const TView3DOptions& options)
{
    Projection3DSetup s;
    s.Front = front;
    s.Depth = depth;
    s.Orthogonal = options.Orthogonal;
    s.OrthoAngle = options.OrthoAngle;
    s.Rotation = options.Rotation;
    s.Elevation = options.Elevation;
    s.Perspective = options.Perspective;
    s.Zoom = options.Zoom;
    s.HorizOffset = options.HorizOffset;
    s.VertOffset = options.VertOffset;
    return s;
}

Projection3D::Projection3D(const Projection3DSetup& setup)
    : setup_(setup),
      cx_(setup.Front.center().x()),
      cy_(setup.Front.center().y()),
      cz_(setup.Depth / 2),
      // Rotation and elevation count down from 360 (facing front): 345
      // turns the box so that its right side and top show.
      cosYaw_(std::cos(Radians(360LL - setup.Rotation))),
      sinYaw_(std::sin(Radians(360LL - setup.Rotation))),
      cosPitch_(std::cos(Radians(360LL - setup.Elevation))),
      sinPitch_(std::sin(Radians(360LL - setup.Elevation))),
      cosOrtho_(std::cos(Radians(setup.OrthoAngle))),
      sinOrtho_(std::sin(Radians(setup.OrthoAngle))),
      viewer_(setup.Orthogonal ? 0 : ViewerDistance(setup)),
      scale_(setup.Zoom / 100.0)
{
}

Projection3D::Rotated Projection3D::Rotate(double x, double y, double z) const
{
    const double dx = x - cx_;
    const double dy = y - cy_;
    const double dz = z - cz_;
    if (setup_.Orthogonal) {
        // Oblique projection: the front face stays as it is, depth shifts a
        // point along the angle.
        return {dx + z * cosOrtho_, dy - z * sinOrtho_, dz};
    }
    // Turn about the vertical axis, then tilt about the horizontal one.
    const double x1 = dx * cosYaw_ + dz * sinYaw_;
    const double z1 = -dx * sinYaw_ + dz * cosYaw_;
    const double y2 = dy * cosPitch_ - z1 * sinPitch_;
    const double z2 = dy * sinPitch_ + z1 * cosPitch_;
    return {x1, y2, z2};
}

QPointF Projection3D::Calc(double x, double y, double z) const
{
    const Rotated r = Rotate(x, y, z);
    double factor = scale_;
    if (viewer_ > 0)
        factor *= viewer_ / std::max(viewer_ + r.z, viewer_ * 0.01);
    return {cx_ + r.x * factor + setup_.HorizOffset, cy_ + r.y * factor + setup_.VertOffset};
}

double Projection3D::Distance(double x, double y, double z) const
{
    if (setup_.Orthogonal) {
        // Along the direction of view: the points that fall on one screen
        // point lie on the line (-cos, sin, 1) from the front.
        const double dx = x - cx_;
        const double dy = y - cy_;
        const double dz = z - cz_;
        return (dz - dx * cosOrtho_ + dy * sinOrtho_) / std::sqrt(2.0);
    }
    return Rotate(x, y, z).z;
}

QTransform Projection3D::PlaneTransform(const QRectF& flat, const Point3D corners[4]) const
{
    QPolygonF from({flat.topLeft(), flat.topRight(), flat.bottomRight(), flat.bottomLeft()});
    QPolygonF to;
    for (int i = 0; i < 4; ++i)
        to << Calc(corners[i].x, corners[i].y, corners[i].z);
    QTransform t;
    if (!QTransform::quadToQuad(from, to, t))
        return QTransform(0, 0, 0, 0, 0, 0);
    return t;
}

bool Projection3D::Unproject(const QPointF& screen, double z, QPointF* flat) const
{
    // A plane of the box reaches the screen through a projective map (the
    // perspective divides by a depth linear in x and y), so the plane's
    // transform, inverted, takes a screen point back onto it.
    const QRectF& f = setup_.Front;
    const Point3D corners[4] = {{f.left(), f.top(), z}, {f.right(), f.top(), z}, {f.right(), f.bottom(), z},
                                {f.left(), f.bottom(), z}};
    // Seen edge-on, the plane is drawn as a line: no pixel's worth of area.
    QPolygonF drawn;
    for (const Point3D& c : corners)
        drawn << Calc(c.x, c.y, c.z);
    double twiceArea = 0;
    for (int i = 0; i < 4; ++i)
        twiceArea += drawn[i].x() * drawn[(i + 1) % 4].y() - drawn[(i + 1) % 4].x() * drawn[i].y();
    if (!(f.width() > 0 && f.height() > 0) || !(std::abs(twiceArea) > 2))
        return false;
    const QTransform plane = PlaneTransform(f, corners);
    bool invertible = false;
    const QTransform back = plane.inverted(&invertible);
    if (!invertible)
        return false;
    const QPointF p = back.map(screen);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        return false;
    *flat = p;
    return true;
}

QRectF Projection3D::Bounds() const
{
    const QRectF& f = setup_.Front;
    const QPointF first = Calc(f.left(), f.top(), 0);
    QPointF low = first;
    QPointF high = first;
    for (double x : {f.left(), f.right()})
        for (double y : {f.top(), f.bottom()})
            for (double z : {0.0, setup_.Depth}) {
                const QPointF p = Calc(x, y, z);
                low = {std::min(low.x(), p.x()), std::min(low.y(), p.y())};
                high = {std::max(high.x(), p.x()), std::max(high.y(), p.y())};
            }
    return QRectF(low, high);
}

}  // namespace chart
