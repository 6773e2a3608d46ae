#pragma once
// The subcommands of settle, each a function of its command line and
// streams returning the exit status; and their help texts.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

using Command = int (*)(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                        std::ostream& err);

int WaterCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
int VelocityCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
int DiameterCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
int ShapeCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
int PopulationCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                      std::ostream& err);

// Runs one subcommand's run(), turning a usage error into its message and a
// hint on stderr and exit status 2.
int RunSubcommand(const std::string& name, std::ostream& err, const std::function<int()>& run);

// The part of every table subcommand's help about input, output and errors.
extern const char* const kTableHelp;

}  // namespace cli
