#include "printlayout/PrintGrafLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPanelSide = 306;
constexpr int kPageShortSide = 160;

// 226: the long side of the page, computed in extended precision.
int PageLongSide() { return static_cast<int>(kPageShortSide * std::sqrt(2.0L)); }

// Typed margins are not limited. An edge far off the page stays far off,
// with room left for the sums and differences of edges that placing the
// lines and drawing the chart form.
constexpr long double kFarOff = 1 << 28;

int ToInt(long double value) { return static_cast<int>(std::clamp(value, -kFarOff, kFarOff)); }

// Trunc(margin x size / 100): a whole number divided by 100.
int NearEdge(int margin, int size)
{
    return ToInt(static_cast<long double>(static_cast<long long>(margin) * size / 100));
}

// Trunc((1 - margin / 100) x size), the factor formed first in extended
// precision and then multiplied.
int FarEdge(int margin, int size)
{
    const long double factor = 1.0L - static_cast<long double>(margin) / 100.0L;
    return ToInt(std::trunc(factor * size));
}

}  // namespace

std::optional<QRect> PreviewPagePlacement(int orientation)
{
    const int longSide = PageLongSide();
    const int inset = (kPanelSide - longSide) / 2;  // 40
    const int across = (kPanelSide - kPageShortSide) / 2;  // 73
    if (orientation == kPortrait)
        return QRect(across, inset, kPageShortSide, longSide);
    if (orientation == kLandscape)
        return QRect(inset, across, longSide, kPageShortSide);
    return std::nullopt;
}

TPreviewRect MarginsToRect(int top, int bottom, int left, int right, int width, int height)
{
    TPreviewRect r;
    r.Top = NearEdge(top, height);
    r.Bottom = FarEdge(bottom, height);
    r.Left = NearEdge(left, width);
    r.Right = FarEdge(right, width);
    return r;
}

// Integer division truncates toward zero like Trunc, and equals it here:
// the exact quotient lies at least 1 / size away from the next integer.
int MarginFromNearSide(int position, int size)
{
    return static_cast<int>(static_cast<long long>(position) * 100 / size);
}

int MarginFromFarSide(int position, int size)
{
    return static_cast<int>((static_cast<long long>(size) - position) * 100 / size);
}

std::optional<TMarginPreset> ProportionalPreset(int orientation)
{
    if (orientation == kPortrait)
        return TMarginPreset{"30", "30", "15", "15"};
    if (orientation == kLandscape)
        return TMarginPreset{"10", "10", "15", "15"};
    return std::nullopt;
}
