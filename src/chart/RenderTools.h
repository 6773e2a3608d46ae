#pragma once
// Conversions from the model's pens, fonts and shadows to QPainter tools.
#include "chart/ChartEnums.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <cmath>

class QPainter;

namespace chart {

class TChartFont;
class TChartPen;
class TTeeShadow;

// Sizes typed into the chart editor are not limited. The drawing keeps each
// pixel size within a range no page reaches, so that the layout's sums and
// products cannot overflow and no loop runs for billions of pixels.
constexpr int kMaxPixels = 1 << 20;
inline int Px(long long pixels)
{
    return static_cast<int>(std::clamp<long long>(pixels, -kMaxPixels, kMaxPixels));
}
// The same for a computed position; not a number counts as 0.
inline int PxF(double pixels)
{
    if (std::isnan(pixels))
        return 0;
    return static_cast<int>(std::lround(std::clamp<double>(pixels, -kMaxPixels, kMaxPixels)));
}

// Font sizes are points on a 96 dpi screen; the chart draws them as pixels
// so that a picture or a scaled print looks like the screen. A size of 0 is
// the usual size (ChartDefaults::FontSize).
QFont ToQFont(const TChartFont& font);
// Qt::NoPen when the pen is hidden or clear. A user style has no pattern of
// its own and is dotted; an inside-frame pen draws solid (shapes that honour
// it keep it inside their outline, InsideInset).
QPen ToQPen(const TChartPen& pen);
QPen ToQPen(const TChartPen& pen, const QColor& color);
Qt::PenStyle ToQtPenStyle(TPenStyle style);
// The horizontal alignment of a text: left, right or centred.
Qt::Alignment ToQtAlignment(TAlignment alignment);
bool PenDraws(const TChartPen& pen);
// How far a closed shape moves its outline in so that its inside-frame pen
// stays within the shape's bounds: half the pen's width, else 0.
double InsideInset(const TChartPen& pen);
// The shadow of a box, drawn before the box; callers leave it out for a
// transparent box, which casts none.
void DrawShadow(QPainter& p, const TTeeShadow& shadow, const QRect& box);
// A raised or lowered frame of the given width inside box.
void DrawBevel(QPainter& p, const QRect& box, TBevelCut cut, int width);

}  // namespace chart
