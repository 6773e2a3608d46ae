// The range of the left axis seen in a picture: how high the bars of a
// histogram (counts 1, 2, 1, 1) reach with automatic or fixed limits,
// offsets, rounding, a logarithmic scale and an inverted axis.
#include "PictureProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace chart;

namespace {

const QColor kBar(0, 0, 230);

struct Case {
    const char* name;
    std::function<void(TChart&)> setup;
    // Where the top of the highest bar and the bars' base stand, as
    // fractions of the plot's height from its top.
    double top, base;
};

}  // namespace

TEST(AxisRangePicture, TheBarsReachWhereTheAxisRangePutsThem)
{
    const auto tallest = [](TChart& c) { static_cast<TBarSeries*>(c.SeriesList()[0])->AddXY(5.5, 2.3); };
    const double logOf2 = std::log(2.0 / 0.1) / std::log(1000.0);
    const std::vector<Case> cases = {
        {"automatic", [](TChart&) {}, 0, 1},
        {"fixed 0 to 4", [](TChart& c) { c.LeftAxis.SetMinMax(0, 4); }, 0.5, 1},
        {"fixed -2 to 2", [](TChart& c) { c.LeftAxis.SetMinMax(-2, 2); }, 0, 0.5},
        {"automatic minimum only", [](TChart& c) {
             c.LeftAxis.Automatic = false;
             c.LeftAxis.AutomaticMaximum = false;
             c.LeftAxis.Maximum = 4;
         }, 0.5, 1},
        {"unrounded maximum", [&](TChart& c) { tallest(c); }, 0, 1},
        {"inverted", [](TChart& c) { c.LeftAxis.Inverted = true; }, 1, 0},
        {"logarithmic", [](TChart& c) {
             c.LeftAxis.Logarithmic = true;
             c.LeftAxis.SetMinMax(0.1, 100);
         }, 1 - logOf2, 1},
    };
    for (const Case& k : cases) {
        TChart c;
        picture::PlainBars(c, kBar);
        c.LeftAxis.AxisValuesFormat = "0.0";
        k.setup(c);
        const QImage img = picture::Draw(c);
        const QRect& plot = c.ChartRect;
        const QRect bars = picture::Find(img, kBar, plot, 0);
        ASSERT_FALSE(bars.isEmpty()) << k.name;
        const double length = plot.bottom() - plot.top();
        const double top = plot.top() + std::min(k.top, k.base) * length;
        const double base = plot.top() + std::max(k.top, k.base) * length;
        EXPECT_NEAR(bars.top(), top, 1.5) << k.name;
        EXPECT_NEAR(bars.bottom(), base, 1.5) << k.name;
    }
}

TEST(AxisRangePicture, OffsetsKeepTheirPixelsFreeAtTheEnds)
{
    TChart c;
    picture::PlainBars(c, kBar);
    c.LeftAxis.MinimumOffset = 30;
    c.LeftAxis.MaximumOffset = 40;
    const QImage img = picture::Draw(c);
    const QRect bars = picture::Find(img, kBar, c.ChartRect, 0);
    EXPECT_NEAR(bars.top(), c.ChartRect.top() + 40, 1.5);
    EXPECT_NEAR(bars.bottom(), c.ChartRect.bottom() - 30, 1.5);
}

TEST(AxisRangePicture, ARoundedMaximumLeavesRoomAboveTheHighestBar)
{
    TChart c;
    picture::PlainBars(c, kBar);
    static_cast<TBarSeries*>(c.SeriesList()[0])->AddXY(5.5, 2.3);
    c.LeftAxis.MaximumRound = true;
    const QImage img = picture::Draw(c);
    // The maximum rounds up to a whole label step (0.2 or 0.5 here).
    const double max = c.LeftAxis.Maximum();
    EXPECT_TRUE(max == 2.4 || max == 2.5) << max;
    const QRect bars = picture::Find(img, kBar, c.ChartRect, 0);
    const double length = c.ChartRect.bottom() - c.ChartRect.top();
    EXPECT_NEAR(bars.top(), c.ChartRect.top() + (max - 2.3) / max * length, 1.5);
}
