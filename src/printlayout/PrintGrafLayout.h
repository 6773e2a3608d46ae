#pragma once
// The arithmetic of the print-layout preview: where the page stands in its
// panel, the margin rectangle in page pixels from margins in percent, the
// margins back from a dragged position, and the "Proportional" presets.
#include <optional>

#include <QRect>

// A rectangle by its four edges, in pixels of the preview page.
struct TPreviewRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TPreviewRect& o) const
    {
        return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
    }
    bool operator!=(const TPreviewRect& o) const { return !(*this == o); }
};

// Orientation item indexes of the print-layout windows.
constexpr int kPortrait = 0;
constexpr int kLandscape = 1;

// The page of proportions 1 : sqrt(2), centred in the 306 x 306 preview
// panel: 160 x 226 upright or 226 x 160 on its side; none without an
// orientation.
std::optional<QRect> PreviewPagePlacement(int orientation);

// The margin rectangle of a page of width x height pixels, margins in
// percent of the page.
TPreviewRect MarginsToRect(int top, int bottom, int left, int right, int width, int height);

// The margin, in whole percent, of a line dragged to `position` on a page
// side of `size` pixels: measured from the left or top edge, or from the
// right or bottom edge. Unlimited: past the page it is below 0 or above 100.
int MarginFromNearSide(int position, int size);
int MarginFromFarSide(int position, int size);

// The margins "Proportional" sets, as the fields show them.
struct TMarginPreset {
    const char* top;
    const char* bottom;
    const char* left;
    const char* right;
};
std::optional<TMarginPreset> ProportionalPreset(int orientation);
