#pragma once
// settle run in-process: its exit status and what it wrote.
#include <sstream>
#include <string>
#include <vector>

#include "cli/Settle.h"

namespace cli_test {

struct SettleRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline SettleRun Settle(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    SettleRun run;
    run.status = cli::RunSettle(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The cells of one CSV line without quotes.
inline std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == ',')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

// The lines of the output.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace cli_test
