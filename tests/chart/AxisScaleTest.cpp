// Where an axis puts its labels.
#include "chart/AxisScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace chart;

// Each case gives LinearLabels a range, a smallest allowed step and an increment, with rounding on
// and room for 1000 labels. The expected step is the first of 1, 2 or 5 times a power of ten not
// below minStep. For example, 0..10 with minStep 1.7 steps by 2, and 0.3..2.9 with 0.4 steps by
// 0.5.
TEST(AxisScaleTest, LinearLabelsStepByOneTwoOrFiveTimesAPowerOfTen)
{
    struct Case {
        double min, max, minStep, increment;
        std::vector<double> expected;
    };
    // A positive increment is used as given when it is at least minStep (2.5 against 0.1).
    // Otherwise it is doubled until it is (2.5 becomes 5 against 3), which gives 0, 5, 10.
    const std::vector<Case> cases = {
        {0, 10, 1.7, 0, {0, 2, 4, 6, 8, 10}},
        {0.3, 2.9, 0.4, 0, {0.5, 1, 1.5, 2, 2.5}},
        {-7, 7, 4, 0, {-5, 0, 5}},
        {0, 10, 0.1, 2.5, {0, 2.5, 5, 7.5, 10}},  // the user's increment when it fits
        {0, 10, 3, 2.5, {0, 5, 10}},              // doubled until labels fit
        {1, 5, 1, 0, {1, 2, 3, 4, 5}},
    };
    for (const Case& k : cases) {
        // Rounding is on, so the first label is the first multiple of the step inside the range.
        // For 0.3..2.9 that is 0.5, not 0.3.
        const std::vector<double> got = LinearLabels(k.min, k.max, k.minStep, k.increment, true, 1000);
        ASSERT_EQ(got.size(), k.expected.size()) << k.min << ".." << k.max;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], k.expected[i], 1e-12) << k.min << ".." << k.max;
    }
}

// These ranges push the step past the largest double, to infinity, or below the spacing of doubles
// near the values. Whatever happens, the result must be nonempty, within maxCount, and strictly
// increasing.
TEST(AxisScaleTest, LinearLabelsAreNoMoreThanFitWhateverTheRangeMakesOfTheStep)
{
    const double largest = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double min, max, minStep, increment;
        int maxCount;
    };
    const Case cases[] = {
        {"a step past the largest double", 85, 1.0761608622923173e308, inf, -9, 12},
        {"a range across all doubles", -1.6338725282085775e308, largest, inf, 0, 15},
        {"a step below the values' resolution", 1e300, 1e300 * (1 + 1e-15), 1e270, 0, 15},
        {"the user's increment below the resolution", 1e20, 2e20, 1e-3, 1e-3, 500},
        {"more labels than fit", 0, 1e6, 1, 0, 20},
    };
    for (const Case& k : cases) {
        const std::vector<double> got = LinearLabels(k.min, k.max, k.minStep, k.increment, true, k.maxCount);
        EXPECT_LE(got.size(), size_t(k.maxCount)) << k.name;
        EXPECT_FALSE(got.empty()) << k.name;
        // A step too small to change a value this large would give the same double twice, which
        // this strict comparison catches.
        for (size_t i = 1; i < got.size(); ++i)
            EXPECT_LT(got[i - 1], got[i]) << k.name << ": a label repeated";
    }
}

TEST(AxisScaleTest, WithoutRoundingTheFirstLabelIsTheMinimum)
{
    // With rounding off, labels start at the minimum itself and then add the step: 0.3, then 0.3 +
    // 0.5 = 0.8.
    const std::vector<double> got = LinearLabels(0.3, 2.9, 0.4, 0, false, 1000);
    ASSERT_FALSE(got.empty());
    EXPECT_DOUBLE_EQ(got.front(), 0.3);
    EXPECT_NEAR(got[1], 0.8, 1e-12);
}

TEST(AxisScaleTest, LogarithmicLabelsArePowersOfTheBaseThinnedWhenCrowded)
{
    EXPECT_EQ(LogLabels(0.5, 2000, 10, 10), (std::vector<double>{1, 10, 100, 1000}));
    // From 1 to 1e8 there are nine powers of ten but room for three, so only every third power is
    // kept: 1, 1e3, 1e6.
    EXPECT_EQ(LogLabels(1, 1e8, 10, 3), (std::vector<double>{1, 1e3, 1e6}));
    EXPECT_EQ(LogLabels(1, 40, 2, 10), (std::vector<double>{1, 2, 4, 8, 16, 32}));
    // A minimum of zero yields no labels at all.
    EXPECT_TRUE(LogLabels(0, 100, 10, 10).empty()) << "no logarithm of zero";
}

TEST(AxisScaleTest, LogarithmicLabelsOfExtremeBasesSpreadOverTheRangeAndStayFew)
{
    // Exponents beyond any int: a base just above 1 over a wide range.
    const std::vector<double> fine = LogLabels(1e-300, 1e300, 1 + 1e-15, 10);
    EXPECT_GE(fine.size(), 5u) << "labels spread over the range";
    EXPECT_LE(fine.size(), 10u);
    ASSERT_FALSE(fine.empty());
    EXPECT_GE(fine.front(), 1e-300 * (1 - 1e-9));
    EXPECT_LT(fine.front(), 1e-200);
    EXPECT_GT(fine.back(), 1e200);
    EXPECT_LE(fine.back(), 1e300 * (1 + 1e-9));
    EXPECT_TRUE(std::is_sorted(fine.begin(), fine.end()));
    // A base beyond the range gives only its powers inside it.
    EXPECT_EQ(LogLabels(0.5, 1e300, 1e300, 10), (std::vector<double>{1, 1e300}));
    EXPECT_EQ(LogLabels(0.5, 2, 1e308, 10), (std::vector<double>{1}));
}

TEST(AxisScaleTest, BarSpacingIsTheSmallestGapBetweenDistinctValues)
{
    EXPECT_DOUBLE_EQ(BarSpacing({1, 2, 4, 7}), 1);
    // Repeated values are skipped, so the gaps are 0.5 and 1.5 and the smaller one wins.
    EXPECT_DOUBLE_EQ(BarSpacing({1, 1, 1.5, 3}), 0.5);
    EXPECT_DOUBLE_EQ(BarSpacing({5}), 1) << "a single bar gets a unit of room";
    EXPECT_DOUBLE_EQ(BarSpacing({}), 1);
}
