#include "chart/metafile/GradientBands.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace metafile {

namespace {

constexpr int MaxBands = 64;

int bandCount(double deviceLength)
{
    return std::clamp(int(deviceLength / 2), 2, MaxBands);
}

QColor mix(const QColor& a, const QColor& b, double f)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * f),
                            float(a.greenF() + (b.greenF() - a.greenF()) * f),
                            float(a.blueF() + (b.blueF() - a.blueF()) * f));
}

// Gradient coordinates to device coordinates, for the gradient's mode.
QTransform gradientToDevice(const QBrush& brush, const QRectF& shapeBounds, const QTransform& transform)
{
    QTransform unit;
    const auto mode = brush.gradient()->coordinateMode();
    if (mode == QGradient::ObjectBoundingMode || mode == QGradient::ObjectMode)
        unit = QTransform(shapeBounds.width(), 0, 0, shapeBounds.height(), shapeBounds.x(), shapeBounds.y());
    return unit * brush.transform() * transform;
}

QPainterPath cut(const QPainterPath& shape, const QPolygonF& piece)
{
    QPainterPath p;
    p.addPolygon(piece);
    p.closeSubpath();
    return shape.intersected(p);
}

void addBand(QVector<ColorBand>& bands, const QPainterPath& area, const QColor& color)
{
    if (!area.isEmpty())
        bands.push_back({area, color});
}

QVector<ColorBand> linearBands(const QPainterPath& shape, const QLinearGradient& g, const QTransform& toDevice)
{
    const QPointF s = toDevice.map(g.start());
    const QPointF f = toDevice.map(g.finalStop());
    const QPointF d = f - s;
    const double length = std::hypot(d.x(), d.y());
    QVector<ColorBand> bands;
    if (length < 1e-9) {
        addBand(bands, shape, gradientColorAt(g.stops(), 1));
        return bands;
    }
    const QPointF normal(-d.y() / length, d.x() / length);
    const QRectF b = shape.boundingRect();
    const double reach = std::hypot(b.width(), b.height()) + std::hypot(b.center().x() - s.x(), b.center().y() - s.y());
    const double far = reach / length + 1;  // in units of the gradient vector
    const QPointF across = normal * reach;
    const int n = bandCount(length);
    // Each strip reaches a pixel into the next, which covers it, so players
    // that smooth edges leave no seams between bands.
    const double overlap = 1.0 / length;
    for (int i = 0; i < n; ++i) {
        const double t0 = i == 0 ? -far : double(i) / n;
        const double t1 = i == n - 1 ? 1 + far : double(i + 1) / n + overlap;
        const QPointF a = s + d * t0;
        const QPointF c = s + d * t1;
        const QPolygonF strip{a - across, c - across, c + across, a + across};
        addBand(bands, cut(shape, strip), gradientColorAt(g.stops(), (i + 0.5) / n));
    }
    return bands;
}

QVector<ColorBand> radialBands(const QPainterPath& shape, const QRadialGradient& g, const QTransform& toDevice)
{
    QVector<ColorBand> bands;
    addBand(bands, shape, gradientColorAt(g.stops(), 1));  // beyond the outer ring
    const double deviceRadius = g.centerRadius() * std::sqrt(std::abs(toDevice.determinant()));
    const int n = bandCount(deviceRadius);
    for (int i = n - 1; i >= 0; --i) {
        const double r = g.centerRadius() * (i + 1) / n;
        QPainterPath circle;
        circle.addEllipse(g.center(), r, r);
        addBand(bands, shape.intersected(toDevice.map(circle)), gradientColorAt(g.stops(), (i + 0.5) / n));
    }
    return bands;
}

QVector<ColorBand> conicalBands(const QPainterPath& shape, const QConicalGradient& g, const QTransform& toDevice)
{
    QVector<ColorBand> bands;
    const QRectF b = shape.boundingRect();
    const QPointF c = toDevice.map(g.center());
    const double reach = std::hypot(b.width(), b.height()) + std::hypot(b.center().x() - c.x(), b.center().y() - c.y());
    const int n = MaxBands;
    for (int i = 0; i < n; ++i) {
        // Angles count counter-clockwise on the screen, where y points down.
        const double a0 = (g.angle() + 360.0 * i / n) * M_PI / 180.0;
        const double a1 = (g.angle() + 360.0 * (i + 1) / n + (i < n - 1 ? 1.0 : 0.0)) * M_PI / 180.0;
        const QPolygonF wedge{c, c + QPointF(std::cos(a0), -std::sin(a0)) * reach * 2,
                              c + QPointF(std::cos(a1), -std::sin(a1)) * reach * 2};
        addBand(bands, cut(shape, wedge), gradientColorAt(g.stops(), (i + 0.5) / n));
    }
    return bands;
}

}  // namespace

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

QVector<ColorBand> gradientBands(const QPainterPath& shape, const QBrush& brush, const QTransform& transform)
{
    const QGradient* g = brush.gradient();
    if (g == nullptr)
        return {};
    const QPainterPath deviceShape = transform.map(shape);
    const QTransform toDevice = gradientToDevice(brush, shape.boundingRect(), transform);
    switch (g->type()) {
    case QGradient::LinearGradient:
        return linearBands(deviceShape, *static_cast<const QLinearGradient*>(g), toDevice);
    case QGradient::RadialGradient:
        return radialBands(deviceShape, *static_cast<const QRadialGradient*>(g), toDevice);
    case QGradient::ConicalGradient:
        return conicalBands(deviceShape, *static_cast<const QConicalGradient*>(g), toDevice);
    default:
        return {{deviceShape, gradientColorAt(g->stops(), 0)}};
    }
}

}  // namespace metafile
