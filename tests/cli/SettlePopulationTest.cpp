// settle population without the window: the window's refusals, the seed,
// and the same particles in both formats.
#include <gtest/gtest.h>

#include <map>

#include "SettleRun.h"
#include "grains/Water.h"
#include "populationlines/ColumnNames.h"
#include "populationlines/Draws.h"
#include "populationlines/NonSphericalPopulation.h"
#include "populationlines/ListLines.h"
#include "populationlines/SpherePopulation.h"
#include "runtime/Random.h"

namespace {

using cli_test::Cells;
using cli_test::Lines;
using cli_test::Settle;

// Builds the argument list for a population run in diameters mode with seed 7, then appends the
// case's own options after those five, so Population({"--count", "5"}) gives seven arguments in
// that order.
std::vector<std::string> Population(std::vector<std::string> more)
{
    std::vector<std::string> args{"population", "--mode", "diameters", "--seed", "7"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Each case passes options the population code refuses; the test requires status 1, nothing on
// standard output, and standard error of exactly one line, so any extra line or prefix fails it.
TEST(SettlePopulation, RefusesWhatTheWindowRefusesWithItsMessage)
{
    const struct {
        std::vector<std::string> args;
        // Only the text after "settle: ", without the newline; the loop adds both before
        // comparing.
        const char* message;
    } cases[] = {
        {{"--distribution", "uniform", "--min", "1", "--max", "1", "--count", "5"}, "Minimum > Maximum!!!"},
        {{"--distribution", "normal", "--min", "2", "--max", "1", "--count", "5"}, "Minimum > Maximum!!!"},
        {{"--distribution", "exponential", "--min", "0.2", "--mean", "0.1", "--count", "5"}, "Minimum > MeanX!!!"},
        {{"--distribution", "weibull", "--min", "0.1", "--scale", "0.2", "--shape", "1", "--count", "5"},
         "Shape parameter must be greater than 1 otherwise the distribution is exponential!"},
        {{"--distribution", "uniform", "--min", "0.1", "--max", "0.5"}, "No particles count!"},
        {{"--distribution", "uniform", "--min", "0.1", "--max", "0.5", "--count", "0"}, "No particles count!"},
        {{"--distribution", "uniform", "--min", "0.1", "--max", "0.5", "--count", "-3"}, "No particles count!"},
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

// The empirical distribution reads its table from standard input; the position in each message is
// line then field, so "<stdin>:3:2" is the 'x' in the second field of the third line.
TEST(SettlePopulation, EmpiricalTableMustHoldRowsOfNumbers)
{
    const struct {
        std::string table;
        const char* message;
    } cases[] = {
        {"", "settle: No data!"},
        {"cumulative_probability,diameter_mm\n", "settle: No data!"},
        {"probability,diameter_mm\n0.5,1\n", "settle: <stdin>:1: no column 'cumulative_probability'"},
        {"cumulative_probability,diameter_mm\n0.5,1\n1,x\n", "settle: <stdin>:3:2: 'x' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        // The same options for every case: only the table on standard input differs, and no seed
        // is given.
        const auto run = Settle({"population", "--distribution", "empirical", "--count", "5"}, c.table);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string(c.message) + "\n");
    }
}

// A lower limit that draws grains the single-grain commands refuse is
// refused before any draw; a grain beyond the law in the tail of a normal
// distribution ends the run where it is drawn. Nothing is written.
TEST(SettlePopulation, ParticleTheLawCannotComputeEndsTheRunWithoutOutput)
{
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--mode", "velocities", "--distribution", "uniform", "--min", "-0.001", "--max", "1"},
         "Minimum settling velocity must be greater than 0!!!"},
        {{"--mode", "diameters", "--distribution", "normal", "--min", "1", "--max", "70"},
         "Particle diameter is out of range!!!"},
        {{"--mode", "diameters", "--distribution", "normal", "--min", "1", "--max", "70", "--format", "csv"},
         "Particle diameter is out of range!!!"},
    };
    // Twenty thousand draws with a fixed seed give the normal distribution between 1 and 70 enough
    // draws to reach a grain beyond the law; the empty standard output shows that nothing is
    // written before the refusal is known, in either format.
    for (const auto& c : cases) {
        std::vector<std::string> args{"population", "--count", "20000", "--seed", "20261212"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = Settle(args);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_EQ(run.err, std::string("settle: ") + c.message + "\n");
    }
}

// Seeds whose first refused sphere (the normal tail beyond the law, drawn as
// a diameter or as a velocity) falls on an edge of the blocks the particles
// are checked in: the first, the last of a block, the first of the next, the
// last of a run. The run up to it is written, the run with it refused.
TEST(SettlePopulation, FirstRefusedParticleOnTheEdgeOfABlock)
{
    // first is the zero-based index of the first refused particle for that seed: 511 and 512
    // straddle one block edge, and 1023 is the last particle of a run of 1024.
    const struct {
        const char* seed;
        int first;
    } cases[] = {{"223", 0}, {"544", 511}, {"2305", 512}, {"5772", 1023}};
    // The upper limit differs by mode: 70 for diameters, 1.65 for velocities.
    const struct {
        const char* mode;
        const char* max;
    } modes[] = {{"diameters", "70"}, {"velocities", "1.65"}};
    for (const auto& c : cases)
        for (const auto& m : modes)
            for (const char* format : {"dat", "csv"}) {
                SCOPED_TRACE(testing::Message() << c.seed << " " << m.mode << " " << format);
                // Every argument is fixed except the count, so the two runs below differ only in
                // how many particles they draw, and with one seed the shorter run draws the first
                // particles of the longer.
                const auto run = [&](int count) {
                    return Settle({"population", "--distribution", "normal", "--mode", m.mode, "--min", "1", "--max",
                                   m.max, "--seed", c.seed, "--format", format, "--count", std::to_string(count)});
                };
                const auto refused = run(c.first + 1);
                EXPECT_EQ(refused.status, 1);
                EXPECT_EQ(refused.out, "");
                // The expected message names the diameter in velocities mode as well.
                EXPECT_EQ(refused.err, "settle: Particle diameter is out of range!!!\n");
                // When the very first particle is refused, there is no shorter run that succeeds
                // to check.
                if (c.first == 0)
                    continue;
                const auto before = run(c.first);
                EXPECT_EQ(before.status, 0) << before.err;
                // One names line plus one line per particle: seed 2305 with first 512 runs with
                // count 512 and expects 513 lines.
                EXPECT_EQ(Lines(before.out).size(), static_cast<std::size_t>(c.first) + 1);
            }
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
    // A third run with the same arguments must print the same .dat text byte for byte.
    EXPECT_EQ(Settle(Population(uniform)).out, dat.out);  // the seed decides

    const auto datLines = Lines(dat.out);
    const auto csvLines = Lines(csv.out);
    // Fifty particles plus the names line.
    ASSERT_EQ(datLines.size(), 51u);
    ASSERT_EQ(csvLines.size(), 51u);
    // Lines splits at '\n' only, so each .dat line keeps the '\r' of its CR LF ending.
    EXPECT_EQ(datLines[0], "  Diam. (mm)       SetVel (m/s)          Mass (mg)\r");
    EXPECT_EQ(csvLines[0], "diameter_mm,velocity_m_s,mass_mg");
    for (std::size_t i = 1; i < datLines.size(); ++i) {
        const auto cells = Cells(csvLines[i]);
        // Each .dat row must equal ValuesLine of the CSV row's three cells read back as long
        // double, plus the CR, so both formats carry the same numbers.
        EXPECT_EQ(datLines[i], populations::ValuesLine({std::stold(cells[0]), std::stold(cells[1]),
                                                        std::stold(cells[2])}) + "\r")
            << i;
    }
    // With --no-names the output is the .dat text after its first line.
    auto noNames = Population(uniform);
    noNames.push_back("--no-names");
    EXPECT_EQ(Settle(noNames).out, dat.out.substr(dat.out.find('\n') + 1));
}

// Written in stretches, a long run draws what one run of the list code draws.
TEST(SettlePopulation, LongRunsDrawLikeOneRunOfTheWindowsListCode)
{
    // Seventy thousand particles, far more than a block of 512, so the program writes this run in
    // several stretches.
    const int count = 70000;
    const auto run = Settle({"population", "--mode", "velocities", "--distribution", "lognormal", "--min", "0.01",
                             "--max", "0.2", "--count", std::to_string(count), "--seed", "99", "--no-names"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Seeding the generator with 99 before calling the list code makes its draws follow the
    // program's --seed 99; it must come before AppendSphereLines.
    rt::SetRandSeed(99);
    // The first two values match the --min and --max options of the run above.
    const populations::DrawParameters parameters{0.01, 0.2, 0};
    std::string text;
    // The run passes no water or grain option, so these arguments must match what settle uses
    // without them for the two texts to agree.
    populations::AppendSphereLines(text, count, populations::SphereMode::DiametersFromVelocities,
                                   grains::WindowProperties(grains::WaterAt(20, 0), 2500), [&] {
                                       return populations::DrawValue(populations::DistributionKind::LogNormal,
                                                                     parameters);
                                   });
    // The list code ends lines with LF, the program's .dat with CR LF, so a '\r' goes before each
    // '\n', as WithCrLf does below.
    std::string expected;
    for (char c : text) {
        if (c == '\n')
            expected += '\r';
        expected += c;
    }
    EXPECT_EQ(run.out, expected);
}

// Puts a CR before every LF: "a\nb\n" becomes "a\r\nb\r\n"; text without LF is returned unchanged.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Ellipsoids of 0.1 to 0.15 mm by 0.07 to 0.1 by 0.05 to 0.08 lie inside
// their class's Reynolds range; each case breaks one check.
TEST(SettlePopulation, GrainChecksRefuseInTheWindowsOrderWithItsMessages)
{
    // The base options draw grains inside the class's Reynolds range, and each case overrides one
    // or two options to break exactly one check.
    const struct {
        std::vector<std::string> change;
        // The last case breaks both the count and the long axis but expects the count message, so
        // the count is checked first.
        const char* message;  // its beginning
    } cases[] = {
        {{"--long-max", "0.1"}, "Minimum long diameter > Maximum long diameter"},
        {{"--short-min", "0.09"}, "Minimum short diameter > Maximum short diameter"},
        {{"--inter-max", "0.05"}, "Minimum inter diameter > Maximum inter diameter"},
        {{"--long-min", "0.01"}, "Minimum Reynolds number is wrong (Re =  "},
        {{"--long-max", "0.5"}, "Maximum Reynolds number is wrong (Re =  "},
        {{"--count", "0", "--long-max", "0.1"}, "No particles count!"},
    };
    for (const auto& c : cases) {
        // A std::map keeps the options sorted by name, so the arguments go out in alphabetical
        // order of option, not in the order written here.
        std::map<std::string, std::string> options{{"--long-min", "0.1"},  {"--long-max", "0.15"},
                                                   {"--short-min", "0.05"}, {"--short-max", "0.08"},
                                                   {"--inter-min", "0.07"}, {"--inter-max", "0.1"},
                                                   {"--count", "10"}};
        // change holds name and value pairs, and each pair overwrites the base value of that
        // option.
        for (std::size_t i = 0; i < c.change.size(); i += 2)
            options[c.change[i]] = c.change[i + 1];
        std::vector<std::string> args{"population", "--shape-class", "0", "--distribution", "uniform", "--seed", "3"};
        for (const auto& [name, value] : options)
            args.insert(args.end(), {name, value});
        const auto run = Settle(args);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.out, "");
        // rfind with position 0 finds the text only at the start, so this checks that standard
        // error begins with the message; for the Reynolds cases a number follows it.
        EXPECT_EQ(run.err.rfind(std::string("settle: ") + c.message, 0), 0u) << run.err;
    }
}

// The .dat file of grains is the window's list code's text with its names
// line, and the CSV holds the same grains.
TEST(SettlePopulation, GrainFileIsTheWindowsListWithItsNamesLine)
{
    const struct {
        int shapeClass;
        std::vector<std::string> axes;
        // Each value is a tenth of the matching option: long 0.5 to 1 with shape 1.5 gives {0.05,
        // 0.1, 1.5}; the triples are long, short, inter, and class 5 leaves inter empty.
        populations::AxesParameters cm;
    } cases[] = {
        {8, {"--long-min", "0.5", "--long-max", "1", "--short-min", "0.2", "--short-max", "0.5", "--inter-min", "0.4",
             "--inter-max", "0.8", "--long-shape", "1.5", "--short-shape", "2", "--inter-shape", "3"},
         {{0.05, 0.1, 1.5}, {0.02, 0.05, 2}, {0.04, 0.08, 3}}},
        {5, {"--long-min", "1", "--long-max", "1.2", "--short-min", "0.1", "--short-max", "0.2", "--long-shape", "2",
             "--short-shape", "2"},
         {{0.1, 0.12, 2}, {0.01, 0.02, 2}, {}}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"population", "--shape-class", std::to_string(c.shapeClass), "--distribution",
                                      "weibull", "--count", "200", "--seed", "31"};
        args.insert(args.end(), c.axes.begin(), c.axes.end());
        const auto dat = Settle(args);
        ASSERT_EQ(dat.status, 0) << dat.err;
        // Reseeding with 31 before AppendGrainLines makes the list code draw what the program drew
        // with --seed 31.
        rt::SetRandSeed(31);
        const int columns = populations::ColumnCount(c.shapeClass);
        // The expected text starts with the names line and its LF; the grain lines are appended
        // after it, and all line ends become CR LF in the comparison.
        std::string expected = populations::NamesLine(populations::GrainColumnNames(c.shapeClass), columns) + '\n';
        populations::AppendGrainLines(expected, 200, c.shapeClass, populations::DistributionKind::Weibull, c.cm,
                                      grains::WindowProperties(grains::WaterAt(20, 0), 2500));
        EXPECT_EQ(dat.out, WithCrLf(expected)) << c.shapeClass;

        args.insert(args.end(), {"--format", "csv"});
        const auto csv = Settle(args);
        ASSERT_EQ(csv.status, 0) << csv.err;
        const auto datLines = Lines(dat.out);
        const auto csvLines = Lines(csv.out);
        ASSERT_EQ(csvLines.size(), datLines.size());
        // Five columns mean the class has an inter axis; four mean it has none.
        EXPECT_EQ(csvLines[0], columns == 5 ? "long_mm,inter_mm,short_mm,velocity_m_s,mass_mg"
                                            : "long_mm,short_mm,velocity_m_s,mass_mg");
        for (std::size_t i = 1; i < csvLines.size(); ++i) {
            const auto cells = Cells(csvLines[i]);
            // Each CSV row must hold as many cells as the class has columns before they are
            // reordered.
            ASSERT_EQ(static_cast<int>(cells.size()), columns);
            // CSV has the axes long to short, the window's list short to long.
            const std::string line =
                columns == 5 ? populations::ValuesLine({std::stold(cells[2]), std::stold(cells[1]), std::stold(cells[0]),
                                                        std::stold(cells[3]), std::stold(cells[4])})
                             : populations::ValuesLine({std::stold(cells[1]), std::stold(cells[0]), std::stold(cells[2]),
                                                        std::stold(cells[3])});
            // The rebuilt line plus '\r' must equal the .dat line: for five columns the CSV's
            // long, inter, short become short, inter, long, followed by velocity and mass.
            EXPECT_EQ(datLines[i], line + "\r") << c.shapeClass << " " << i;
        }
    }
}

}  // namespace
