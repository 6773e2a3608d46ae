/*
 * Turns a gradient brush into solid-colour areas in device coordinates. gradientBands maps the
 * shape to the device and cuts it to the drawable area. It builds the gradient-to-device transform
 * for the brush's coordinate mode, then hands off by gradient type to linearBands, radialBands or
 * conicalBands. Each of these lays out strips, discs or wedges, intersects them with the cut shape
 * and colours each one with gradientColorAt at the middle of its span. A brush without a gradient,
 * or a shape that lies wholly outside the area, yields no bands.
 */
#include "chart/metafile/GradientBands.h"

#include "chart/metafile/DeviceGeometry.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace metafile {

namespace {

// Upper limit on the strip and ring count, and the fixed wedge count of conical gradients.
constexpr int MaxBands = 64;

// A band every two pixels, within bounds; a length that is not a number
// (a gradient of an unbounded shape) gets the fewest.
int bandCount(double deviceLength)
{
    // Worked values: a device length of 50 gives 25 bands, 3 gives the minimum of 2, and 1000
    // gives the cap of 64.
    const double n = deviceLength / 2;
    return std::isnan(n) ? 2 : int(std::clamp(n, 2.0, double(MaxBands)));
}

bool isFinite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// A path of device polygons cut to the area, so the path operations that
// follow only see finite coordinates near the picture.
QPainterPath cutToArea(const QList<QPolygonF>& polygons, Qt::FillRule rule, const QRectF& area)
{
    QPainterPath out;
    out.setFillRule(rule);
    for (const QPolygonF& p : polygons) {
        const QPolygonF cut = cutPolygon(p, area);
        // A cut with fewer than three points encloses nothing, so it is dropped.
        if (cut.size() >= 3) {
            out.addPolygon(cut);
            out.closeSubpath();
        }
    }
    return out;
}

QColor mix(const QColor& a, const QColor& b, double f)
{
    // Straight per-channel interpolation, so f = 0 gives a and f = 1 gives b; fromRgbF's default
    // alpha makes the result opaque whatever the inputs' alpha.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * f),
                            float(a.greenF() + (b.greenF() - a.greenF()) * f),
                            float(a.blueF() + (b.blueF() - a.blueF()) * f));
}

// Gradient coordinates to device coordinates, for the gradient's mode.
QTransform gradientToDevice(const QBrush& brush, const QRectF& shapeBounds, const QTransform& transform)
{
    QTransform unit;
    // In the object modes, gradient coordinates 0 to 1 span the shape's logical bounding box. For
    // example, with bounds at (10, 20) sized 100 by 50, the point (0.5, 1) maps to (60, 70) before
    // the brush and painter transforms apply, in that order.
    const auto mode = brush.gradient()->coordinateMode();
    if (mode == QGradient::ObjectBoundingMode || mode == QGradient::ObjectMode)
        unit = QTransform(shapeBounds.width(), 0, 0, shapeBounds.height(), shapeBounds.x(), shapeBounds.y());
    return unit * brush.transform() * transform;
}

QPainterPath cut(const QPainterPath& shape, const QPolygonF& piece, const QRectF& area)
{
    const QPainterPath p = cutToArea({piece}, Qt::OddEvenFill, area);
    // An empty piece skips the intersection entirely, which would only yield an empty path.
    return p.isEmpty() ? p : shape.intersected(p);
}

void addBand(QVector<ColorBand>& bands, const QPainterPath& area, const QColor& color)
{
    // Empty intersections are left out, so no band carries an empty area.
    if (!area.isEmpty())
        bands.push_back({area, color});
}

// Positions along the gradient are fractions t of the vector from its start
// s; the strips are laid out from the middle of the shape, so a gradient
// far larger than the picture still cuts exactly where the shape is.
QVector<ColorBand> linearBands(const QPainterPath& shape, const QLinearGradient& g, const QTransform& toDevice,
                               const QRectF& area)
{
    const QPointF s = toDevice.map(g.start());
    const QPointF f = toDevice.map(g.finalStop());
    const QPointF d = f - s;
    const double length = std::hypot(d.x(), d.y());
    QVector<ColorBand> bands;
    // A start or length that is not finite cannot place strips, so the whole shape takes the
    // middle colour.
    if (!isFinite(s) || !std::isfinite(length)) {
        addBand(bands, shape, gradientColorAt(g.stops(), 0.5));
        return bands;
    }
    // With start and final stop at one point there is no direction, so the shape takes the end
    // colour.
    if (length < 1e-9) {
        addBand(bands, shape, gradientColorAt(g.stops(), 1));
        return bands;
    }
    const QPointF unit = d / length;
    const QPointF normal(-unit.y(), unit.x());
    const QRectF b = shape.boundingRect();
    const QPointF middle = b.center();
    // Projects p onto the gradient direction and divides by the length, so s maps to 0 and the
    // final stop maps to 1.
    const auto along = [&](const QPointF& p) { return ((p.x() - s.x()) * unit.x() + (p.y() - s.y()) * unit.y()) / length; };
    const double tMiddle = along(middle);
    double tLow = tMiddle;
    double tHigh = tMiddle;
    // The bounding box corners give the range of t the shape can reach, widened from the middle's
    // value.
    for (const QPointF& corner : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
        tLow = std::min(tLow, along(corner));
        tHigh = std::max(tHigh, along(corner));
    }
    // Strips run reach to each side of the box centre; that exceeds half the box diagonal, so
    // every strip crosses the whole shape.
    const double reach = std::hypot(b.width(), b.height()) + 1;
    const QPointF across = normal * reach;
    const int n = bandCount(length);
    // Maps t to a band index after clamping t to 0..1. With n = 4: t = 0.6 gives 2, t = 1 gives 3,
    // and t = -0.3 gives 0. Parts of the shape beyond either end therefore take an end band.
    const auto bandOf = [n](double t) { return std::clamp(int(std::floor(std::clamp(t, 0.0, 1.0) * n)), 0, n - 1); };
    const int first = bandOf(tLow);
    const int last = bandOf(tHigh);
    // The whole shape falls in one band, so one fill in that band's colour replaces the strips.
    if (first == last) {
        addBand(bands, shape, gradientColorAt(g.stops(), (first + 0.5) / n));
        return bands;
    }
    // Each strip reaches a pixel into the next, which covers it, so players
    // that smooth edges leave no seams between bands. Strips end a pixel
    // beyond the shape.
    const double overlap = 1.0 / length;
    const double margin = 1.0 / length;
    for (int i = first; i <= last; ++i) {
        // The first and last strips stretch to the shape's own extreme t plus a pixel, so areas
        // before the start or past the end are still covered.
        const double t0 = i == first ? tLow - margin : double(i) / n;
        const double t1 = i == last ? tHigh + margin : double(i + 1) / n + overlap;
        // Strip ends are placed relative to the shape's middle rather than to s, which keeps their
        // coordinates near the shape even when s is far away.
        const QPointF a = middle + unit * ((t0 - tMiddle) * length);
        const QPointF c = middle + unit * ((t1 - tMiddle) * length);
        const QPolygonF strip{a - across, c - across, c + across, a + across};
        addBand(bands, cut(shape, strip, area), gradientColorAt(g.stops(), (i + 0.5) / n));
    }
    return bands;
}

QVector<ColorBand> radialBands(const QPainterPath& shape, const QRadialGradient& g, const QTransform& toDevice,
                               const QRectF& area)
{
    QVector<ColorBand> bands;
    // The whole shape gets the outer colour first. Discs from largest to smallest are then painted
    // over it, so ring i shows only between radii i/n and (i+1)/n of the centre radius.
    addBand(bands, shape, gradientColorAt(g.stops(), 1));  // beyond the outer ring
    // The square root of the determinant's absolute value is the area scale's geometric mean. For
    // example, scales of 2 and 8 give a determinant of 16 and a factor of 4.
    const double deviceRadius = g.centerRadius() * std::sqrt(std::abs(toDevice.determinant()));
    const int n = bandCount(deviceRadius);
    for (int i = n - 1; i >= 0; --i) {
        // With n = 4 and a radius of 40, the discs have radii 40, 30, 20 and 10 in gradient
        // coordinates; toFillPolygon then maps each one to the device.
        const double r = g.centerRadius() * (i + 1) / n;
        QPainterPath circle;
        circle.addEllipse(g.center(), r, r);
        addBand(bands, cut(shape, circle.toFillPolygon(toDevice), area), gradientColorAt(g.stops(), (i + 0.5) / n));
    }
    return bands;
}

QVector<ColorBand> conicalBands(const QPainterPath& shape, const QConicalGradient& g, const QTransform& toDevice,
                                const QRectF& area)
{
    QVector<ColorBand> bands;
    const QRectF b = shape.boundingRect();
    const QPointF c = toDevice.map(g.center());
    if (!isFinite(c)) {
        addBand(bands, shape, gradientColorAt(g.stops(), 0.5));
        return bands;
    }
    // The distance from the centre to the shape plus the shape's diagonal; the wedge legs run
    // twice that, so every wedge passes beyond the shape.
    const double reach = std::hypot(b.width(), b.height()) + std::hypot(b.center().x() - c.x(), b.center().y() - c.y());
    // 64 wedges of 5.625 degrees each, whatever the shape's size.
    const int n = MaxBands;
    for (int i = 0; i < n; ++i) {
        // Angles count counter-clockwise on the screen, where y points down.
        const double a0 = (g.angle() + 360.0 * i / n) * M_PI / 180.0;
        // Every wedge but the last reaches one degree into its neighbour so edges leave no seams.
        // The last one ends exactly where the first begins.
        const double a1 = (g.angle() + 360.0 * (i + 1) / n + (i < n - 1 ? 1.0 : 0.0)) * M_PI / 180.0;
        const QPolygonF wedge{c, c + QPointF(std::cos(a0), -std::sin(a0)) * reach * 2,
                              c + QPointF(std::cos(a1), -std::sin(a1)) * reach * 2};
        addBand(bands, cut(shape, wedge, area), gradientColorAt(g.stops(), (i + 0.5) / n));
    }
    return bands;
}

}  // namespace

// Below the first stop the result is the first colour, and above the last it is the last colour.
// Between stops it is a linear mix: with stops (0, red) and (1, blue), t = 0.25 lies a quarter of
// the way toward blue. Two stops at one position give the later colour. An empty stop list gives
// black.
QColor gradientColorAt(const QGradientStops& stops, double t)
{
    if (stops.isEmpty())
        return Qt::black;
    if (t <= stops.front().first)
        return stops.front().second;
    for (int i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const double span = stops[i].first - stops[i - 1].first;
            const double f = span > 0 ? (t - stops[i - 1].first) / span : 1;
            return mix(stops[i - 1].second, stops[i].second, f);
        }
    }
    return stops.back().second;
}

QVector<ColorBand> gradientBands(const QPainterPath& shape, const QBrush& brush, const QTransform& transform,
                                 const QRectF& area)
{
    const QGradient* g = brush.gradient();
    if (g == nullptr)
        return {};
    // The shape is mapped to the device and cut before any path operation, so those operations
    // only see finite coordinates near the picture.
    const QPainterPath deviceShape = cutToArea(shape.toSubpathPolygons(transform), shape.fillRule(), area);
    if (deviceShape.isEmpty())
        return {};
    // The logical bounding box is passed in, because the object-mode mapping runs before the
    // painter transform.
    const QTransform toDevice = gradientToDevice(brush, shape.boundingRect(), transform);
    switch (g->type()) {
    case QGradient::LinearGradient:
        return linearBands(deviceShape, *static_cast<const QLinearGradient*>(g), toDevice, area);
    case QGradient::RadialGradient:
        return radialBands(deviceShape, *static_cast<const QRadialGradient*>(g), toDevice, area);
    case QGradient::ConicalGradient:
        return conicalBands(deviceShape, *static_cast<const QConicalGradient*>(g), toDevice, area);
    default:
        // Gradient types not handled above are filled in the colour at position 0.
        return {{deviceShape, gradientColorAt(g->stops(), 0)}};
    }
}

}  // namespace metafile
