// Rows computed on several threads come out exactly as on one: the same
// output, messages and exit status, whichever block a refusal, a record that
// cannot be read or a refused option falls in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SettleRun.h"

namespace {

using cli_test::Settle;

// More rows than three blocks of the run hold.
constexpr int kRows = 7000;

// A table of kRows rows: header, then row(i) for each; lines counted from
// the header's 1, so row i stands on line i + 2.
std::string Table(const std::string& header, const std::function<std::string(int)>& row)
{
    std::string text = header + "\n";
    for (int i = 0; i < kRows; ++i)
        text += row(i) + "\n";
    return text;
}

std::string Diameter(int i) { return std::to_string(0.01 + (i % 997) * 0.03); }

// Rows 1000 and 6000 hold no number, row 3000 a field too many.
std::string RefusedInThreeBlocks(int i)
{
    if (i == 1000 || i == 6000)
        return "g" + std::to_string(i) + ",x";
    if (i == 3000)
        return "g3000,1,2";
    return "g" + std::to_string(i) + "," + Diameter(i);
}

TEST(SettleThreads, OutputIsTheSameOnOneThreadOrMany)
{
    const std::string named = Table("id,diameter_mm", RefusedInThreeBlocks);
    const std::string plain = Table("diameter_mm", Diameter);
    const struct {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string errStart;  // how the messages begin on any number of threads
    } cases[] = {
        {{"velocity"}, plain, 0, ""},
        {{"velocity", "--digits", "3", "--on-error", "stop"}, named, 1, "settle: <stdin>:1002:2: 'x' is not"},
        {{"velocity", "--on-error", "mark"}, named, 0, ""},
        {{"velocity", "--on-error", "skip"}, named, 0, "settle: <stdin>: 3 rows skipped\n"},
        // The water and the grain density change from row to row, so each
        // thread's cached properties are worked out again.
        {{"shape", "--on-error", "mark"},
         Table("shape_class,long_mm,short_mm,temperature_C,grain_density_kg_m3",
               [](int i) {
                   return std::to_string(i % 9) + "," + Diameter(i + 1) + "," + Diameter(i) + "," +
                          std::to_string(i % 7 * 5) + "," + (i == 4500 ? "900" : std::to_string(2000 + i % 3 * 300));
               }),
         0, ""},
        {{"diameter", "--exact-fluid"},
         Table("velocity_m_s,temperature_C", [](int i) { return std::to_string(0.001 + i % 50 * 0.01) + "," + std::to_string(i / 1000 * 5); }),
         0, ""},
        {{"water", "--on-error", "stop"},
         Table("temperature_C,salinity_g_kg", [](int i) { return std::to_string(i % 30) + "," + (i == 5000 ? "-1" : "35"); }),
         1, "settle: <stdin>:5002:2: "},
        // A refused row comes before a record that cannot be read...
        {{"velocity"}, Table("diameter_mm", [](int i) { return i == 2500 ? "80" : Diameter(i); }) + "\"open\n", 1,
         "settle: <stdin>:2502:1: Particle diameter is out of range!!!\n"},
        // ... and the record stops a marking run after the rows before it.
        {{"velocity", "--on-error", "mark"},
         Table("diameter_mm", [](int i) { return i == 2500 ? "80" : Diameter(i); }) + "\"open\n", 1,
         "settle: <stdin>:7002: quoted field not closed"},
        {{"velocity", "--on-error", "mark"}, Table("diameter_mm", [](int i) { return i == 4500 ? "\"1\"2" : Diameter(i); }), 1,
         "settle: <stdin>:4502:1: text after the closing quote"},
        // A refused option ends the run on the first row computed.
        {{"velocity", "--grain-density", "900", "--on-error", "mark"}, plain, 2,
         "settle velocity: option '--grain-density' 900: "},
        // Separators, decimal commas, quoted fields with separators and line
        // breaks, CR LF endings.
        {{"velocity", "--decimal", ",", "--on-error", "mark"},
         Table("\"id;name\";diameter_mm", [](int i) {
             return "\"a;\r\n" + std::to_string(i) + "\";" + (i % 1500 == 7 ? "1,2,3" : "0," + std::to_string(i % 97 + 1)) + "\r";
         }),
         0, ""},
        // Records of a quarter of a megabyte: blocks end by their size.
        {{"velocity", "--on-error", "stop"},
         Table("note,diameter_mm", [](int i) { return std::string(i % 500 == 0 ? 1 << 18 : 3, 'n') + "," + (i == 6600 ? "80" : Diameter(i)); }),
         1, "settle: <stdin>:6602:2: "},
    };
    for (const auto& c : cases) {
        std::vector<std::string> one = c.args;
        one.insert(one.end(), {"--threads", "1"});
        const auto expected = Settle(one, c.input);
        EXPECT_EQ(expected.status, c.status) << c.args[0] << " " << c.args.back() << "\n" << expected.err;
        EXPECT_EQ(expected.err.substr(0, c.errStart.size()), c.errStart) << c.args[0] << " " << c.args.back();
        for (const char* threads : {"2", "7"}) {
            std::vector<std::string> many = c.args;
            many.insert(many.end(), {"--threads", threads});
            const auto run = Settle(many, c.input);
            EXPECT_EQ(run.status, expected.status) << c.args[0] << " " << c.args.back() << " on " << threads;
            EXPECT_EQ(run.err, expected.err) << c.args[0] << " " << c.args.back() << " on " << threads;
            EXPECT_TRUE(run.out == expected.out) << c.args[0] << " " << c.args.back() << " on " << threads;
        }
    }
}

}  // namespace
