#pragma once
// Text helpers of the renderer: rotated text boxes of one or more lines.
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTransform>

class QFont;
class QPainter;
class QFontMetrics;

namespace chart {

// The advance of a text in a font, remembered per font and text: the marks
// and the legend measure the same texts on every draw.
int TextWidth(const QFont& font, const QString& text);

// Width of the widest of the lines.
int WidestLine(const QFontMetrics& fm, const QStringList& lines);
// Size of the upright box around a box of the given size turned by angle
// degrees (counter-clockwise).
QSizeF RotatedSize(const QSizeF& size, double angle);
// Size of the box around text turned by angle degrees (counter-clockwise).
QSizeF RotatedTextSize(const QFontMetrics& fm, const QString& text, double angle);
// Draws text turned by angle degrees, its box centred on center.
void DrawTextCentered(QPainter& p, const QPointF& center, const QString& text, double angle);

// While one is open, text drawn with DrawTextCentered on a wall of the 3D
// view stands upright on the screen at the point the wall's transform takes
// its centre to, sized by scale, instead of lying slanted on the wall.
// screen is the painter's transform without the wall's; shift moves the
// texts further, in the coordinates screen maps (clear of the box).
class UprightTextScope {
public:
    UprightTextScope(const QTransform& screen, double scale);
    ~UprightTextScope();
    UprightTextScope(const UprightTextScope&) = delete;
    UprightTextScope& operator=(const UprightTextScope&) = delete;

    QTransform screen;
    double scale;
    QPointF shift;

private:
    UprightTextScope* outer_;
};

}  // namespace chart
