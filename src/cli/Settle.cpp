/*
 * Entry point of the settle command line. RunSettle calls Dispatch and turns std::bad_alloc into a
 * message with status 1. Dispatch looks only at the first argument: help and version answer at
 * once, an exact command name runs that command on the remaining arguments, and anything else is a
 * usage error with status 2.
 */
#include "cli/Settle.h"

#include <new>
#include <ostream>

#include "cli/Arguments.h"
#include "cli/MessageText.h"

#include "cli/Commands.h"

namespace cli {
namespace {

const char* const kHelp =
    "Usage: settle COMMAND [OPTION]... [FILE]\n"
    "Settling velocity of sediment grains in water, for tables of grains: the\n"
    "main window's computations, row by row, from CSV to CSV.\n"
    "\n"
    "Commands:\n"
    "  water       density and viscosity of water from temperature and salinity\n"
    "  velocity    settling velocity of spheres from their fall diameter\n"
    "  diameter    fall diameter of spheres from their settling velocity\n"
    "  shape       settling velocity of grains of the nine shape classes\n"
    "  population  a random population of spheres or grains, as a .dat file or CSV\n"
    "\n"
    "  -h, --help     this help; 'settle COMMAND --help' for a command's\n"
    "      --version  the version\n"
    "\n"
    "Exit status: 0 success, 1 a refused row or a problem with a file, 2 a\n"
    "mistake in the command line.\n";

// Pairs a command word with the function that runs it.
struct Entry {
    const char* name;
    Command command;
};

const Entry kCommands[] = {{"water", WaterCommand},
                           {"velocity", VelocityCommand},
                           {"diameter", DiameterCommand},
                           {"shape", ShapeCommand},
                           {"population", PopulationCommand}};

}  // namespace

namespace {

int Dispatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        err << "settle: a command is needed\nTry 'settle --help'.\n";
        return 2;
    }
    const std::string& first = args[0];
    // A long option may be shortened: "--he", "--vers".
    const auto isOption = [&](const std::string& name) {
        // The size test rejects "-" and "--"; the prefix test accepts "--ver" for "--version" but
        // not "--versions", which is longer than the name.
        return first.size() > 2 && name.compare(0, first.size(), first) == 0;
    };
    if (isOption("--help") || first == "-h") {
        out << kHelp;
        return 0;
    }
    if (isOption("--version")) {
        out << "settle " SETTLE_VERSION "\n";
        return 0;
    }
    // Command names must match exactly and are not shortened.
    for (const Entry& entry : kCommands)
        if (first == entry.name) {
            try {
                // A VersionRequest thrown inside a command prints the same version line and exits
                // with status 0.
                return entry.command({args.begin() + 1, args.end()}, in, out, err);
            } catch (const VersionRequest&) {
                out << "settle " SETTLE_VERSION "\n";
                return 0;
            }
        }
    err << "settle: unknown command '" << Escaped(first) << "'\nTry 'settle --help'.\n";
    return 2;
}

}  // namespace

int RunSettle(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // Memory runs out only on input no limit of the reader foresees; the
    // run then ends with a message like any other error.
    try {
        return Dispatch(args, in, out, err);
    } catch (const std::bad_alloc&) {
        err << "settle: out of memory\n";
        return 1;
    }
}

}  // namespace cli
