/*
 * Tests the empirical draw RandomFromCumulativeTable and the CumulativeTable that checks a table
 * once and then draws from it. Seeding the generator with SeedForNextDraw fixes the uniform draw
 * U, so each expected value can be worked out by hand from linear interpolation between rows. Bad
 * tables must be refused with a text naming the reason: too few rows, missing values, frequencies
 * out of order, or too little reachable coverage of 0 to 1. A CumulativeTable built once is
 * compared, draw by draw, with the per-call function and with a plain row scan. The seed is
 * restored between them so all three see the same U.
 */
#include "PhysicsTestSupport.h"

#include "physics/RandomVariates.h"
#include "runtime/Random.h"

#include <cmath>
#include <limits>

using physics_test::ErrorText;
using physics_test::SeedForNextDraw;

namespace {

// Seeds so that the next uniform draw is exactly firstU, then draws once. firstU must be a
// multiple of 2^-32 for the seed helper to hit it.
long double drawAfterSeed(double firstU, const TDoubleDynArray& Cum, const TDoubleDynArray& Values)
{
    rt::SetRandSeed(SeedForNextDraw(firstU));
    return RandomFromCumulativeTable(Cum, Values);
}

TEST(RandomFromCumulativeTable, InterpolatesBetweenRows)
{
    // Worked example: U=0.25 lies in [0,0.5), so the value is 1 + 0.25/0.5·(2-1) = 1.5. U=0.75
    // lies in [0.5,1), giving 2 + 0.25/0.5·(4-2) = 3.
    const struct {
        TDoubleDynArray Cum, Values;
        double U;
        long double expected;
    } cases[] = {
        {{0, 0.5, 1}, {1, 2, 4}, 0.25, 1.5L},
        {{0, 0.5, 1}, {1, 2, 4}, 0.75, 3},
        {{0, 0.5, 1}, {1, 2, 4}, 0, 1},
        {{0, 0.5}, {1, 2}, 0.5, 2},                 // a draw on the last row gives its value
        {{0, 0.5, 0.5, 1}, {1, 2, 3, 4}, 0.5, 3},   // no probability between 2 and 3
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawAfterSeed(c.U, c.Cum, c.Values), c.expected) << "U=" << c.U;
}

TEST(RandomFromCumulativeTable, RedrawsOutsideTheTable)
{
    // Values are ten times the cumulative frequency, so a result shows its draw.
    const TDoubleDynArray Cum{0.2, 0.5, 0.8};
    const TDoubleDynArray Values{2, 5, 8};
    // The first draw, 0.1, lies below the first frequency 0.2, so the table draws again. Replaying
    // the seed and discarding one draw recovers that second U, and the result must be ten times
    // it.
    rt::SetRandSeed(SeedForNextDraw(0.1));
    rt::Random();
    const double secondU = rt::Random();
    // If the second draw also missed the table, a third draw would decide the result and the
    // comparison below would not hold.
    ASSERT_TRUE(secondU >= 0.2 && secondU <= 0.8);
    EXPECT_NEAR(static_cast<double>(drawAfterSeed(0.1, Cum, Values)), 10 * secondU, 1e-14);

    // From a fixed seed, every one of many draws must land within the value range 2 to 8, whatever
    // retries they take.
    rt::SetRandSeed(7);
    for (int i = 0; i < 2000; ++i) {
        const long double x = RandomFromCumulativeTable(Cum, Values);
        ASSERT_TRUE(x >= 2 && x <= 8) << static_cast<double>(x);
    }
}

TEST(RandomFromCumulativeTable, RejectsTablesThatCannotGiveAValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Draws are multiples of 2^-32 below 1, so this is the highest one. A table whose first
    // frequency lies above it can never be hit.
    const double lastDraw = 1 - std::ldexp(1.0, -32);
    const struct {
        TDoubleDynArray Cum, Values;
        const char* text;
    } cases[] = {
        {{}, {}, "The empirical table needs at least two rows."},
        {{0.5}, {1}, "The empirical table needs at least two rows."},
        {{0, 0.5, 1}, {1, 2}, "The empirical table needs a value in every row."},
        {{0, 0.6, 0.5, 1}, {1, 2, 3, 4}, "The cumulative frequencies of the empirical table must be in ascending order."},
        {{0, nan, 1}, {1, 2, 3}, "The cumulative frequencies of the empirical table must be in ascending order."},
        {{1.5, 2}, {1, 2}, "The cumulative frequencies of the empirical table must cover part of the range from 0 to 1."},
        {{-2, -1}, {1, 2}, "The cumulative frequencies of the empirical table must cover part of the range from 0 to 1."},
        {{0.5, 0.5}, {1, 2}, "The cumulative frequencies of the empirical table must cover part of the range from 0 to 1."},
        {{(lastDraw + 1) / 2, 1}, {1, 2}, "The cumulative frequencies of the empirical table must cover part of the range from 0 to 1."},
        // Reachable by two of the 2^32 draws only.
        {{0.5, 0.5 + std::ldexp(1.0, -32)}, {1, 2}, "The cumulative frequencies of the empirical table cover too little of the range from 0 to 1."},
    };
    for (const auto& c : cases) {
        // Every case starts from the same seed, so its outcome does not depend on draws made by
        // earlier cases.
        rt::SetRandSeed(12345);
        EXPECT_EQ(ErrorText<rt::Error>([&] { RandomFromCumulativeTable(c.Cum, c.Values); }), c.text)
            << "rows " << c.Cum.size();
    }
}

TEST(RandomFromCumulativeTable, AcceptsTheNarrowestReachableEnds)
{
    const double lastDraw = 1 - std::ldexp(1.0, -32);
    // The table {lastDraw, 1} is hit only by U=lastDraw, which lands on its first row and gives 7.
    // In the next line, U=0 equals the last frequency and so gives the last value, 9.
    EXPECT_EQ(drawAfterSeed(lastDraw, {lastDraw, 1}, {7, 9}), 7);
    EXPECT_EQ(drawAfterSeed(0, {-1, 0}, {7, 9}), 9);
}

// The row scan the table's draws are defined by: the first row i with
// Cum[i - 1] <= U < Cum[i], or the last value.
long double ScannedValue(const TDoubleDynArray& Cum, const TDoubleDynArray& Values, long double U)
{
    // The half-open test skips zero-width rows, so on a repeated frequency the later row is
    // chosen. The interpolation is carried out in long double.
    for (std::size_t i = 1; i < Cum.size(); ++i)
        if (Cum[i - 1] <= U && U < Cum[i])
            return Values[i - 1] + (U - Cum[i - 1]) * (static_cast<long double>(Values[i]) - Values[i - 1]) /
                                       (static_cast<long double>(Cum[i]) - Cum[i - 1]);
    // A U at or above the last frequency, or below the first, matches no row and gives the last
    // value.
    return Values.back();
}

// A table checked once draws by binary search the values of the row scan,
// for the same generator state, repeated and flat rows included.
TEST(CumulativeTable, DrawsTheValuesOfTheRowScan)
{
    TDoubleDynArray Cum, Values;
    for (int i = 0; i <= 1000; ++i) {
        // Cum.back() is safe here because the first repeat comes at i=3. The values cycle through
        // 13 levels, so neighbouring rows differ.
        Cum.push_back(i % 7 == 3 ? Cum.back() : i / 1000.0);  // every seventh row repeats the one before
        Values.push_back(0.1 + (i % 13) * 0.05);
    }
    const CumulativeTable table(Cum, Values);
    rt::SetRandSeed(4242);
    for (int draw = 0; draw < 20000; ++draw) {
        // The seed is saved before each draw and restored twice. This gives the scan and the
        // per-call function the same U, and the loop continues from the per-call function's state.
        const std::uint32_t seed = rt::RandSeed();
        const long double drawn = table.Draw();
        rt::SetRandSeed(seed);
        // Cum spans exactly 0 to 1, so no draw falls outside the table and a single U decides each
        // value.
        const long double U = rt::Random();
        EXPECT_EQ(drawn, ScannedValue(Cum, Values, U)) << draw;
        rt::SetRandSeed(seed);
        EXPECT_EQ(RandomFromCumulativeTable(Cum, Values), drawn) << draw;
    }
    EXPECT_EQ(drawAfterSeed(0.5, {0, 0.5, 0.5, 1}, {1, 2, 3, 5}), 3);  // a draw on a repeated row: the later one
}

// The constructor runs the same checks as the per-call function and raises the same texts.
TEST(CumulativeTable, RefusesWhenMadeAsTheDrawsDo)
{
    EXPECT_EQ(ErrorText<rt::Error>([] { CumulativeTable({0.5, 0.2}, {1, 2}); }),
              "The cumulative frequencies of the empirical table must be in ascending order.");
    EXPECT_EQ(ErrorText<rt::Error>([] { CumulativeTable({0.5}, {1}); }),
              "The empirical table needs at least two rows.");
}

}  // namespace
