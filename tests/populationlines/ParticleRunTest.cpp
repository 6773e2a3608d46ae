// A run of many particles made on all cores against the same run made one
// particle after another: the same text, error and generator state.
#include <gtest/gtest.h>

#include <string>

#include "populationlines/ParticleRun.h"
#include "runtime/Errors.h"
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

}  // namespace
