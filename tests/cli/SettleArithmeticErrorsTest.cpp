// Rows whose computation ends in an arithmetic error, at the first and last
// rows of the blocks that threads compute: each is refused with its own
// message on its own line under every --on-error, on one thread or several,
// and the rows around it come out as in a table without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SettleRun.h"

namespace {

using cli_test::Lines;
using cli_test::Settle;

// Two full blocks of 2048 rows and part of a third.
constexpr int kRows = 4200;
const std::set<int> kEdges = {0, 511, 512, 2047, 2048, 4095, kRows - 1};

struct ErrorCase {
    std::vector<std::string> args;
    std::string header;
    std::string (*row)(int i);  // an ordinary row
    std::string failing;        // a row that fails
    std::string message;
    int column;                 // the column blamed
};

std::string Diameter(int i) { return std::to_string(0.01 + (i % 997) * 0.03); }
std::string Velocity(int i) { return std::to_string(0.001 + (i % 50) * 0.01); }
std::string DiameterAndDensity(int i) { return Diameter(i) + "," + std::to_string(2000 + i % 5 * 200); }
std::string Spheroid(int i) { return "1," + std::to_string(0.05 + (i % 997) * 0.03) + ",," + Diameter(i); }

const ErrorCase kCases[] = {
    // A velocity beyond the law's scale overflows within the grain's arithmetic.
    {{"diameter"}, "velocity_m_s", Velocity, "1e4900", "Floating point overflow", 1},
    {{"diameter", "--exact-fluid"}, "velocity_m_s", Velocity, "1e4900", "Floating point overflow", 1},
    // A grain density whose law overflows: the properties change on the row
    // and back on the next.
    {{"velocity"}, "diameter_mm,grain_density_kg_m3", DiameterAndDensity, "1e-30,1e4931", "Floating point overflow", 1},
    {{"velocity", "--exact-fluid"}, "diameter_mm,grain_density_kg_m3", DiameterAndDensity, "1,1e4930",
     "Floating point overflow", 1},
    // Axes whose volume overflows.
    {{"shape"}, "shape_class,long_mm,inter_mm,short_mm", Spheroid, "1,1e1700,,1e1700", "Floating point overflow", 1},
};

// The table with the failing row at the rows given.
std::string Table(const ErrorCase& c, const std::set<int>& failing)
{
    std::string text = c.header + "\n";
    for (int i = 0; i < kRows; ++i)
        text += (failing.count(i) != 0 ? c.failing : c.row(i)) + "\n";
    return text;
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(SettleArithmeticErrors, FailingRowsAtBlockEdgesAreRefusedWithTheirOwnMessage)
{
    for (const ErrorCase& c : kCases) {
        const std::string name = c.args[0] + " " + c.args.back();
        // The lines of a table without failing rows, marked, and as written
        // without the mark column (the header's ",error", each row's last ",").
        const auto marked = Lines(Settle(With(c.args, {"--on-error", "mark", "--threads", "1"}), Table(c, {})).out);
        ASSERT_EQ(marked.size(), static_cast<std::size_t>(kRows + 1)) << name;
        std::vector<std::string> plain = marked;
        plain[0].resize(plain[0].size() - std::string(",error").size());
        for (std::size_t i = 1; i < plain.size(); ++i)
            plain[i].pop_back();
        // A refused row keeps its fields, leaves its result cells empty and
        // ends with its message.
        const auto commas = [](const std::string& text) { return std::count(text.begin(), text.end(), ','); };
        const std::string refused = c.failing + std::string(static_cast<std::size_t>(commas(plain[0]) - commas(c.header)), ',') +
                                    "," + c.message;
        const std::string input = Table(c, kEdges);
        for (const char* threads : {"1", "3"}) {
            const std::string where = name + " on " + threads;
            std::string expected = marked[0] + "\n";
            for (int i = 0; i < kRows; ++i)
                expected += (kEdges.count(i) != 0 ? refused : marked[static_cast<std::size_t>(i) + 1]) + "\n";
            const auto mark = Settle(With(c.args, {"--on-error", "mark", "--threads", threads}), input);
            EXPECT_EQ(mark.status, 0) << where << mark.err;
            EXPECT_TRUE(mark.out == expected) << where;

            expected = plain[0] + "\n";
            for (int i = 0; i < kRows; ++i)
                if (kEdges.count(i) == 0)
                    expected += plain[static_cast<std::size_t>(i) + 1] + "\n";
            const auto skip = Settle(With(c.args, {"--on-error", "skip", "--threads", threads}), input);
            EXPECT_EQ(skip.status, 0) << where;
            EXPECT_EQ(skip.err, "settle: <stdin>: 7 rows skipped\n") << where;
            EXPECT_TRUE(skip.out == expected) << where;

            // Stopped at each edge in turn: the rows before it written, then its message.
            for (int edge : kEdges) {
                const auto stop = Settle(With(c.args, {"--threads", threads}), Table(c, {edge}));
                EXPECT_EQ(stop.status, 1) << where << " at " << edge;
                const std::string message = "settle: <stdin>:" + std::to_string(edge + 2) + ":" +
                                            std::to_string(c.column) + ": " + c.message + "\n";
                EXPECT_EQ(stop.err.substr(0, message.size()), message) << where << " at " << edge;
                expected.clear();
                for (int i = 0; i <= edge; ++i)
                    expected += plain[static_cast<std::size_t>(i)] + "\n";
                EXPECT_TRUE(stop.out == expected) << where << " at " << edge;
            }
        }
    }
}

}  // namespace
