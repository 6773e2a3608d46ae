// The draws of a population made a block at a time without the error flags'
// tests against the same draws each under the full guards: the same values
// bit for bit, the same first error and the same generator state afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <exception>
#include <string>
#include <vector>

#include "physics/RandomVariates.h"
#include "populationlines/NonSphericalPopulation.h"
#include "populationlines/ParticleRun.h"
#include "populationlines/SpherePopulation.h"
#include "runtime/Errors.h"
#include "runtime/Random.h"

namespace {

using populations::DistributionKind;

// What one run leaves behind for comparison: its text, the message of its first error (empty if
// none), the generator state afterwards, and how many times the checked draw ran.
struct Outcome {
    std::string text;
    std::string error;
    std::uint32_t seedAfter = 0;
    int checkedDraws = 0;  // draws under the full guards
};

// Lines of the drawn values in hexadecimal, so that every bit shows.
Outcome DrawRun(int count, std::uint32_t seed, const populations::SphereDraw& draw, bool fast)
{
    Outcome outcome;
    populations::ParticleRunSteps steps;
    steps.draw = [&](double* values) {
        // Each checked draw is counted, so a fast run can be shown to have made no checked draws
        // at all.
        ++outcome.checkedDraws;
        values[0] = draw.draw();
    };
    // Only the fast run gets fastDraw; the checked run leaves it unset.
    if (fast)
        steps.fastDraw = [&](double* values) { values[0] = draw.fastDraw(); };
    steps.line = [](const double* values, std::string& text) {
        char line[40];
        // %a prints the exact binary value, so two values that differ in any bit give different
        // lines; 40 bytes holds any double written this way.
        std::snprintf(line, sizeof line, "%a\n", values[0]);
        text += line;
    };
    // Both runs start from the same state, so equal seedAfter means both took the same number of
    // values from the generator.
    rt::SetRandSeed(seed);
    // The error is caught rather than passed on, so the lines written before it stay in the text
    // to be compared.
    try {
        populations::AppendParticleLines(outcome.text, count, steps);
    } catch (const rt::Error& error) {
        outcome.error = error.what();
    }
    outcome.seedAfter = rt::RandSeed();
    return outcome;
}

void ExpectSame(const Outcome& actual, const Outcome& expected)
{
    EXPECT_EQ(actual.error, expected.error);
    EXPECT_EQ(actual.seedAfter, expected.seedAfter);
    // Only the sizes are printed on failure, because 70000 lines would flood the output.
    EXPECT_TRUE(actual.text == expected.text) << actual.text.size() << " vs " << expected.text.size();
}

const CumulativeTable kTable({0.05, 0.3, 0.3, 0.7, 0.95}, {0.1, 0.2, 0.25, 0.4, 0.9});

TEST(FastDraws, EveryDistributionDrawsTheCheckedValues)
{
    const struct {
        const char* name;
        populations::SphereDraw draw;
    } cases[] = {
        {"uniform", populations::SphereDrawOf(DistributionKind::Uniform, {0.1, 0.5, 0})},
        {"normal", populations::SphereDrawOf(DistributionKind::Normal, {0.1, 0.5, 0})},
        {"log-normal", populations::SphereDrawOf(DistributionKind::LogNormal, {0.1, 0.5, 0})},
        {"exponential", populations::SphereDrawOf(DistributionKind::Exponential, {0.01, 0.2, 0})},
        {"Weibull", populations::SphereDrawOf(DistributionKind::Weibull, {0.01, 0.2, 1.5})},
        {"Weibull, whole exponent", populations::SphereDrawOf(DistributionKind::Weibull, {0.01, 0.2, 0.5})},
        {"empirical", populations::SphereDrawOf(kTable)},
    };
    for (const auto& c : cases) {
        // Seeds 1 and 4294967295 are the two ends of the 32-bit range, with 2026 between them.
        for (const std::uint32_t seed : {1u, 2026u, 4294967295u}) {
            SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
            const Outcome fast = DrawRun(70000, seed, c.draw, true);
            ExpectSame(fast, DrawRun(70000, seed, c.draw, false));
            // With no error in the run, the fast path must not fall back to the checked draw even
            // once.
            EXPECT_EQ(fast.checkedDraws, 0);
        }
    }
}

// The seed from which draw number k (from 0) is the generator's largest value.
std::uint32_t SeedForLargestDrawAt(int k)
{
    // Starting from the largest value and stepping back k+1 times means k+1 forward steps reach
    // it. For k = 0 the loop runs once, so the first draw from the returned seed is the largest.
    std::uint32_t state = 4294967295u;
    for (int i = 0; i <= k; ++i)
        state = (state - 1u) * 3645876429u;  // the generator's step backwards
    return state;
}

TEST(FastDraws, FirstErrorAtTheEdgesOfABlock)
{
    // -ln(1 - U) to the power 232 overflows an 8-byte real only for the
    // largest draws, over 21.3: none but the one placed in a run of 3000.
    const populations::SphereDraw draw = populations::SphereDrawOf(DistributionKind::Weibull, {0, 1, 1.0 / 232});
    // These positions are the first particle, the last of one 512-particle block, the first of the
    // next block, and the last particle of the run.
    for (const int at : {0, 511, 512, 2999}) {
        SCOPED_TRACE(testing::Message() << "overflow at " << at);
        const Outcome expected = DrawRun(3000, SeedForLargestDrawAt(at), draw, false);
        EXPECT_EQ(expected.error, "Floating point overflow");
        // The checked run writes exactly `at` lines before it fails, so the placed draw is the
        // first and only overflow.
        EXPECT_EQ(std::count(expected.text.begin(), expected.text.end(), '\n'), at);
        ExpectSame(DrawRun(3000, SeedForLargestDrawAt(at), draw, true), expected);
    }
}

// DrawParticles as the Python module calls it: all draws into one array,
// the watch asked every 4096 particles.
struct DrawnArray {
    // The array is filled with zeros first; only the first `drawn` entries are compared.
    std::vector<double> values;
    long drawn = 0;
    std::string error;
    std::uint32_t seedAfter = 0;
    bool stopped = false;
};

DrawnArray DrawArray(long count, std::uint32_t seed, const populations::SphereDraw& draw, bool fast, long stopAt)
{
    DrawnArray out;
    out.values.assign(static_cast<std::size_t>(count), 0.0);
    populations::ParticleRunSteps steps;
    steps.draw = [&](double* values) { values[0] = draw.draw(); };
    if (fast)
        steps.fastDraw = [&](double* values) { values[0] = draw.fastDraw(); };
    rt::SetRandSeed(seed);
    std::exception_ptr error;
    try {
        // Here a failed draw comes back through `error`, while a stop by the watch arrives as a
        // thrown RunCancelled.
        out.drawn = populations::DrawParticles(
            out.values.data(), 0, count, steps, [&](long done) { return done != stopAt; }, 4096, error);
    } catch (const populations::RunCancelled&) {
        out.stopped = true;
    }
    if (error) {
        try {
            // The pointer is rethrown only to read its message; only an rt::Error is caught.
            std::rethrow_exception(error);
        } catch (const rt::Error& e) {
            out.error = e.what();
        }
    }
    out.seedAfter = rt::RandSeed();
    return out;
}

TEST(FastDraws, DrawParticlesStopsAndFailsWhereTheCheckedDrawsDo)
{
    const populations::SphereDraw draw = populations::SphereDrawOf(DistributionKind::Weibull, {0, 1, 1.0 / 232});
    const struct {
        int overflowAt;
        long stopAt;
    } cases[] = {{0, -1}, {511, -1}, {512, -1}, {9999, -1}, {9000, 8192}, {1000, 4096}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "overflow at " << c.overflowAt << ", stop at " << c.stopAt);
        const DrawnArray expected = DrawArray(10000, SeedForLargestDrawAt(c.overflowAt), draw, false, c.stopAt);
        const DrawnArray actual = DrawArray(10000, SeedForLargestDrawAt(c.overflowAt), draw, true, c.stopAt);
        // The checked run stops only when the watch is reached before the overflow; otherwise it
        // fails having drawn exactly overflowAt values.
        EXPECT_EQ(expected.stopped, c.stopAt >= 0 && c.stopAt < c.overflowAt);
        if (!expected.stopped) {
            EXPECT_EQ(expected.drawn, c.overflowAt);
            EXPECT_EQ(expected.error, "Floating point overflow");
        }
        EXPECT_EQ(actual.stopped, expected.stopped);
        EXPECT_EQ(actual.drawn, expected.drawn);
        EXPECT_EQ(actual.error, expected.error);
        EXPECT_EQ(actual.seedAfter, expected.seedAfter);
        EXPECT_TRUE(std::equal(actual.values.begin(), actual.values.begin() + actual.drawn, expected.values.begin()));
    }
}

TEST(FastDraws, GrainLinesAsDrawnAndMadeOneByOne)
{
    const populations::ParticleProperties quartzInWater{2.65L, 0.99820L, 0.01002L};
    const populations::AxesParameters axes{{0.05, 0.1, 0}, {0.01, 0.03, 0}, {0.03, 0.06, 0}};
    for (const int shapeClass : {0, 3}) {
        for (const DistributionKind kind : {DistributionKind::Normal, DistributionKind::Uniform}) {
            SCOPED_TRACE(testing::Message() << "class " << shapeClass << ", kind " << static_cast<int>(kind));
            std::string expected;
            rt::SetRandSeed(77);
            // The expected text is built one grain at a time: the three drawn values are passed to
            // GrainLine in the order 0, 2, 1, each times 10.
            for (int i = 0; i < 3000; ++i) {
                double cm[3];
                populations::DrawGrainAxes(shapeClass, kind, axes, cm);
                expected += populations::GrainLine(shapeClass, cm[0] * 10.0L, cm[2] * 10.0L, cm[1] * 10.0L,
                                                   quartzInWater) + '\n';
            }
            const std::uint32_t seedAfter = rt::RandSeed();
            std::string actual;
            rt::SetRandSeed(77);
            populations::AppendGrainLines(actual, 3000, shapeClass, kind, axes, quartzInWater);
            // Equal generator state shows that AppendGrainLines used as many draws as the
            // one-by-one loop.
            EXPECT_EQ(rt::RandSeed(), seedAfter);
            EXPECT_TRUE(actual == expected) << actual.size() << " vs " << expected.size();
        }
    }
}

}  // namespace
