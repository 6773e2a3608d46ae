// Grains and water no equation gives are refused by every subcommand with
// the window's style of message; water outside the range its equations were
// fitted for is computed and flagged.
#include <gtest/gtest.h>

#include "SettleRun.h"

namespace {

using cli_test::Cells;
using cli_test::Lines;
using cli_test::Settle;

TEST(SettleChecks, GrainsNoneCanBeAreRefusedAtTheirColumn)
{
    const struct {
        const char* command;
        std::string input;
        std::string message;
    } cases[] = {
        {"velocity", "diameter_mm\n-0.5\n", "<stdin>:2:1: Particle diameter must be greater than 0!!!"},
        {"velocity", "diameter_mm\n-80\n", "<stdin>:2:1: Particle diameter must be greater than 0!!!"},
        {"velocity", "diameter_mm\n0\n", "<stdin>:2:1: Particle diameter must be greater than 0!!!"},
        {"velocity", "diameter_mm\n-1e308\n", "<stdin>:2:1: Particle diameter must be greater than 0!!!"},
        {"velocity", "diameter_mm\n1e308\n", "<stdin>:2:1: Particle diameter is out of range!!!"},
        {"diameter", "velocity_m_s\n-0.1\n", "<stdin>:2:1: Settling velocity must be greater than 0!!!"},
        {"diameter", "velocity_m_s\n0\n", "<stdin>:2:1: Settling velocity must be greater than 0!!!"},
        {"shape", "shape_class,long_mm,inter_mm,short_mm\n1,2,0,-1\n",
         "<stdin>:2:4: Short axis must be greater than 0!!!"},
        {"shape", "shape_class,long_mm,inter_mm,short_mm\n0,1,2,0.5\n", "<stdin>:2:3: Inter axis > Long axis!!!"},
        {"shape", "shape_class,long_mm,inter_mm,short_mm\n0,2,1,1.5\n", "<stdin>:2:4: Short axis > Inter axis!!!"},
        {"shape", "shape_class,long_mm,inter_mm,short_mm\n8,5,5,5\n",
         "<stdin>:2:1: Natural grain out of range: its shape factor lies outside 0.813 to 1!!!"},
        {"water", "temperature_C,salinity_g_kg\n-41,0\n", "<stdin>:2:1: Water viscosity must be greater than 0!!!"},
        {"velocity", "diameter_mm,temperature_C\n1,-41\n", "<stdin>:2:2: Water viscosity must be greater than 0!!!"},
        {"shape", "shape_class,long_mm,short_mm,temperature_C\n1,2,1,-41\n",
         "<stdin>:2:4: Water viscosity must be greater than 0!!!"},
    };
    for (const auto& c : cases) {
        const auto run = Settle({c.command}, c.input);
        EXPECT_EQ(run.status, 1) << c.input;
        // Only the header may be written: a refused row never reaches the output.
        EXPECT_LE(Lines(run.out).size(), 1u) << c.input;  // the header at most: no row
        EXPECT_EQ(run.err, "settle: " + c.message + "\n") << c.input;
    }
}

// Natural grains settle downwards wherever they are computed; none beyond
// the law is ever reported in range.
TEST(SettleChecks, NaturalGrainsAreInRangeOnlyWhereTheirLawHolds)
{
    // With --on-error mark, the run goes on past the refused second row and exits 0. The output
    // holds the header and both rows.
    const auto run = Settle({"shape", "--on-error", "mark"}, "shape_class,long_mm,inter_mm,short_mm\n8,2,1.5,1\n8,5,5,5\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    const auto sound = Cells(lines[1]);
    // Indexes 7 and 8 are the velocity and reynolds_in_range columns of shape's output.
    EXPECT_GT(std::stod(sound.at(7)), 0);  // velocity_m_s
    EXPECT_EQ(sound.at(8), "1");           // reynolds_in_range
    const auto refused = Cells(lines[2]);
    // The refused row leaves its result cells empty and ends with its message.
    EXPECT_EQ(refused.at(8), "");
    EXPECT_EQ(refused.back(), "Natural grain out of range: its shape factor lies outside 0.813 to 1!!!");
}

// The last column, water_in_range, is 1 inside the fitted range and 0 outside it, yet the row is
// still computed and the exit status is 0. A salinity of 42 gives 1 while 45 gives 0, so, per the
// warning text below (salinity 0 to 42), the top of the range counts as inside.
TEST(SettleChecks, WaterOutsideTheFittedRangeIsComputedAndFlagged)
{
    const struct {
        const char* command;
        std::string input;
        const char* flag;
    } cases[] = {
        {"water", "temperature_C,salinity_g_kg\n20,35\n", "1"},
        {"water", "temperature_C,salinity_g_kg\n100,0\n", "0"},
        {"water", "temperature_C,salinity_g_kg\n-1.5,35\n", "0"},
        {"water", "temperature_C,salinity_g_kg\n10,45\n", "0"},
        {"velocity", "diameter_mm,temperature_C\n1,60\n", "0"},
        {"diameter", "velocity_m_s,salinity_g_kg\n0.1,42\n", "1"},
        {"shape", "shape_class,long_mm,short_mm,temperature_C\n1,2,1,45\n", "0"},
    };
    for (const auto& c : cases) {
        const auto run = Settle({c.command}, c.input);
        ASSERT_EQ(run.status, 0) << c.input << run.err;
        const auto lines = Lines(run.out);
        EXPECT_EQ(Cells(lines.at(0)).back(), "water_in_range");
        EXPECT_EQ(Cells(lines.at(1)).back(), c.flag) << c.input;
    }
}

// Parameters that would draw grains the single-grain commands refuse are
// refused before any draw, with the same messages as the Python module.
TEST(SettleChecks, PopulationsRefuseParametersThatDrawRefusedGrains)
{
    // Each case lists the arguments added after the common ones, and the table fed on stdin, which
    // is empty except for the empirical case.
    const struct {
        std::vector<std::string> args;
        std::string table;
        const char* message;
    } cases[] = {
        {{"--mode", "diameters", "--distribution", "uniform", "--min", "1", "--max", "500"}, "",
         "Maximum particle diameter is out of range!!!"},
        {{"--mode", "diameters", "--distribution", "uniform", "--min", "0", "--max", "1"}, "",
         "Minimum particle diameter must be greater than 0!!!"},
        {{"--mode", "diameters", "--distribution", "uniform", "--min", "-1", "--max", "1"}, "",
         "Minimum particle diameter must be greater than 0!!!"},
        {{"--shape-class", "1", "--distribution", "uniform", "--long-min", "0.1", "--long-max", "0.2", "--short-min",
          "0.15", "--short-max", "0.3"},
         "", "Maximum short diameter > Minimum long diameter"},
        {{"--shape-class", "8", "--distribution", "uniform", "--long-min", "1", "--long-max", "5", "--short-min", "1",
          "--short-max", "4", "--inter-min", "1", "--inter-max", "4"},
         "", "Maximum grain: Natural grain out of range: its shape factor lies outside 0.813 to 1!!!"},
        {{"--distribution", "empirical"}, "cumulative_probability,diameter_mm\n0,0.1\n1.5,0.5\n",
         "The cumulative frequencies of the empirical table must lie from 0 to 1."},
        {{"--mode", "diameters", "--distribution", "uniform", "--min", "0.1", "--max", "1", "--temperature", "-41"},
         "", "Water viscosity must be greater than 0!!!"},
        // A Weibull scale of 0 draws the location every time, a negative one
        // below it; a grain's shape of 0 would divide by 0.
        {{"--mode", "diameters", "--distribution", "weibull", "--min", "0.1", "--scale", "0", "--shape", "2"}, "",
         "Scale parameter must be greater than 0!!!"},
        {{"--mode", "diameters", "--distribution", "weibull", "--min", "0.5", "--scale", "-0.05", "--shape", "2"}, "",
         "Scale parameter must be greater than 0!!!"},
        {{"--shape-class", "1", "--distribution", "weibull", "--long-min", "0.1", "--long-max", "0.2", "--long-shape",
          "0", "--short-min", "0.02", "--short-max", "0.03", "--short-shape", "2"},
         "", "Shape of the long diameter must be greater than 0!!!"},
    };
    for (const auto& c : cases) {
        // A fixed count and seed make each run draw the same grains.
        std::vector<std::string> args{"population", "--count", "100", "--seed", "3"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = Settle(args, c.table);
        EXPECT_EQ(run.status, 1) << c.message;
        // Nothing is written to stdout, so each refusal comes before any grain is drawn.
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_EQ(run.err, std::string("settle: ") + c.message + "\n");
    }
}

TEST(SettleChecks, PopulationInWaterOutsideTheFittedRangeWarns)
{
    // The arguments end with --temperature, and each run appends its own value.
    const std::vector<std::string> args{"population", "--count", "3",   "--seed", "3",   "--mode",       "diameters",
                                        "--distribution", "uniform", "--min", "0.1", "--max", "1", "--temperature"};
    auto warm = args;
    warm.push_back("60");
    const auto run = Settle(warm);
    EXPECT_EQ(run.status, 0);
    // A warm population still succeeds with exit 0. The out-of-range water is reported once on
    // stderr as a warning, while 20 degrees gives no warning at all.
    EXPECT_EQ(run.err, "settle: warning: the water lies outside the range its equations were fitted for (0 to 40 "
                       "degrees Celsius, salinity 0 to 42 g/kg)\n");
    auto usual = args;
    usual.push_back("20");
    EXPECT_EQ(Settle(usual).err, "");
}

}  // namespace
