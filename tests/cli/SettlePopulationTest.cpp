// settle population without the window: the window's refusals, the seed,
// and the same particles in both formats.
#include <gtest/gtest.h>

#include "SettleRun.h"
#include "grains/Water.h"
#include "populations/Draws.h"
#include "populations/ListLines.h"
#include "populations/SpherePopulation.h"
#include "runtime/Random.h"

namespace {

using cli_test::Cells;
using cli_test::Lines;
using cli_test::Settle;

std::vector<std::string> Population(std::vector<std::string> more)
{
    std::vector<std::string> args{"population", "--mode", "diameters", "--seed", "7"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(SettlePopulation, RefusesWhatTheWindowRefusesWithItsMessage)
{
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--distribution", "uniform", "--min", "1", "--max", "1", "--count", "5"}, "Minimum > Maximum!!!"},
        {{"--distribution", "normal", "--min", "2", "--max", "1", "--count", "5"}, "Minimum > Maximum!!!"},
        {{"--distribution", "exponential", "--min", "0.2", "--mean", "0.1", "--count", "5"}, "Minimum > MeanX!!!"},
        {{"--distribution", "weibull", "--min", "0.1", "--scale", "0.2", "--shape", "1", "--count", "5"},
         "Shape parameter must be greater than 1 otherwise the distribution is exponential!"},
        {{"--distribution", "uniform", "--min", "0.1", "--max", "0.5"}, "No particles count!"},
        {{"--distribution", "uniform", "--min", "0.1", "--max", "0.5", "--count", "0"}, "No particles count!"},
        {{"--distribution", "uniform", "--min", "0.1", "--max", "0.5", "--count", "1e3"},
         "''1e3'' is not a valid integer value"},
        {{"--distribution", "uniform", "--min", "0.1", "--max", "0.5", "--count", "5", "--salinity", "-1"},
         "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        const auto run = Settle(Population(c.args));
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("settle: ") + c.message + "\n");
    }
}

// A negative velocity drawn has no diameter: the run ends and nothing is written.
TEST(SettlePopulation, ParticleTheLawCannotComputeEndsTheRunWithoutOutput)
{
    const auto run = Settle({"population", "--mode", "velocities", "--distribution", "uniform", "--min", "-0.001",
                             "--max", "1", "--count", "20000", "--seed", "20261212"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "settle: Invalid floating point operation\n");
}

TEST(SettlePopulation, DatAndCsvHoldTheSameParticlesForTheSameSeed)
{
    const std::vector<std::string> uniform{"--distribution", "uniform", "--min", "0.1", "--max", "0.5", "--count", "50"};
    const auto dat = Settle(Population(uniform));
    auto csvArgs = Population(uniform);
    csvArgs.insert(csvArgs.end(), {"--format", "csv"});
    const auto csv = Settle(csvArgs);
    ASSERT_EQ(dat.status, 0) << dat.err;
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(Settle(Population(uniform)).out, dat.out);  // the seed decides

    const auto datLines = Lines(dat.out);
    const auto csvLines = Lines(csv.out);
    ASSERT_EQ(datLines.size(), 51u);
    ASSERT_EQ(csvLines.size(), 51u);
    EXPECT_EQ(datLines[0], "  Diam. (mm)       SetVel (m/s)          Mass (mg)\r");
    EXPECT_EQ(csvLines[0], "diameter_mm,velocity_m_s,mass_mg");
    for (std::size_t i = 1; i < datLines.size(); ++i) {
        const auto cells = Cells(csvLines[i]);
        EXPECT_EQ(datLines[i], populations::ValuesLine({std::stold(cells[0]), std::stold(cells[1]),
                                                        std::stold(cells[2])}) + "\r")
            << i;
    }
    auto noNames = Population(uniform);
    noNames.push_back("--no-names");
    EXPECT_EQ(Settle(noNames).out, dat.out.substr(dat.out.find('\n') + 1));
}

// Written in stretches, a long run draws what one run of the list code draws.
TEST(SettlePopulation, LongRunsDrawLikeOneRunOfTheWindowsListCode)
{
    const int count = 70000;
    const auto run = Settle({"population", "--mode", "velocities", "--distribution", "lognormal", "--min", "0.01",
                             "--max", "0.2", "--count", std::to_string(count), "--seed", "99", "--no-names"});
    ASSERT_EQ(run.status, 0) << run.err;
    rt::SetRandSeed(99);
    const populations::DrawParameters parameters{0.01, 0.2, 0};
    std::string text;
    populations::AppendSphereLines(text, count, populations::SphereMode::DiametersFromVelocities,
                                   grains::WindowProperties(grains::WaterAt(20, 0), 2500), [&] {
                                       return populations::DrawValue(populations::DistributionKind::LogNormal,
                                                                     parameters);
                                   });
    std::string expected;
    for (char c : text) {
        if (c == '\n')
            expected += '\r';
        expected += c;
    }
    EXPECT_EQ(run.out, expected);
}

}  // namespace
