#pragma once
// A smooth shadow: the shadow's rectangle blurred at its edges.
#include <QColor>
#include <QImage>
#include <QSize>

namespace chart {

// An image of size + 2 * radius on each axis: a rectangle of size in colour,
// centred, its edges faded over about radius pixels to transparent.
QImage SmoothShadowImage(const QSize& size, const QColor& color, int radius);

}  // namespace chart
