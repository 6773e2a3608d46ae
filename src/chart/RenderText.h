#pragma once
// Text helpers of the renderer: rotated text boxes of one or more lines.
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;
class QFontMetrics;

namespace chart {

// Size of the box around text turned by angle degrees (counter-clockwise).
QSizeF RotatedTextSize(const QFontMetrics& fm, const QString& text, double angle);
// Draws text turned by angle degrees, its box centred on center.
void DrawTextCentered(QPainter& p, const QPointF& center, const QString& text, double angle);

}  // namespace chart
