#pragma once
// The settle command: its subcommands, --help and --version. Runs in-process
// on the given streams and returns the exit status: 0 success, 1 a data or
// file problem, 2 a usage error.
#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

int RunSettle(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
