#pragma once
// Text helpers of the renderer: rotated text boxes of one or more lines.
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;
class QFontMetrics;

namespace chart {

// Size of the upright box around a box of the given size turned by angle
// degrees (counter-clockwise).
QSizeF RotatedSize(const QSizeF& size, double angle);
// Size of the box around text turned by angle degrees (counter-clockwise).
QSizeF RotatedTextSize(const QFontMetrics& fm, const QString& text, double angle);
// Draws text turned by angle degrees, its box centred on center.
void DrawTextCentered(QPainter& p, const QPointF& center, const QString& text, double angle);

}  // namespace chart
