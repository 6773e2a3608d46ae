/*
 * Builds convex solids as lists of faces in box coordinates and draws them through a projection.
 * The builders (Box3D, Prism3D, Frustum3D) add faces with AddFace and then call Close. Close turns
 * every face so that its corners give an inward right-hand normal, and stores a unit outward
 * normal for it. Draw relies on that order: a face whose projected corners run clockwise on the
 * screen faces the viewer, and any other face is skipped. A face without its own brush is filled
 * with the solid's colour, dimmed by FaceLight of its outward normal.
 */
#include "Solid3D.h"

#include "Projection3D.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

Point3D Minus(const Point3D& a, const Point3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Point3D& a, const Point3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Newell's normal of a polygon: by the right-hand rule over its corners.
Point3D Normal(const std::vector<Point3D>& c)
{
    // Each edge adds one term. The sum's length is twice the face's area, so a face whose corners
    // lie on one line gives a zero vector, which Close handles.
    Point3D n;
    for (size_t i = 0; i < c.size(); ++i) {
        const Point3D& a = c[i];
        const Point3D& b = c[(i + 1) % c.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

Point3D Average(const std::vector<Point3D>& c)
{
    Point3D m;
    for (const Point3D& p : c) {
        m.x += p.x;
        m.y += p.y;
        m.z += p.z;
    }
    // At least 1, so an empty list gives the origin instead of dividing by zero.
    const double n = std::max<size_t>(1, c.size());
    return {m.x / n, m.y / n, m.z / n};
}

// Twice the signed area of a polygon on the screen (y down): positive when
// it runs clockwise as seen.
double TurnOnScreen(const QPolygonF& poly)
{
    double area = 0;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF& a = poly[i];
        const QPointF& b = poly[(i + 1) % poly.size()];
        // Shoelace sum. For the screen square (0,0),(1,0),(1,1),(0,1), which goes right and then
        // down (clockwise with y down), the terms are 0, 1, 1 and 0, so the sum is 2.
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area;
}

// Light from the upper left, in front of the chart (z grows into the screen).
const Point3D kLight = [] {
    // A negative z points out of the screen towards the viewer. Normalising gives a length of
    // about 1.315, so the unit light has z of about -0.760.
    const Point3D l{-0.3, -0.8, -1};
    const double len = std::sqrt(Dot(l, l));
    return Point3D{l.x / len, l.y / len, l.z / len};
}();

}  // namespace

double FaceLight(const Point3D& outward)
{
    // A front face has outward (0,0,-1), so its dot with the light is exactly front and the light
    // is 0.55 + 0.45 = 1. Faces turned away from the light keep 0.55. A face turned more towards
    // the light than the front gets up to about 1.14, which Shaded leaves at the plain colour.
    const double front = -kLight.z;
    return 0.55 + 0.45 * std::max(0.0, Dot(outward, kLight)) / front;
}

QColor Shaded(const QColor& colour, double light)
{
    if (light >= 0.999)
        return colour;
    // Each channel is scaled, rounded and clamped to 0..255; alpha is kept as it is.
    const auto dim = [light](int v) { return std::clamp(static_cast<int>(v * light + 0.5), 0, 255); };
    return QColor(dim(colour.red()), dim(colour.green()), dim(colour.blue()), colour.alpha());
}

void Solid3D::AddFace(std::vector<Point3D> corners, const QBrush& brush, bool smooth)
{
    // Fewer than three corners enclose no area and would give a zero normal, so such faces are
    // dropped.
    if (corners.size() >= 3)
        faces_.push_back({std::move(corners), {}, brush, smooth});
}

void Solid3D::Close()
{
    std::vector<Point3D> all;
    for (const Face& f : faces_)
        all.insert(all.end(), f.corners.begin(), f.corners.end());
    // The mean of all corners, counted once per face, lies inside a convex solid. Close's
    // orientation test depends on that, and so does Centre() for ordering solids.
    centre_ = Average(all);
    for (Face& f : faces_) {
        Point3D n = Normal(f.corners);
        // The right-hand normal points into the solid: the corners then run
        // clockwise on the screen exactly when the face is seen from outside.
        if (Dot(n, Minus(centre_, Average(f.corners))) < 0) {
            std::reverse(f.corners.begin(), f.corners.end());
            n = {-n.x, -n.y, -n.z};
        }
        const double len = std::sqrt(Dot(n, n));
        // A face with a zero normal (corners in a line) is given the front direction, so it is lit
        // like a front face.
        f.outward = len > 0 ? Point3D{-n.x / len, -n.y / len, -n.z / len} : Point3D{0, 0, -1};
    }
}

void Solid3D::Draw(QPainter& p, const Projection3D& projection, const QColor& colour, const QPen& pen) const
{
    QPolygonF poly;
    for (const Face& f : faces_) {
        // resize(0) keeps the polygon's storage for the next face.
        poly.resize(0);
        for (const Point3D& c : f.corners)
            poly << projection.Calc(c.x, c.y, c.z);
        // Faces turned away or seen edge-on are skipped. On a convex solid the faces that face the
        // viewer never overlap, so drawing them in list order is enough.
        if (TurnOnScreen(poly) <= 1e-9)
            continue;
        if (f.brush.style() != Qt::NoBrush)
            p.setBrush(f.brush);
        else
            p.setBrush(Shaded(colour, FaceLight(f.outward)));
        // Smooth faces get no outline, so a curved surface shows no seams between its strips.
        p.setPen(f.smooth ? QPen(Qt::NoPen) : pen);
        p.drawPolygon(poly);
    }
}

Solid3D Box3D(double left, double top, double right, double bottom, double front, double back)
{
    const QPolygonF outline({QPointF(left, top), QPointF(right, top), QPointF(right, bottom), QPointF(left, bottom)});
    return Prism3D(outline, front, back);
}

Solid3D Prism3D(const QPolygonF& outline, double front, double back, bool smooth)
{
    Solid3D s;
    std::vector<Point3D> near;
    std::vector<Point3D> far;
    for (const QPointF& q : outline) {
        near.push_back({q.x(), q.y(), front});
        far.push_back({q.x(), q.y(), back});
    }
    const size_t n = near.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // j wraps to 0, so the last corner joins the first. Each side runs near i, near j, far j,
        // far i, and Close turns it outward whichever way the outline runs.
        s.AddFace({near[i], near[j], far[j], far[i]}, QBrush(), smooth);
    }
    // The back and front caps get the default arguments, so they are outlined even when the sides
    // are smooth.
    s.AddFace(std::move(far));
    s.AddFace(std::move(near));
    s.Close();
    return s;
}

Solid3D Frustum3D(double x, double z, double rx, double rz, double base, double tip, double baseScale,
                  double tipScale, int sides)
{
    Solid3D s;
    std::vector<Point3D> low;
    std::vector<Point3D> high;
    // A square's corners sit at the full half-sizes; a rounder section's on the ellipse.
    const double corner = sides == 4 ? std::sqrt(2.0) : 1.0;
    for (int i = 0; i < sides; ++i) {
        // The half-step offset puts a square's corners on the diagonals, so its faces line up with
        // the axes.
        const double a = (i + 0.5) * 2 * M_PI / sides;
        const double cx = std::cos(a) * corner;
        const double cz = std::sin(a) * corner;
        low.push_back({x + rx * cx * baseScale, base, z + rz * cz * baseScale});
        high.push_back({x + rx * cx * tipScale, tip, z + rz * cz * tipScale});
    }
    // More than four sides stand for a round section, so its side strips are drawn without edges.
    const bool smooth = sides > 4;
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        // A section scaled to 0 or less has shrunk to a point, so each side becomes a triangle and
        // that end gets no cap (see below).
        if (baseScale <= 0)
            s.AddFace({low[i], high[i], high[j]}, QBrush(), smooth);
        else if (tipScale <= 0)
            s.AddFace({low[i], high[i], low[j]}, QBrush(), smooth);
        else
            s.AddFace({low[i], high[i], high[j], low[j]}, QBrush(), smooth);
    }
    if (baseScale > 0)
        s.AddFace(std::move(low));
    if (tipScale > 0)
        s.AddFace(std::move(high));
    s.Close();
    return s;
}

}  // namespace chart
