#pragma once
// Draws a chart model into a rectangle of any painter and lays it out: the
// axes receive their pixel extents and drawing ranges as a side effect, so
// the paint hooks and later mouse read-outs convert with this drawing.
#include <QRect>

class QPainter;

namespace chart {

class TChart;

void RenderChart(TChart& chart, QPainter& painter, const QRect& rect);

}  // namespace chart
