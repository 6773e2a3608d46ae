// Charts with values and settings at the far ends of their types, drawn on
// the screen, written as enhanced metafile, metafile and bitmap: nothing
// crashes, and in the sanitizer build no conversion or sum overflows.
#include "chart/ArrowSeries.h"
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "chart/Chart.h"
#include "chart/PointSeries.h"
#include "chart/metafile/ChartPictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

using namespace chart;

namespace {

// One case: a name for the test title and failure messages, the size at which to draw and export,
// which may be 0x0, and a function that fills a fresh chart.
struct ExtremeChart {
    const char* name;
    QSize size;
    std::function<void(TChart&)> setUp;
};

// Lets gtest print a parameter by its name only, leaving the std::function out of failure
// messages.
void PrintTo(const ExtremeChart& c, std::ostream* os)
{
    *os << c.name;
}

// The largest finite double, about 1.8e308. Doubling it, or adding anything of similar size, gives
// infinity.
const double kLargest = std::numeric_limits<double>::max();
const double kInf = std::numeric_limits<double>::infinity();

// Like the edge-case helper, but with a chosen bar style. The default bsRectangle is also what a
// new series starts with. Marks are visible so that their layout runs.
TBarSeries* AddBars(TChart& c, std::initializer_list<std::pair<double, double>> points, TBarStyle style = bsRectangle)
{
    auto* s = new TBarSeries;
    s->BarStyle = style;
    s->Marks.Visible = true;
    for (const auto& [x, y] : points)
        s->AddXY(x, y);
    c.AddSeries(s);
    return s;
}

// Turning off all three automatic flags makes the axis keep exactly the given minimum and maximum,
// even when the data lie far outside them or, as in one case, when the minimum of 50.3 lies above
// the maximum of -63.9.
void FixAxis(TChartAxis& a, double minimum, double maximum)
{
    a.Automatic = false;
    a.AutomaticMinimum = false;
    a.AutomaticMaximum = false;
    a.Minimum = minimum;
    a.Maximum = maximum;
}

// A non-orthogonal 3D view at elevation 300 and rotation 330, so drawing goes through the turned
// projection. Cases that call it may overwrite these angles afterwards.
void TurnedView(TChart& c)
{
    c.View3D = true;
    c.View3DOptions.Orthogonal = false;
    c.View3DOptions.Elevation = 300;
    c.View3DOptions.Rotation = 330;
}

}  // namespace

class ChartExtremeValuesTest : public ::testing::TestWithParam<ExtremeChart> {};

TEST_P(ChartExtremeValuesTest, DrawsOnScreenAndInEveryFormat)
{
    const ExtremeChart& e = GetParam();
    TChart c;
    e.setUp(c);
    // One drawing function serves the screen and all three exports. It captures c by reference,
    // which is valid because every use happens inside this test, while c is alive.
    const metafile::ChartDrawer draw = [&c](QPainter& p, const QRect& r) { c.Draw(p, r); };

    // expandedTo gives the image at least 1x1 pixels, so that a painter can open on it for the 0x0
    // case. Draw still receives the case's own, possibly empty, rectangle.
    QImage screen(e.size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage leaves its pixels uninitialised, so the image is filled first.
    screen.fill(Qt::white);
    QPainter p(&screen);
    draw(p, QRect(QPoint(0, 0), e.size));
    p.end();

    // Each export draws the chart again through the same function at the case's size. The result
    // must be non-empty even for the 0x0 picture.
    EXPECT_FALSE(metafile::ChartEnhancedMetafile(draw, e.size).isEmpty());
    EXPECT_FALSE(metafile::ChartMetafile(draw, e.size).isEmpty());
    EXPECT_FALSE(metafile::ChartBitmap(draw, e.size).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Charts, ChartExtremeValuesTest,
    ::testing::Values(
        ExtremeChart{"cone_bar_far_above_a_fixed_axis", QSize(400, 50),
                     [](TChart& c) {
                         // The left axis is fixed to 0..1 on a picture only 50 pixels high, at
                         // most 50 pixels per unit. A bar of 1e308 therefore reaches about 5e309
                         // pixels above zero, past the largest double, if its position is taken as
                         // value times scale.
                         FixAxis(c.LeftAxis, 0, 1);
                         AddBars(c, {{1, 0.5}, {2, 1e308}, {3, 1e306}}, bsCone);
                     }},
        ExtremeChart{"cone_bar_at_the_largest_x", QSize(20, 20),
                     [](TChart& c) { AddBars(c, {{1, 2}, {kLargest, 3}}, bsCone); }},
        ExtremeChart{"huge_bottom_margin_in_3d", QSize(400, 300),
                     [](TChart& c) {
                         c.View3D = true;
                         c.MarginUnits = muPixels;
                         // A bottom margin of a million pixels on a picture 300 pixels high, in
                         // 3D, where depth also takes room.
                         c.MarginBottom = 1000000;
                         AddBars(c, {{1, 2}, {2, 3}});
                     }},
        ExtremeChart{"largest_3d_font_zoom", QSize(400, 300),
                     [](TChart& c) {
                         TurnedView(c);
                         c.View3DOptions.ZoomText = true;
                         // Zoomed text at a font zoom of INT_MAX, with long axis titles and
                         // nine-digit marks, so that every piece of text is scaled by it.
                         c.View3DOptions.FontZoom = INT_MAX;
                         c.LeftAxis.Title.Caption = "Number of grains in the class";
                         c.BottomAxis.Title.Caption = "Diameter (mm)";
                         AddBars(c, {{1, 123456789}, {2, 987654321}});
                     }},
        ExtremeChart{"bubble_far_along_x_in_3d", QSize(400, 300),
                     [](TChart& c) {
                         TurnedView(c);
                         FixAxis(c.BottomAxis, 0, 10);
                         auto* s = new TBubbleSeries;
                         s->Marks.Visible = true;
                         s->AddBubble(1, 1, 1);
                         // With the bottom axis fixed to 0..10, x = 5e70 lies about 5e69 axis
                         // lengths to the right of the plot. The bubble and its mark are still
                         // projected through the turned view.
                         s->AddBubble(5e70, 2, 1);
                         c.AddSeries(s);
                     }},
        ExtremeChart{"point_at_minus_infinity_on_no_picture", QSize(0, 0),
                     [](TChart& c) {
                         auto* s = new TPointSeries;
                         s->Marks.Visible = true;
                         // A y of minus infinity, with a visible mark, drawn and exported at a
                         // size of 0x0.
                         s->AddXY(1, -kInf);
                         c.AddSeries(s);
                     }},
        // 3D arrow bars whose faces get points that are not finite, over a
        // turned, zoomed view with log axes.
        ExtremeChart{"arrow_bars_near_the_largest_double_on_log_axes", QSize(384, 100),
                     [](TChart& c) {
                         TurnedView(c);
                         c.View3DOptions.Rotation = 231;
                         c.View3DOptions.Elevation = 91;
                         c.View3DOptions.Perspective = 73;
                         // Rotation, elevation, perspective and a zoom of 468 are all set away
                         // from the TurnedView values, with a smooth shadow over the whole chart.
                         c.View3DOptions.Zoom = 468;
                         c.Shadow.Visible = true;
                         c.Shadow.Smooth = true;
                         // The fixed range runs from 50.3 down to -63.9 on a log axis, so one end
                         // has no logarithm, and both axes are inverted.
                         FixAxis(c.LeftAxis, 50.3, -63.9);
                         c.LeftAxis.Logarithmic = true;
                         c.LeftAxis.Inverted = true;
                         c.BottomAxis.Logarithmic = true;
                         c.BottomAxis.Inverted = true;
                         auto* points = new TPointSeries;
                         // Point positions cover both infinities, values beyond ±1e300 and zero,
                         // which has no logarithm on the log bottom axis.
                         for (const auto& [x, y] : {std::pair{-kInf, 14.2}, {-1e300, -6e307}, {0.0, 1.7e308},
                                                    {50.3, -kLargest}, {1.7e308, 95.8}, {kLargest, 8.8}})
                             points->AddXY(x, y);
                         c.AddSeries(points);
                         // Inverted arrow bars, the last at an x just under the largest double.
                         AddBars(c, {{-1, -52.2}, {0, 0}, {1.577744026831277e308, 38}}, bsInvArrow);
                     }},
        // Arrows between the ends of double, in a 3D view with a bottom
        // margin of minus a million pixels.
        ExtremeChart{"arrows_between_the_ends_of_double_in_3d", QSize(271, 259),
                     [](TChart& c) {
                         TurnedView(c);
                         c.View3DOptions.Rotation = 136;
                         c.View3DOptions.Elevation = 63;
                         c.Monochrome = true;
                         c.Shadow.Visible = true;
                         c.Shadow.Smooth = true;
                         c.MarginUnits = muPixels;
                         // A bottom margin of minus a million pixels pushes the plot's bottom far
                         // below a picture 259 pixels high.
                         c.MarginBottom = -1000000;
                         c.LeftAxis.Inverted = true;
                         c.BottomAxis.Inverted = true;
                         auto* s = new TArrowSeries;
                         // The six arrows mix both infinities, a NaN, values near ±1.8e308, 5e70,
                         // 2147483648 (which is 2^31, one past INT_MAX) and 4.9e-324, the smallest
                         // positive subnormal double.
                         s->AddArrow(-kInf, -39.7, -54.8, 4.58e307);
                         s->AddArrow(-1.19e308, 2147483648.0, 69.9, 5e70);
                         s->AddArrow(-1e308, -7.3, kInf, -72.4);
                         s->AddArrow(-56.4, 30.4, -1.63e308, std::nan(""));
                         s->AddArrow(32.5, 5e70, kLargest, 8.1e307);
                         s->AddArrow(57.8, -1.485e308, 4.9e-324, 100);
                         c.AddSeries(s);
                     }}));
