#pragma once
// Draws a chart model into a rectangle of any painter and lays it out: the
// axes receive their pixel extents and drawing ranges as a side effect, so
// the paint hooks and later mouse read-outs convert with this drawing.
#include <QRect>

class QPainter;

namespace chart {

class TChart;

struct AxisExtent {
    bool shown = false;
    int start = 0;
    int end = 0;
    int position = 0;
    double minimum = 0;
    double maximum = 0;
};

struct ChartLayout {
    QRect chartRect;
    AxisExtent left, right, top, bottom;
};

ChartLayout RenderChart(TChart& chart, QPainter& painter, const QRect& rect);

}  // namespace chart
