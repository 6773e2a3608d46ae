#pragma once
// Qt's pens, brushes and fonts as metafile objects, in device units after
// the painter's transform.
#include "chart/metafile/GdiTypes.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QTransform>

namespace metafile {

GdiPen toGdiPen(const QPen& pen, const QTransform& transform);
// Solid and hatched brushes as they are; other patterns as their colour
// (dense patterns) or average colour (textures). Gradients are drawn as
// bands (GradientBands.h) and never reach this.
GdiBrush toGdiBrush(const QBrush& brush);
GdiFont toGdiFont(const QFont& font, const QTransform& transform, int dpi);

// The direction of the transformed x axis, in tenths of a degree
// counter-clockwise (y pointing up), 0 to 3599.
int escapementOf(const QTransform& transform);
// How much the transform stretches lengths (the mean of both axes).
double lengthScale(const QTransform& transform);

bool isGradient(const QBrush& brush);
bool isAxisAligned(const QTransform& transform);

}  // namespace metafile
