#pragma once
// The 13 pointer symbols, drawn with the painter's current pen and brush.
#include "chart/ChartEnums.h"

#include <QColor>
#include <QPointF>

class QPainter;
class QPen;

namespace chart {

class TSeriesPointer;

// (x, y) is the point; hs and vs are half the symbol's width and height.
void DrawPointerShape(QPainter& p, TSeriesPointerStyle style, const QPointF& at, double hs, double vs);

// A point's symbol: filled symbols in the point's colour with the pointer's
// border; the symbols made of lines (crosses, star) and the small dot in the
// point's colour, the lines with the border's width and style (one pixel,
// solid, when the border is hidden, as they would vanish).
void DrawPointer(QPainter& p, const TSeriesPointer& pointer, const QPointF& at, double hs, double vs,
                 const QColor& colour);

// One arrow from `from` to `to`: the shaft with shaftPen, stopping where the
// head begins, and a head headLength long and twice halfWidth wide filled in
// colour. Nothing for an arrow shorter than a pixel.
void DrawArrowShape(QPainter& p, const QPointF& from, const QPointF& to, double headLength, double halfWidth,
                    const QPen& shaftPen, const QColor& colour);

}  // namespace chart
