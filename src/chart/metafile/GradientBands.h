#pragma once
// Gradient fills as bands of solid colour, which both metafile formats can
// hold: strips across a linear gradient, rings of a radial one, wedges of a
// conical one, each cut to the filled shape.
#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QTransform>
#include <QVector>

namespace metafile {

struct ColorBand {
    QPainterPath area;  // device coordinates, already cut to the shape
    QColor color;
};

// `shape` in logical coordinates; `transform` maps them to the device.
// The shape and every band are cut to `area` (device coordinates) before
// any path operation. Bands are listed in drawing order (later ones may
// cover earlier ones).
QVector<ColorBand> gradientBands(const QPainterPath& shape, const QBrush& brush, const QTransform& transform,
                                 const QRectF& area);

// The gradient's colour at position t (0 to 1; outside, the end colours).
QColor gradientColorAt(const QGradientStops& stops, double t);

}  // namespace metafile
