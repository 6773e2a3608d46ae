// A run of many particles made on all cores against the same run made one
// particle after another: the same text, error and generator state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "populationlines/ParticleRun.h"
#include "runtime/Errors.h"
#include "runtime/FloatCheck.h"
#include "runtime/Random.h"

namespace {

struct Outcome {
    std::string text;
    std::string error;
    std::uint32_t seedAfter = 0;
};

// Particles draw a value from the generator; drawing fails on a value below
// drawLimit, a line fails on a value below lineLimit (both rare).
struct TestRun {
    int count;
    double drawLimit;
    double lineLimit;

    populations::ParticleRunSteps Steps() const
    {
        populations::ParticleRunSteps steps;
        steps.valuesPerParticle = 2;
        steps.draw = [this](double* values) {
            values[0] = rt::Random();
            values[1] = rt::Random();
            if (values[0] < drawLimit)
                throw rt::Error("draw failed");
        };
        steps.line = [this](const double* values, std::string& text) {
            if (values[1] < lineLimit)
                throw rt::Error("line failed at " + std::to_string(values[1]));
            text += std::to_string(values[0]) + ' ' + std::to_string(values[1]) + '\n';
        };
        return steps;
    }

    Outcome OneByOne() const
    {
        const populations::ParticleRunSteps steps = Steps();
        Outcome outcome;
        rt::SetRandSeed(2026);
        try {
            double values[2];
            for (int i = 0; i < count; ++i) {
                steps.draw(values);
                steps.line(values, outcome.text);
            }
        } catch (const rt::Error& error) {
            outcome.error = error.what();
        }
        outcome.seedAfter = rt::RandSeed();
        return outcome;
    }

    Outcome AllCores() const
    {
        Outcome outcome;
        rt::SetRandSeed(2026);
        try {
            populations::AppendParticleLines(outcome.text, count, Steps());
        } catch (const rt::Error& error) {
            outcome.error = error.what();
        }
        outcome.seedAfter = rt::RandSeed();
        return outcome;
    }
};

TEST(AppendParticleLines, SameTextErrorAndGeneratorStateAsOneByOne)
{
    const TestRun runs[] = {
        {0, 0, 0},             {1, 0, 0},         {5000, 0, 0},         {100000, 0, 0},
        {100000, 0, 2e-5},     // a line fails somewhere in the middle
        {100000, 2e-5, 0},     // a draw fails
        {100000, 3e-5, 3e-5},  // whichever comes first
        {100000, 0, 0.9999},   // the first line fails
    };
    for (const TestRun& run : runs) {
        SCOPED_TRACE(testing::Message() << run.count << " " << run.drawLimit << " " << run.lineLimit);
        const Outcome expected = run.OneByOne();
        const Outcome actual = run.AllCores();
        EXPECT_EQ(actual.error, expected.error);
        EXPECT_EQ(actual.seedAfter, expected.seedAfter);
        EXPECT_TRUE(actual.text == expected.text) << actual.text.size() << " vs " << expected.text.size();
    }
}

TEST(AppendParticleLines, ProgressCanStopTheRun)
{
    const TestRun run{100000, 0, 0};
    int calls = 0;
    std::string text = "before\n";
    EXPECT_THROW(populations::AppendParticleLines(text, run.count, run.Steps(),
                                                  [&](int done, int count) {
                                                      EXPECT_EQ(count, 100000);
                                                      EXPECT_LE(done, count);
                                                      return ++calls < 10;
                                                  }),
                 populations::RunCancelled);
    EXPECT_EQ(calls, 10);
}

// Particle i's value is i. The checked line fails on errorAt; the fast line
// writes a wrong line there and on flagAt and raises a flag instead (as the
// unchecked physics does); the check refuses checkAt, and the fast check,
// when asked for, raises a flag there instead.
struct FastRun {
    int count;
    std::set<int> flagAt;
    std::set<int> errorAt;
    std::set<int> checkAt;
    bool fastCheck = false;

    populations::ParticleRunSteps Steps(int& next, bool fast) const
    {
        populations::ParticleRunSteps steps;
        steps.draw = [&next](double* values) { values[0] = next++; };
        steps.check = [this](const double* values) {
            if (checkAt.count(static_cast<int>(values[0])))
                throw rt::Error("refused " + std::to_string(values[0]));
        };
        steps.line = [this](const double* values, std::string& text) {
            rt::FloatCheck guard;
            if (errorAt.count(static_cast<int>(values[0])))
                throw rt::MathError("failed " + std::to_string(values[0]));
            text += std::to_string(values[0]) + '\n';
            guard.check();
        };
        if (fast && fastCheck)
            steps.fastCheck = [this](const double* values) {
                if (checkAt.count(static_cast<int>(values[0]))) {
                    volatile double zero = 0;
                    volatile double flagged = 1 / zero;
                    static_cast<void>(flagged);
                }
            };
        if (fast)
            steps.fastLine = [this](const double* values, std::string& text) {
                const int i = static_cast<int>(values[0]);
                if (flagAt.count(i) || errorAt.count(i)) {
                    volatile double zero = 0;
                    text += std::to_string(1 / zero) + '\n';
                    return;
                }
                text += std::to_string(values[0]) + '\n';
            };
        return steps;
    }

    Outcome Run(bool fast) const
    {
        Outcome outcome;
        int next = 0;
        try {
            populations::AppendParticleLines(outcome.text, count, Steps(next, fast));
        } catch (const rt::Error& error) {
            outcome.error = error.what();
        }
        return outcome;
    }
};

TEST(AppendParticleLines, FastLinesGiveTheCheckedTextAndFirstError)
{
    const FastRun runs[] = {
        {3000, {}, {}, {}},
        {3000, {0, 511, 512, 1023, 2999}, {}, {}},     // flags only: every line as checked
        {3000, {}, {0}, {}},                           // the first particle fails
        {3000, {}, {511}, {}},                         // the last of a block
        {3000, {}, {512}, {}},                         // the first of the next block
        {3000, {}, {2999}, {}},                        // the last particle
        {3000, {700}, {900, 901}, {}},                 // a flag before the error in its block
        {3000, {}, {600}, {601}},                      // the line's error before the next check's
        {3000, {}, {601}, {600}},                      // the check's error first
        {100000, {5, 40000}, {77777}, {}},             // across slices on several cores
        {100000, {}, {99999}, {50000}},
        {3000, {}, {}, {0}, true},                     // the fast check flags, the check refuses
        {3000, {}, {}, {511}, true},
        {3000, {}, {}, {512}, true},
        {3000, {}, {}, {2999}, true},
        {3000, {}, {601}, {600}, true},
        {3000, {}, {600}, {601}, true},
        {100000, {5}, {}, {77777}, true},
    };
    for (const FastRun& run : runs) {
        SCOPED_TRACE(testing::Message() << run.count << " flags " << run.flagAt.size() << " errors "
                                        << (run.errorAt.empty() ? -1 : *run.errorAt.begin()) << " checks "
                                        << (run.checkAt.empty() ? -1 : *run.checkAt.begin()) << " fast check "
                                        << run.fastCheck);
        const Outcome expected = run.Run(false);
        const Outcome actual = run.Run(true);
        EXPECT_EQ(actual.error, expected.error);
        EXPECT_TRUE(actual.text == expected.text) << actual.text.size() << " vs " << expected.text.size();
    }
}

// Particle i draws the generator's i-th value. The checked draw fails on the
// particles in errorAt; the fast draw gives a wrong value there and on flagAt
// and raises a flag instead, and fails with an error of its own on throwAt.
// The progress callback, when asked for, raises a flag or clears them all.
struct FastDrawRun {
    enum class Progress { None, RaisesAFlag, ClearsTheFlags };
    int count;
    std::set<int> flagAt;
    std::set<int> errorAt;
    std::set<int> throwAt;
    Progress progress = Progress::None;

    static constexpr std::uint32_t kSeed = 2026;

    // The generator's values of the particles in positions.
    static std::set<double> ValuesAt(const std::set<int>& positions, int count)
    {
        std::set<double> values;
        rt::SetRandSeed(kSeed);
        for (int i = 0; i < count; ++i) {
            const double U = rt::Random();
            if (positions.count(i))
                values.insert(U);
        }
        return values;
    }

    Outcome Run(bool fast) const
    {
        const std::set<double> flagged = ValuesAt(flagAt, count);
        const std::set<double> failing = ValuesAt(errorAt, count);
        const std::set<double> throwing = ValuesAt(throwAt, count);
        populations::ParticleRunSteps steps;
        steps.draw = [&](double* values) {
            values[0] = rt::Random();
            if (failing.count(values[0]))
                throw rt::MathError("failed at " + std::to_string(values[0]));
        };
        if (fast)
            steps.fastDraw = [&](double* values) {
                values[0] = rt::Random();
                if (throwing.count(values[0]))
                    throw rt::Error("not the checked error");
                if (flagged.count(values[0]) || failing.count(values[0])) {
                    volatile double zero = 0;
                    values[0] = 1 / zero;
                }
            };
        steps.line = [](const double* values, std::string& text) { text += std::to_string(values[0]) + '\n'; };
        const populations::RunProgress callback = [this](int, int) {
            volatile double zero = 0;
            if (progress == Progress::RaisesAFlag)
                zero = 1 / zero;
            else
                std::feclearexcept(FE_ALL_EXCEPT);
            return true;
        };
        Outcome outcome;
        rt::SetRandSeed(kSeed);
        try {
            populations::AppendParticleLines(outcome.text, count, steps,
                                             progress == Progress::None ? populations::RunProgress() : callback);
        } catch (const rt::Error& error) {
            outcome.error = error.what();
        }
        outcome.seedAfter = rt::RandSeed();
        return outcome;
    }
};

TEST(AppendParticleLines, FastDrawsGiveTheCheckedValuesAndFirstError)
{
    using Progress = FastDrawRun::Progress;
    const FastDrawRun runs[] = {
        {3000, {}, {}, {}},
        {3000, {0, 511, 512, 1023, 2999}, {}, {}},  // flags only: every value as checked
        {3000, {}, {0}, {}},                        // the first particle fails
        {3000, {}, {511}, {}},                      // the last of a block
        {3000, {}, {512}, {}},                      // the first of the next block
        {3000, {}, {2999}, {}},                     // the last particle
        {3000, {700}, {900, 901}, {}},              // a flag before the error in its block
        {3000, {}, {}, {5, 1500}},                  // the fast draw's own errors
        {3000, {}, {1600}, {1550}},
        {100000, {5, 40000}, {77777}, {}},          // across stretches
        {3000, {17}, {}, {}, Progress::ClearsTheFlags},  // a flag before a look at the progress
        {3000, {}, {511}, {}, Progress::ClearsTheFlags},
        {3000, {33}, {1200}, {}, Progress::RaisesAFlag},
    };
    for (const FastDrawRun& run : runs) {
        SCOPED_TRACE(testing::Message() << run.count << " flags " << run.flagAt.size() << " errors "
                                        << (run.errorAt.empty() ? -1 : *run.errorAt.begin()) << " progress "
                                        << static_cast<int>(run.progress));
        const Outcome expected = run.Run(false);
        const Outcome actual = run.Run(true);
        EXPECT_EQ(actual.error, expected.error);
        EXPECT_EQ(actual.seedAfter, expected.seedAfter);
        EXPECT_TRUE(actual.text == expected.text) << actual.text.size() << " vs " << expected.text.size();
        if (!run.errorAt.empty()) {
            EXPECT_EQ(std::count(actual.text.begin(), actual.text.end(), '\n'), *run.errorAt.begin());
        }
    }
}

}  // namespace
