#include "graph/EqualScale.h"

#include <gtest/gtest.h>

#include "runtime/Errors.h"

namespace {

using graph::AxisSpan;
using graph::EqualScaleClientSize;

// A chart of 500 x 360 pixels over a 19-pixel status bar: the bottom axis
// spans 400 pixels from x = 40, the left axis 300 pixels from y = 30.
constexpr QSize kChart(500, 360);
constexpr int kStatusBar = 19;

AxisSpan Bottom(long double minimum, long double maximum)
{
    return AxisSpan{minimum, maximum, 40, 440, 400};
}

AxisSpan Left(long double minimum, long double maximum)
{
    return AxisSpan{minimum, maximum, 30, 330, 300};
}

TEST(EqualScale, ShortensTheAxisWithTheSmallerRange)
{
    struct Case {
        AxisSpan bottom, left;
        QSize client;
    };
    const Case cases[] = {
        // The left axis gets 400 * 5 / 10 = 200 pixels: 100 less height.
        {Bottom(0, 10), Left(0, 5), QSize(500, 379 - 100)},
        // The bottom axis gets Trunc(300 * 10 / 20) = 150 pixels: 250 less width.
        {Bottom(0, 10), Left(0, 20), QSize(500 - 250, 379)},
        // Equal ranges: the left axis takes the bottom axis's length.
        {Bottom(2, 5), Left(-1, 2), QSize(500, 379 + 100)},
        // Trunc, not round: 400 * 1 / 3 = 133.33.
        {Bottom(0, 3), Left(0, 1), QSize(500, 30 + 133 + 19 + 30)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EqualScaleClientSize(c.bottom, c.left, kChart, kStatusBar), c.client);
}

TEST(EqualScale, RangesThatCannotBeComparedRaiseTheRuntimesError)
{
    struct Case {
        AxisSpan bottom, left;
        const char* text;
    };
    const Case cases[] = {
        {Bottom(3, 3), Left(1, 1), "Invalid floating point operation"},
        // A reversed range beside an empty one divides by zero.
        {Bottom(5, 5), Left(2, 1), "Floating point division by zero"},
        {Bottom(5, 4), Left(1, 1), "Floating point division by zero"},
        // Far more pixels than an integer holds.
        {Bottom(0, -1), Left(0, 1e-300), "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        try {
            EqualScaleClientSize(c.bottom, c.left, kChart, kStatusBar);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const rt::MathError& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

}  // namespace
