#pragma once
// The 13 pointer symbols, drawn with the painter's current pen and brush.
#include "chart/ChartEnums.h"

#include <QPointF>

class QPainter;

namespace chart {

// (x, y) is the point; hs and vs are half the symbol's width and height.
void DrawPointerShape(QPainter& p, TSeriesPointerStyle style, const QPointF& at, double hs, double vs);

}  // namespace chart
