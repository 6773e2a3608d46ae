// Tables as spreadsheets and instruments write them, and the messages about
// them: field counts, separators, byte-order marks, header names, decimal
// commas, streamed rows, fields shown cut and escaped.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

#include "SettleRun.h"

namespace {

using cli_test::Lines;
using cli_test::Settle;

const char* const kResults = "velocity_m_s,sieve_diameter_mm,volume_mm3,mass_mg,water_in_range";

// A row whose field count differs from the header's is a refused row.
TEST(SettleInput, FieldCountDiffersFromTheHeader)
{
    const std::string input = "id,diameter_mm\na,0.5,extra\nb\nc,1\n";
    const auto stopped = Settle({"velocity", "--digits", "2"}, input);
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.err, "settle: <stdin>:2: line 2 has 3 fields, the header 2\n");
    const auto skipped = Settle({"velocity", "--digits", "2", "--on-error", "skip"}, input);
    EXPECT_EQ(skipped.status, 0);
    EXPECT_EQ(skipped.out, "id,diameter_mm," + std::string(kResults) + "\nc,1,0.15,1.4,0.52,1.3,1\n");
    EXPECT_EQ(skipped.err, "settle: <stdin>: 2 rows skipped\n");
    const auto marked = Settle({"velocity", "--digits", "2", "--on-error", "mark"}, input);
    EXPECT_EQ(Lines(marked.out)[1], "a,0.5,,,,,,\"line 2 has 3 fields, the header 2\"");
    EXPECT_EQ(Lines(marked.out)[2], "b,,,,,,,\"line 3 has 1 fields, the header 2\"");
    // An unquoted decimal comma is two fields, not a 1 mm grain.
    const auto comma = Settle({"velocity", "--decimal", ","}, "diameter_mm\n1,5\n");
    EXPECT_EQ(comma.err, "settle: <stdin>:2: line 2 has 2 fields, the header 1\n");
}

TEST(SettleInput, SeparatorsByteOrderMarkAndHeaderNames)
{
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string output;
    } cases[] = {
        {{}, "\xEF\xBB\xBFid,diameter_mm\na,1\n", "id,diameter_mm,velocity_m_s\na,1,0.15\n"},
        {{}, "id;diameter_mm\na;1\n", "id;diameter_mm;velocity_m_s\na;1;0.15\n"},
        {{}, "id\tdiameter_mm\na\t1\n", "id\tdiameter_mm\tvelocity_m_s\na\t1\t0.15\n"},
        {{"--separator", ";"}, "note;Diameter_MM\n\"x;y\";1\n", "note;Diameter_MM;velocity_m_s\n\"x;y\";1;0.15\n"},
        {{"--separator=tab"}, "a b\t diameter_mm \n,\t1\n", "a b\t\" diameter_mm \"\tvelocity_m_s\n,\t1\t0.15\n"},
        // Only a comma splits out the name: the semicolon is part of a field.
        {{}, "a;b,diameter_mm\nx,1\n", "a;b,diameter_mm,velocity_m_s\nx,1,0.15\n"},
        // With a decimal comma and semicolons the numbers need no quotes; the
        // options still take a decimal point.
        {{"--decimal", ",", "--temperature", "12.5"}, "diameter_mm\n\"1,0\"\n",
         "diameter_mm,velocity_m_s\n\"1,0\",\"0,14\"\n"},
        {{"--decimal", ",", "--temperature", "12.5"}, "diameter_mm;x\n1,0;\n", "diameter_mm;x;velocity_m_s\n1,0;;0,14\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"velocity", "--digits", "2"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = Settle(args, c.input);
        ASSERT_EQ(run.status, 0) << c.input << run.err;
        // The first result column is enough to see the separator.
        const auto got = Lines(run.out);
        const auto want = Lines(c.output);
        ASSERT_EQ(got.size(), want.size()) << c.input;
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(got[i].substr(0, want[i].size()), want[i]) << c.input;
    }
}

TEST(SettleInput, AmbiguousColumnsAreRefused)
{
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string message;
    } cases[] = {
        {{"velocity"}, "diameter_mm,Diameter_mm \n1,2\n",
         "settle: <stdin>:1: columns 1 and 2 are both named 'diameter_mm': which one to read is ambiguous\n"},
        {{"velocity"}, "diameter_mm,velocity_m_s\n1,2\n",
         "settle: <stdin>:1: column 2 is named 'velocity_m_s', as a result column: rename or remove it\n"},
        {{"velocity", "--on-error", "mark"}, "diameter_mm,Error\n1,2\n",
         "settle: <stdin>:1: column 2 is named 'Error', as a result column: rename or remove it\n"},
    };
    for (const auto& c : cases) {
        const auto run = Settle(c.args, c.input);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
    // Columns the command does not read may share a name.
    EXPECT_EQ(Settle({"velocity"}, "x,x,diameter_mm\n1,2,1\n").status, 0);
}

// Option values the physics refuses are mistakes in the options; cells are
// shown cut and escaped.
TEST(SettleInput, MessagesNameOptionsAndShowCellsSafely)
{
    const std::string longCell(5000, '7');
    const struct {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string message;
    } cases[] = {
        {{"velocity", "--temperature", "1e400"}, "diameter_mm\n1\n", 2,
         "settle velocity: option '--temperature': '1e400' is beyond the range of numbers"},
        {{"velocity", "--grain-density", "900"}, "diameter_mm\n1\n", 2,
         "settle velocity: option '--grain-density' 900: Grain density <= Water density!!!"},
        {{"velocity"}, "diameter_mm,grain_density_kg_m3\n1,2000\n1,998\n", 1,
         "settle: <stdin>:3:2: Grain density <= Water density!!!"},
        {{"shape"}, "shape_class,long_mm,short_mm\n2.5,1,1\n", 1, "settle: <stdin>:2:1: '2.5' is not a valid integer"},
        {{"velocity"}, std::string("diameter_mm\n1\0x\n", 15), 1,
         "settle: <stdin>:2:1: '1\\0x' is not a valid floating point value"},
        {{"velocity"}, "diameter_mm\n\"\x1b[31m\xff\"\n", 1,
         "settle: <stdin>:2:1: '\\x1b[31m\\xff' is not a valid floating point value"},
        {{"velocity"}, "diameter_mm\nx" + longCell + "\n", 1,
         "settle: <stdin>:2:1: 'x" + longCell.substr(0, 39) + "...' is not a valid floating point value"},
        {{"velocity", "/"}, "", 1, "settle: /: Is a directory"},
    };
    for (const auto& c : cases) {
        const auto run = Settle(c.args, c.input);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
    }
}

// Lone CR line ends count lines; a record past the limits is refused at its
// line without reading it whole.
TEST(SettleInput, LinesOfLoneCarriageReturnsAndRecordLimits)
{
    const auto cr = Settle({"velocity"}, "diameter_mm\r1\r\r80\r");
    EXPECT_EQ(cr.err.substr(0, cr.err.find('\n')), "settle: <stdin>:4:1: Particle diameter is out of range!!!");
    const auto wide = Settle({"velocity"}, "diameter_mm\n1\n" + std::string(200000, ','));
    EXPECT_EQ(wide.err.substr(0, wide.err.find('\n')), "settle: <stdin>:3: record of more than 100000 fields");
    const auto longRecord = Settle({"velocity"}, "diameter_mm\n\"" + std::string((16 << 20) + 10, 'x'));
    EXPECT_EQ(longRecord.err.substr(0, longRecord.err.find('\n')), "settle: <stdin>:2: record longer than 16777216 bytes");
}

// Standard output gets the rows as they come: a run that stops has written
// the rows before.
TEST(SettleInput, StoppedRunHasWrittenTheRowsBefore)
{
    const auto run = Settle({"velocity", "--digits", "2"}, "diameter_mm\n1\n1\n80\n1\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "diameter_mm," + std::string(kResults) + "\n1,0.15,1.4,0.52,1.3,1\n1,0.15,1.4,0.52,1.3,1\n");
    EXPECT_EQ(run.err, "settle: <stdin>:4:1: Particle diameter is out of range!!!\n"
                       "settle: stopped at line 4; 2 rows before it written to standard output\n");
}

TEST(SettleInput, EmptyInterAxisOnlyWhereTheClassHasNone)
{
    const auto run = Settle({"shape", "--on-error", "mark", "--digits", "3"},
                            "shape_class,long_mm,inter_mm,short_mm\n5,2,,1\n0,2,,1\n");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.err;
    EXPECT_EQ(lines[1].back(), ',');
    EXPECT_EQ(lines[2], "0,2,,1,,,,,,,'' is not a valid floating point value");
}

// Full precision and --digits write exponents alike.
TEST(SettleInput, ExponentsLookTheSameWithAndWithoutDigits)
{
    const auto full = Settle({"velocity"}, "diameter_mm\n0.0001\n");
    const auto cut = Settle({"velocity", "--digits", "3"}, "diameter_mm\n0.0001\n");
    EXPECT_NE(Lines(full.out)[1].find("e-"), std::string::npos) << full.out;
    EXPECT_NE(Lines(cut.out)[1].find("e-"), std::string::npos) << cut.out;
    EXPECT_EQ(Lines(full.out)[1].find('E'), std::string::npos);
    EXPECT_EQ(Lines(cut.out)[1].find('E'), std::string::npos);
}

}  // namespace
