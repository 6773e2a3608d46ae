#include <ostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"

namespace cli {

const char* const kTableHelp =
    "Input is CSV (RFC 4180) with a header row, from FILE or, without FILE or\n"
    "with '-', from standard input; columns are found by their header names.\n"
    "Output is CSV on standard output: every input column kept, the result\n"
    "columns appended.\n"
    "\n"
    "  -o, --output FILE    write to FILE instead, replacing it only at the end\n"
    "      --digits N       N significant digits (1 to 17) instead of the\n"
    "                       shortest text that reads back to the same number\n"
    "      --decimal SEP    decimal separator of the numbers read and written:\n"
    "                       '.' (default) or ','\n"
    "      --on-error WHAT  a row the window would refuse: 'stop' (default:\n"
    "                       message with file, line and column, exit status 1,\n"
    "                       no output), 'skip' (row left out, count on stderr)\n"
    "                       or 'mark' (the message in an added 'error' column)\n"
    "  -h, --help           this help\n";

int RunSubcommand(const std::string& name, std::ostream& err, const std::function<int()>& run)
{
    try {
        return run();
    } catch (const UsageError& error) {
        err << "settle " << name << ": " << error.message << "\n"
            << "Try 'settle " << name << " --help'.\n";
        return 2;
    }
}

}  // namespace cli
