#include "graph/ColorScale.h"

#include <cmath>

namespace {

int Channel(TColor color, int channel) { return static_cast<int>((color >> (8 * channel)) & 0xFFu); }

TColor Rgb(const int (&c)[3])
{
    return static_cast<TColor>(c[0]) | static_cast<TColor>(c[1]) << 8 | static_cast<TColor>(c[2]) << 16;
}

// Entry `step` of the ramp that starts at `from` and advances by
// (to - from) / divisions per entry, each channel rounded up. Extended
// precision, so the rounding of the steps is the same on every build.
TColor RampEntry(TColor from, TColor to, int divisions, int step)
{
    int c[3];
    for (int k = 0; k < 3; ++k) {
        const long double d = static_cast<long double>(Channel(to, k) - Channel(from, k)) / divisions;
        c[k] = Channel(from, k) + static_cast<int>(std::ceil(step * d));
    }
    return Rgb(c);
}

// Fills entries first..last with one ramp from `from` to `to`, stepping by
// (to - from) / divisions.
void FillRamp(TNizBoja& list, int first, int last, TColor from, TColor to, int divisions)
{
    list[first] = from;
    list[last] = to;
    for (int i = first + 1; i < last; ++i)
        list[i] = RampEntry(from, to, divisions, i - first);
}

}  // namespace

TNizBoja MakeColorScale(TColor StartColor, TColor MidColor, TColor EndColor, int Count)
{
    if (Count < 1 || (MidColor != clNone && Count < 2))
        return {};
    TNizBoja list(static_cast<size_t>(Count));
    if (MidColor == clNone) {
        // The step divides by Count, not Count - 1: the last computed entry
        // stops one step short of the end colour.
        FillRamp(list, 0, Count - 1, StartColor, EndColor, Count);
        return list;
    }
    // The half index rounds halves to even (5 -> 2, 7 -> 4).
    const int half = static_cast<int>(std::nearbyint(Count / 2.0L));
    // With Count 2 the first ramp is one entry: the middle colour wins it.
    FillRamp(list, 0, half - 1, StartColor, MidColor, half);
    FillRamp(list, half, Count - 1, MidColor, EndColor, Count - half);
    return list;
}
