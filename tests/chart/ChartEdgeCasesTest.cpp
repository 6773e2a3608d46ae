// Awkward data and sizes: the chart still draws, lays itself out inside its
// rectangle and keeps its conversions finite.
#include "chart/BarSeries.h"
#include "chart/Chart.h"
#include "chart/LineSeries.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

using namespace chart;

namespace {

struct EdgeCase {
    const char* name;
    std::function<void(TChart&)> setUp;
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// Stays below INT_MAX (2147483647), so assigning it to an int property is in range, but adding any
// two of them (4e9) is not.
const int kHuge = 2000000000;

// Creates a bar series with visible marks, so that mark layout runs as well, adds each (x, y) in
// list order and passes the series to AddSeries. The returned pointer lets a case change the
// series further. An empty list gives a series with no points.
TBarSeries* AddBars(TChart& c, std::initializer_list<std::pair<double, double>> points)
{
    auto* s = new TBarSeries;
    s->Marks.Visible = true;
    for (const auto& [x, y] : points)
        s->AddXY(x, y);
    c.AddSeries(s);
    return s;
}

}  // namespace

// A value-parameterised fixture with no state of its own: each EdgeCase from the instantiation
// below runs DrawsWithinItsRectangle once.
class ChartEdgeCasesTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ChartEdgeCasesTest, DrawsWithinItsRectangle)
{
    // One ordinary panel, one smaller than most margins, bevels and labels would need, and a
    // single pixel. Layout must cope when its fixed parts want more room than there is.
    for (const QSize size : {QSize(442, 331), QSize(40, 30), QSize(1, 1)}) {
        // A fresh chart for each size, so that axis state computed by an earlier Draw cannot carry
        // over into the next size.
        TChart c;
        GetParam().setUp(c);
        QImage img(size, QImage::Format_RGB32);
        QPainter p(&img);
        // The whole image is the chart rectangle. After Draw, the axes and ChartRect hold the
        // layout computed for this drawing, and the checks below read them.
        c.Draw(p, img.rect());
        p.end();
        // A new series attaches to LeftAxis and BottomAxis, so these are the axes every case sets
        // up. Both ranges must be finite, a screen position must convert back to a finite value,
        // and the axis length must not be negative.
        for (TChartAxis* a : {&c.LeftAxis, &c.BottomAxis}) {
            EXPECT_TRUE(std::isfinite(a->IMinimum())) << GetParam().name;
            EXPECT_TRUE(std::isfinite(a->IMaximum())) << GetParam().name;
            // Half the image width, for example 221 for the 442-pixel image and 0 for the 1-pixel
            // one, is converted to an axis value. This must stay finite even when the range has
            // collapsed or a log axis holds zero.
            EXPECT_TRUE(std::isfinite(a->CalcPosPoint(size.width() / 2))) << GetParam().name;
            EXPECT_GE(a->IAxisSize, 0) << GetParam().name;
        }
        // Only the 442-pixel size checks that the plot lies inside the image and that the left
        // range increases. At 40x30 and 1x1 the fixed parts cannot fit, so only finite values are
        // asked of them.
        if (size.width() > 100) {
            EXPECT_TRUE(img.rect().contains(c.ChartRect)) << GetParam().name;
            // The inequality is strict: all_zero, equal_x, tiny_range and a fixed minimum above
            // maximum must all still end with a left range of positive width.
            EXPECT_LT(c.LeftAxis.IMinimum(), c.LeftAxis.IMaximum()) << GetParam().name;
        }
    }
}

// The final lambda turns each case's name into its test name, for example
// Data/ChartEdgeCasesTest.DrawsWithinItsRectangle/single_bar.
INSTANTIATE_TEST_SUITE_P(
    Data, ChartEdgeCasesTest,
    ::testing::Values(
        EdgeCase{"no_series", [](TChart&) {}},
        EdgeCase{"empty_series", [](TChart& c) { AddBars(c, {}); }},
        EdgeCase{"single_bar", [](TChart& c) { AddBars(c, {{3, 1}}); }},
        EdgeCase{"all_zero", [](TChart& c) { AddBars(c, {{1, 0}, {2, 0}}); }},
        EdgeCase{"equal_x", [](TChart& c) { AddBars(c, {{2, 0}, {2, 0}, {2, 5}}); }},
        EdgeCase{"not_a_number", [](TChart& c) { AddBars(c, {{1, kNaN}, {kNaN, 2}, {3, 4}}); }},
        EdgeCase{"infinite", [](TChart& c) { AddBars(c, {{1, kInf}, {2, -kInf}, {3, 4}}); }},
        EdgeCase{"huge_range", [](TChart& c) { AddBars(c, {{-1e300, 1e300}, {1e300, -1e300}}); }},
        EdgeCase{"tiny_range", [](TChart& c) { AddBars(c, {{1, 1}, {1 + 1e-13, 1 + 1e-13}}); }},
        EdgeCase{"log_axis_with_zero_and_negatives",
                 [](TChart& c) {
                     // Zero and -3 have no logarithm, so both log axes have only 1, 2, 3 on x and
                     // 50 on y as usable values.
                     AddBars(c, {{1, 0}, {2, -3}, {3, 50}});
                     c.LeftAxis.Logarithmic = true;
                     c.BottomAxis.Logarithmic = true;
                 }},
        EdgeCase{"log_axes_with_extreme_bases",
                 [](TChart& c) {
                     AddBars(c, {{1e-3, 1e-3}, {1e6, 1e6}});
                     c.LeftAxis.Logarithmic = true;
                     // The natural logarithm of 1 + 1e-15 is about 1e-15, close to no base at all,
                     // while 1e308 is close to the largest double. Between them the two axes take
                     // both ends of the usable base range.
                     c.LeftAxis.LogarithmicBase = 1 + 1e-15;
                     c.BottomAxis.Logarithmic = true;
                     c.BottomAxis.LogarithmicBase = 1e308;
                 }},
        EdgeCase{"turned_by_the_smallest_angles",
                 [](TChart& c) {
                     AddBars(c, {{1, 1}, {2, 3}});
                     c.View3D = true;
                     c.View3DOptions.Orthogonal = false;
                     // INT_MIN has no positive counterpart in int, since negating it overflows.
                     // Every angle and the perspective are therefore set to the one value that
                     // cannot be safely flipped in sign.
                     c.View3DOptions.Rotation = INT_MIN;
                     c.View3DOptions.Elevation = INT_MIN;
                     c.View3DOptions.OrthoAngle = INT_MIN;
                     c.View3DOptions.Perspective = INT_MIN;
                 }},
        EdgeCase{"fixed_minimum_above_maximum",
                 [](TChart& c) {
                     AddBars(c, {{1, 1}, {2, 2}});
                     // The minimum 5 lies above the maximum 1. The 442-pixel check above still
                     // expects IMinimum < IMaximum after drawing.
                     c.LeftAxis.SetMinMax(5, 1);
                 }},
        EdgeCase{"margins_larger_than_the_chart",
                 [](TChart& c) {
                     AddBars(c, {{1, 1}});
                     // In pixels, 5000 is larger than each test size, including 442x331, so the
                     // left and top margins alone use up the whole panel.
                     c.MarginUnits = muPixels;
                     c.MarginLeft = 5000;
                     c.MarginTop = 5000;
                 }},
        // Sizes typed into the editor are not limited by its up-down ranges.
        EdgeCase{"huge_bevels_borders_and_shadow",
                 [](TChart& c) {
                     AddBars(c, {{1, 1}});
                     c.BevelInner = bvLowered;
                     // Several independent widths of two billion each, plus a shadow of minus two
                     // billion. Any sum of two of them passes INT_MAX.
                     c.BevelWidth = kHuge;
                     c.BorderWidth = kHuge;
                     c.Border.Visible = true;
                     c.Border.Width = kHuge;
                     c.Shadow.Visible = true;
                     c.Shadow.HorizSize = -kHuge;
                     c.Title.Bevel = bvRaised;
                     c.Title.BevelWidth = kHuge;
                     c.Title.Frame.Visible = true;
                     c.Title.Frame.Width = kHuge;
                 }},
        EdgeCase{"huge_margins_in_percent",
                 [](TChart& c) {
                     AddBars(c, {{1, 1}});
                     // As percentages, even 1% of 2e9 is twenty million; on a 1-pixel width the
                     // left margin is still two billion percent of it. The bottom margin pulls the
                     // opposite way.
                     c.MarginLeft = kHuge;
                     c.MarginBottom = -kHuge;
                 }},
        EdgeCase{"huge_axis_sizes",
                 [](TChart& c) {
                     AddBars(c, {{1, 1}, {2, 3}});
                     // Two billion minor ticks, tick length and pen width, with both offsets at
                     // minus two billion. The bottom axis then gets label room of two billion and
                     // positions of 1e300 percent against its default end of 100.
                     c.LeftAxis.MinorTickCount = kHuge;
                     c.LeftAxis.TickLength = kHuge;
                     c.LeftAxis.Axis.Width = kHuge;
                     c.LeftAxis.MinimumOffset = -kHuge;
                     c.LeftAxis.MaximumOffset = -kHuge;
                     c.BottomAxis.LabelsSize = kHuge;
                     c.BottomAxis.PositionPercent = 1e300;
                     c.BottomAxis.EndPosition = 1e300;
                 }},
        EdgeCase{"huge_legend_and_marks_sizes",
                 [](TChart& c) {
                     TBarSeries* s = AddBars(c, {{1, 1}});
                     // Arrow length, mark shadow, legend bevel, symbol width, position, spacing
                     // and font size each at plus or minus two billion at once.
                     s->Marks.ArrowLength = kHuge;
                     s->Marks.Shadow.Visible = true;
                     s->Marks.Shadow.VertSize = kHuge;
                     c.Legend.Bevel = bvRaised;
                     c.Legend.BevelWidth = kHuge;
                     c.Legend.Symbol.Width = kHuge;
                     c.Legend.TopPos = kHuge;
                     c.Legend.VertSpacing = -kHuge;
                     c.Legend.Font.Size = kHuge;
                 }},
        EdgeCase{"line_through_gaps",
                 [](TChart& c) {
                     // Pointers are visible so point symbols are drawn too. Each x is Count()
                     // before the add, which gives points at x 0, 1 and 2, with the middle y NaN.
                     // The line must pass that gap without producing a non-finite coordinate.
                     auto* s = new TLineSeries;
                     s->Pointer.Visible = true;
                     for (double y : {1.0, kNaN, 3.0})
                         s->AddXY(s->Count(), y);
                     c.AddSeries(s);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });
