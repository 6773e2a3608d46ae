// The table subcommands: the numbers of the physics and the window's
// messages, row by row, and what the CSV reader and writer must bear.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "SettleRun.h"
#include "grains/Shapes.h"
#include "grains/Spheres.h"
#include "grains/Water.h"

namespace {

using cli_test::Cells;
using cli_test::Lines;
using cli_test::Settle;

// The water and grain density a run uses when neither options nor columns give them: water at 20
// and 0 as the window rounds it, with grains of 2500. Results built from it must therefore match
// runs given no water options.
populations::ParticleProperties StartUp() { return grains::WindowProperties(grains::WaterAt(20, 0), 2500); }

// Full precision: each cell reads back to the 8-byte real of the result.
TEST(SettleTable, ResultsReadBackToTheGrainLayersNumbers)
{
    // Each expected value comes from the grain layer with the same input as the command's one row;
    // here that is a fall diameter of 1 mm.
    const auto sphere = *grains::SphereOfFallDiameter(1, StartUp()).value;
    // A settling velocity of 0.1 m/s, as in the diameter command's row.
    const auto settling = *grains::SphereOfVelocity(0.1L, StartUp()).value;
    // Shape class 5 with long axis 2 and short axis 1, the values of the shape row;
    // ReynoldsInRange turns into the 1 or 0 that the output writes.
    const auto shape = *grains::ShapeOf(5, 2, 0, 1, StartUp()).value;
    // The water command's row of 12.5 and 30, taken as temperature and salinity.
    const auto water = grains::WaterAt(12.5L, 30);
    // Each expected list holds the result columns in output order and ends with the 1 of
    // water_in_range.
    const struct {
        const char* command;
        std::string input;
        std::vector<long double> expected;
    } cases[] = {
        {"velocity", "diameter_mm\n1\n",
         {sphere.VelocityMs, sphere.SieveDiameterMm, sphere.VolumeMm3, sphere.MassMg, 1}},
        {"diameter", "velocity_m_s\n0.1\n",
         {settling.FallDiameterMm, settling.SieveDiameterMm, settling.VolumeMm3, settling.MassMg, 1}},
        {"shape", "shape_class,long_mm,short_mm\n5,2,1\n",
         {shape.VolumeMm3, shape.MassMg, shape.Reynolds, shape.VelocityMs, shape.ReynoldsInRange ? 1.0L : 0.0L, 1}},
        {"water", "temperature_C,salinity_g_kg\n12.5,30\n", {water.DensityKgM3, water.ViscosityKgMs, 1}},
    };
    for (const auto& c : cases) {
        const auto run = Settle({c.command}, c.input);
        // The error stream is printed on failure, since a non-zero status means the row was
        // refused.
        ASSERT_EQ(run.status, 0) << c.command << run.err;
        EXPECT_EQ(run.err, "");
        const auto lines = Lines(run.out);
        // One header line and one result row.
        ASSERT_EQ(lines.size(), 2u) << c.command;
        const auto cells = Cells(lines[1]);
        // Result cells follow the input cells, so the first result sits after as many cells as the
        // row had inputs. For velocity the row has 6 cells and 5 expected values, so results start
        // at cell 1. Cells splits on bare commas, which is enough here because no cell is quoted.
        const std::size_t inputs = cells.size() - c.expected.size();
        // Each cell is compared to the expected value as a double for equality, so the default
        // output must carry enough digits to read back to the same double.
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(std::stod(cells[inputs + i]), static_cast<double>(c.expected[i])) << c.command << " " << i;
    }
}

TEST(SettleTable, HeaderKeepsTheInputColumnsAndNamesTheResultsWithUnits)
{
    const struct {
        const char* command;
        const char* input;
        const char* header;
    } cases[] = {
        {"velocity", "id,diameter_mm\n",
         "id,diameter_mm,velocity_m_s,sieve_diameter_mm,volume_mm3,mass_mg,water_in_range"},
        {"diameter", "velocity_m_s\n", "velocity_m_s,diameter_mm,sieve_diameter_mm,volume_mm3,mass_mg,water_in_range"},
        {"shape", "shape_class,long_mm,short_mm\n",
         "shape_class,long_mm,short_mm,volume_mm3,mass_mg,reynolds,velocity_m_s,reynolds_in_range,water_in_range"},
        {"water", "temperature_C,salinity_g_kg\n",
         "temperature_C,salinity_g_kg,density_kg_m3,viscosity_kg_m_s,water_in_range"},
    };
    // Each command gets only a header line and no rows.
    for (const auto& c : cases) {
        // A header alone is a table without rows.
        const auto run = Settle({c.command}, c.input);
        EXPECT_EQ(run.status, 0) << c.command;
        // The result columns go after every input column, including one the command does not use
        // such as id, and water_in_range comes last.
        EXPECT_EQ(run.out, std::string(c.header) + "\n");
    }
}

// Each refused row stops the run with the window's message and its place;
// a problem with the header writes nothing.
TEST(SettleTable, RefusedRowsStopWithTheWindowsMessageAndPlace)
{
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string message;
    } cases[] = {
        {{"velocity"}, "", "settle: <stdin>: empty input: no header row"},
        {{"velocity"}, "size\n1\n", "settle: <stdin>:1: no column 'diameter_mm'"},
        {{"water", "--salinity", "0"}, "t\n1\n", "settle: <stdin>:1: no column 'temperature_C' and no option '--temperature'"},
        {{"velocity"}, "id,diameter_mm\na,1\nb,abc\n", "settle: <stdin>:3:2: 'abc' is not a valid floating point value"},
        {{"velocity"}, "diameter_mm\nNaN\n", "settle: <stdin>:2:1: 'NaN' is not a valid floating point value"},
        {{"velocity"}, "diameter_mm\nINF\n", "settle: <stdin>:2:1: 'INF' is not a valid floating point value"},
        {{"velocity"}, "diameter_mm\n\"\"\n", "settle: <stdin>:2:1: '' is not a valid floating point value"},
        {{"velocity"}, "diameter_mm\n1\n80\n", "settle: <stdin>:3:1: Particle diameter is out of range!!!"},
        {{"diameter"}, "velocity_m_s\n2\n", "settle: <stdin>:2:1: Particle diameter is out of range!!!"},
        {{"velocity"}, "diameter_mm,salinity_g_kg\n1,-1\n", "settle: <stdin>:2:2: Invalid floating point operation"},
        {{"shape"}, "shape_class,long_mm,short_mm\n1,1,2\n", "settle: <stdin>:2:3: Short axis > Long axis!!!"},
        {{"shape"}, "shape_class,long_mm,short_mm\n9,1,1\n", "settle: <stdin>:2:1: Range check error"},
        {{"shape"}, "shape_class,long_mm,short_mm\n1.5,1,1\n", "settle: <stdin>:2:1: '1.5' is not a valid integer"},
        {{"velocity"}, "diameter_mm\n\"1\n", "settle: <stdin>:2: quoted field not closed (opened on line 2)"},
        {{"velocity"}, "diameter_mm\n\"1\"x\n", "settle: <stdin>:2:1: text after the closing quote of a field"},
    };
    for (const auto& c : cases) {
        const auto run = Settle(c.args, c.input);
        EXPECT_EQ(run.status, 1) << c.message;
        // Empty output is required only for the header problems, a missing column or empty input;
        // for refused rows the output is not checked.
        if (c.message.find("no column") != std::string::npos || c.message.find("empty") != std::string::npos)
            EXPECT_EQ(run.out, "") << c.message;
        // Only the first line of the error stream is compared, up to and including its newline, so
        // anything the run writes after the message is left out.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.message + "\n");
    }
}

TEST(SettleTable, SkipLeavesRowsOutAndCountsThemMarkNamesTheMessage)
{
    const std::string input = "id,diameter_mm\na,80\nb,1\nc,x\n";
    // With skip, the refused rows are left out of the output and the run still ends with status 0;
    // only their count goes to the error stream.
    const auto skipped = Settle({"velocity", "--on-error", "skip", "--digits", "5"}, input);
    EXPECT_EQ(skipped.status, 0);
    EXPECT_EQ(skipped.out, "id,diameter_mm,velocity_m_s,sieve_diameter_mm,volume_mm3,mass_mg,water_in_range\n"
                           "b,1,0.14804,1.4258,0.5236,1.309,1\n");
    EXPECT_EQ(skipped.err, "settle: <stdin>: 2 rows skipped\n");

    // The attached form --on-error=mark reads the same as a separate value.
    const auto marked = Settle({"velocity", "--on-error=mark", "--digits", "5"}, input);
    EXPECT_EQ(marked.status, 0);
    EXPECT_EQ(marked.err, "");
    // Marking adds an error column. A refused row keeps its input cells, leaves the five result
    // cells empty and carries the message without the settle prefix or place. A good row ends with
    // an empty error cell.
    EXPECT_EQ(marked.out, "id,diameter_mm,velocity_m_s,sieve_diameter_mm,volume_mm3,mass_mg,water_in_range,error\n"
                          "a,80,,,,,,Particle diameter is out of range!!!\n"
                          "b,1,0.14804,1.4258,0.5236,1.309,1,\n"
                          "c,x,,,,,,'x' is not a valid floating point value\n");
}

// CR LF line ends, quoted fields with commas, quotes and line breaks, empty
// lines, a short row; the fields come out as RFC 4180 wants them.
TEST(SettleTable, ReadsAndWritesRfc4180Fields)
{
    // The header's first field holds a comma, and the first row has a doubled quote, a quoted
    // number and a quoted CR LF. The blank line gives no row, and the last row has a field with
    // spaces and an empty third field.
    const std::string input = "\"grain, name\",diameter_mm,note\r\n"
                              "\"say \"\"a\"\"\",\"10\",\"two\r\nlines\"\r\n"
                              "\r\n"
                              " b ,1,\r\n";
    const auto run = Settle({"velocity", "--digits", "3"}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    // Output lines end in LF alone, and fields with commas, quotes, line breaks or edge spaces are
    // quoted again. The quoted 10 is written bare and the empty note stays empty. For the 10 mm
    // grain the sieve diameter cell is empty, and at three digits 1310 is written as 1.31e+03.
    EXPECT_EQ(run.out, "\"grain, name\",diameter_mm,note,velocity_m_s,sieve_diameter_mm,volume_mm3,mass_mg,"
                       "water_in_range\n"
                       "\"say \"\"a\"\"\",10,\"two\r\nlines\",0.686,,524,1.31e+03,1\n"
                       "\" b \",1,,0.148,1.43,0.524,1.31,1\n");
}

TEST(SettleTable, DecimalCommaOnlyWhenAskedFor)
{
    // The field is quoted so that its comma stays inside one cell.
    const std::string input = "diameter_mm\n\"0,5\"\n";
    const auto refused = Settle({"velocity"}, input);
    // Without --decimal, a comma in a number is refused.
    EXPECT_EQ(refused.err, "settle: <stdin>:2:1: '0,5' is not a valid floating point value\n");
    // With --decimal ",", numbers are read and written with a comma.
    const auto run = Settle({"velocity", "--decimal", ",", "--digits", "3"}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    // In this row every cell comes out quoted, including the plain 1 of water_in_range.
    EXPECT_EQ(Lines(run.out)[1], "\"0,5\",\"0,0701\",\"0,577\",\"0,0654\",\"0,164\",\"1\"");
}

// Water from options or columns, as the window rounds it or exactly.
TEST(SettleTable, WaterComesFromOptionsOrColumnsRoundedAsTheWindowShowsIt)
{
    // The same grain and water under both property sets; the assertion makes sure the two
    // velocities differ, so a match below tells which set the run used.
    const auto window = grains::SphereOfFallDiameter(1, grains::WindowProperties(grains::WaterAt(10, 35), 2650));
    const auto exact = grains::SphereOfFallDiameter(1, grains::ExactProperties(grains::WaterAt(10, 35), 2650));
    ASSERT_NE(window.value->VelocityMs, exact.value->VelocityMs);
    const struct {
        std::vector<std::string> args;
        std::string input;
        long double expected;
    } cases[] = {
        {{"velocity", "--temperature", "10", "--salinity", "35", "--grain-density", "2650"}, "diameter_mm\n1\n",
         window.value->VelocityMs},
        {{"velocity"}, "diameter_mm,temperature_C,salinity_g_kg,grain_density_kg_m3\n1,10,35,2650\n",
         window.value->VelocityMs},
        {{"velocity", "--exact-fluid", "--temperature=10", "--salinity=35", "--grain-density=2650"},
         "diameter_mm\n1\n", exact.value->VelocityMs},
    };
    for (const auto& c : cases) {
        const auto run = Settle(c.args, c.input);
        ASSERT_EQ(run.status, 0) << run.err;
        // With no options the input has four columns, so the velocity is the fifth cell. Otherwise
        // the one diameter column is followed by the velocity in cell 1.
        EXPECT_EQ(std::stod(Cells(Lines(run.out)[1]).at(c.args.size() == 1 ? 4 : 1)), static_cast<double>(c.expected));
    }
}

TEST(SettleTable, OutputFileIsReplacedOnlyBySuccess)
{
    const std::string name = ::testing::TempDir() + "settle-output.csv";
    {
        // The stream is a temporary that closes at the end of the statement, so the old content is
        // on disk before settle runs.
        std::ofstream(name) << "old\n";
    }
    auto contents = [&] {
        std::ifstream in(name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The first row succeeds and the second, 80, is refused, so the run fails after computing a
    // row; the file must still hold only the old line.
    const auto failed = Settle({"velocity", "-o", name}, "diameter_mm\n1\n80\n");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(contents(), "old\n");
    const auto done = Settle({"velocity", "--output", name, "--digits", "2"}, "diameter_mm\n1\n");
    EXPECT_EQ(done.status, 0) << done.err;
    // With an output file, nothing goes to standard output.
    EXPECT_EQ(done.out, "");
    EXPECT_EQ(contents(),
              "diameter_mm,velocity_m_s,sieve_diameter_mm,volume_mm3,mass_mg,water_in_range\n1,0.15,1.4,0.52,1.3,1\n");
    // The temporary file is removed so that later runs start without it.
    std::remove(name.c_str());
}

}  // namespace
