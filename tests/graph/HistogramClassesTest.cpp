/*
 * Tests FrequencyClasses, which splits a list of values into equal-width classes between its
 * minimum and maximum and returns each class's midpoint and count. A table of small cases fixes
 * exact results, including values on rounded class bounds. Two reference counters act as oracles
 * for random lists: a naive per-class scan and a count over the sorted list. Zero classes must
 * raise the runtime's floating point errors and leave the output lists alone.
 */
#include "graph/HistogramClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "runtime/Errors.h"

namespace {

using MyDraw::FrequencyClasses;

// One table row: the input values, the class count, and the midpoints and counts expected.
struct ClassCase {
    const char* name;
    std::vector<double> data;
    std::uint16_t numClasses;
    std::vector<double> midpoints;
    std::vector<std::int32_t> counts;
};

class FrequencyClassesTable : public ::testing::TestWithParam<ClassCase> {};

// For example, TwoClasses: min 1, max 5, width (5 - 1) / 2 = 2, midpoints 2 and 4. The class [1,
// 3) holds 1, 2 and 2, and the last class [3, 5] holds 3 and 5.
TEST_P(FrequencyClassesTable, MidpointsAndCounts)
{
    const ClassCase& c = GetParam();
    std::vector<double> midpoints;
    std::vector<std::int32_t> counts;
    FrequencyClasses(c.data, c.numClasses, midpoints, counts);

    ASSERT_EQ(midpoints.size(), c.midpoints.size());
    // Midpoints are compared with a tolerance of a few units in the last place, because they come
    // from computed widths such as 0.3 / 5.
    for (std::size_t k = 0; k < midpoints.size(); ++k)
        EXPECT_DOUBLE_EQ(midpoints[k], c.midpoints[k]) << "class " << k;
    EXPECT_EQ(counts, c.counts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrequencyClassesTable,
    ::testing::Values(
        ClassCase{"TwoClasses", {1, 2, 2, 3, 5}, 2, {2, 4}, {3, 2}},
        ClassCase{"FourClasses", {1, 2, 2, 3, 5}, 4, {1.5, 2.5, 3.5, 4.5}, {1, 2, 1, 1}},
        ClassCase{"UnsortedList", {3, 5, 2, 1, 2}, 4, {1.5, 2.5, 3.5, 4.5}, {1, 2, 1, 1}},
        ClassCase{"SingleValue", {7.25}, 1, {7.25}, {1}},
        ClassCase{"EqualValuesAllInLastClass", {3, 3, 3, 3, 3}, 3, {3, 3, 3}, {0, 0, 5}},
        ClassCase{"NegativeRange", {-4, -3, -1, 0}, 2, {-3, -1}, {2, 2}},
        // Rounded bounds: L(0) lies above 0.1, so a scan from L(0) would miss
        // the smallest value.
        ClassCase{"SmallestValueCounted", {0.1, 0.4}, 5, {0.13, 0.19, 0.25, 0.31, 0.37}, {1, 0, 0, 0, 1}},
        // Rounded bounds: 1 lies between U(5) and L(6), in no class of a
        // scan from L(k) to U(k); it belongs to [1, 7/6).
        ClassCase{"ValueOnInnerBoundCounted",
                  {0, 1, 1.5},
                  9,
                  {1.0 / 12, 3.0 / 12, 5.0 / 12, 7.0 / 12, 9.0 / 12, 11.0 / 12, 13.0 / 12, 15.0 / 12, 17.0 / 12},
                  {1, 0, 0, 0, 0, 0, 1, 0, 1}}),
    [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

// The per-class scan: every value x with L(k) <= x < U(k), the last class
// without the upper test.
std::vector<std::int32_t> ScanCounts(const std::vector<double>& data, unsigned n)
{
    // The upper bound is computed first and the lower bound from it, so for a class k greater than
    // 0 the lower bound equals the previous class's upper bound. Rounding can still move these
    // bounds against the true class edges.
    const long double minValue = *std::min_element(data.begin(), data.end());
    const long double maxValue = *std::max_element(data.begin(), data.end());
    const long double width = (maxValue - minValue) / n;
    std::vector<std::int32_t> counts(n, 0);
    for (unsigned k = 0; k < n; ++k) {
        const long double upper = (k + 1) * width + minValue;
        const long double lower = upper - width;
        for (double x : data)
            if (lower <= x && (k == n - 1 || x < upper))
                ++counts[k];
    }
    return counts;
}

TEST(FrequencyClasses, CountsMatchPerClassScanWheneverItCountsEachValueOnce)
{
    // Values are whole hundredths from -5 to 5 and class counts run from 1 to 40. That puts many
    // values on or near class bounds.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> size(1, 60);
    std::uniform_int_distribution<int> hundredths(-500, 500);
    std::uniform_int_distribution<int> classes(1, 40);
    int compared = 0;
    for (int round = 0; round < 2000; ++round) {
        std::vector<double> data(size(random));
        for (double& x : data)
            x = hundredths(random) / 100.0;  // many values on class bounds
        const unsigned n = classes(random);

        std::vector<double> midpoints;
        std::vector<std::int32_t> counts;
        FrequencyClasses(data, n, midpoints, counts);
        // FrequencyClasses must place every value in exactly one class in every round, whatever
        // the scan does.
        ASSERT_EQ(std::accumulate(counts.begin(), counts.end(), 0), static_cast<int>(data.size()));

        const std::vector<std::int32_t> scanned = ScanCounts(data, n);
        // Rounds where the scan lost or doubled a value are skipped. At least 1900 of the 2000
        // rounds must still be compared.
        if (std::accumulate(scanned.begin(), scanned.end(), 0) != static_cast<int>(data.size()))
            continue;  // the scan lost or doubled a value on a rounded bound
        ++compared;
        ASSERT_EQ(counts, scanned) << "round " << round;
    }
    EXPECT_GT(compared, 1900);
}

TEST(FrequencyClasses, ZeroClassesRaiseTheRuntimeErrorAndLeaveTheListsAlone)
{
    struct Case {
        std::vector<double> data;
        const char* text;
    };
    // Width (2 - 1) / 0 divides by zero, and (3 - 3) / 0 is 0 / 0, an invalid operation. Each must
    // raise its own message.
    for (const Case& c : {Case{{1, 2}, "Floating point division by zero"},
                          Case{{3, 3}, "Invalid floating point operation"}}) {
        // The lists start with one sentinel entry each, so any write by the failing call would
        // show.
        std::vector<double> midpoints{9};
        std::vector<std::int32_t> counts{9};
        try {
            FrequencyClasses(c.data, 0, midpoints, counts);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const rt::MathError& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_EQ(midpoints, std::vector<double>{9});
        EXPECT_EQ(counts, std::vector<std::int32_t>{9});
    }
}

// The counts as the sorted list gives them: ascending (NaN last, -0 before
// +0), class k ending before the first value not below U(k).
std::vector<std::int32_t> SortedCounts(std::vector<double> data, unsigned n)
{
    // Orders ascending, puts NaN after every number and -0 before +0, so equal keys have a fixed
    // order.
    std::sort(data.begin(), data.end(), [](double a, double b) {
        return a < b || (std::isnan(b) && !std::isnan(a)) || (a == 0 && b == 0 && std::signbit(a) && !std::signbit(b));
    });
    // The minimum and width come from the sorted ends, as they would for the whole list.
    const long double minValue = data.front();
    const long double width = (data.back() - minValue) / n;
    std::vector<std::int32_t> counts(n);
    std::size_t start = 0;
    for (unsigned k = 0; k < n; ++k) {
        std::size_t end = data.size();
        // Class k ends at the first value not below (k + 1) * width + min, compared in long
        // double. The last class takes everything left, including NaN.
        if (k + 1 < n)
            end = std::lower_bound(data.begin(), data.end(), (k + 1) * width + minValue,
                                   [](double x, long double b) { return x < b; }) -
                  data.begin();
        counts[k] = static_cast<std::int32_t>(end - start);
        start = end;
    }
    return counts;
}

// Long lists in random order, with many values on class bounds and the
// special values, are counted as the sorted list counts them.
TEST(FrequencyClasses, LongListsCountedAsTheSortedListCountsThem)
{
    std::mt19937_64 random(5);
    std::lognormal_distribution<double> lognormal(0.0, 2.0);
    // Values on likely class bounds, signed zeros and a subnormal are mixed in among spread-out
    // values of both signs.
    const double onBounds[] = {0.0, -0.0, 1.0, -2.5, 0.1, 0.3, 1e-310};
    for (const double special : {0.0, double(INFINITY), -double(INFINITY), double(NAN)}) {
        for (unsigned n : {1u, 7u, 100u, 1000u, 65535u}) {
            std::vector<double> data(100000);
            for (double& value : data) {
                const auto roll = random() % 10;
                value = roll == 0 ? onBounds[random() % std::size(onBounds)] : (roll < 4 ? -1.0 : 1.0) * lognormal(random);
            }
            // One value per list is replaced by a zero, an infinity or NaN, which pushes the width
            // and bounds into those special cases.
            data[random() % data.size()] = special;
            std::vector<double> midpoints;
            std::vector<std::int32_t> counts;
            // n goes up to 65535, the largest class count the 16-bit parameter holds.
            FrequencyClasses(data, static_cast<std::uint16_t>(n), midpoints, counts);
            ASSERT_EQ(counts, SortedCounts(data, n)) << special << " " << n;
        }
    }
}

}  // namespace
