/*
 * Holds the help text shared by the table subcommands and wraps a subcommand's run. A usage
 * mistake thrown during the run becomes a two-line message on err and exit status 2.
 */
#include <ostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"

namespace cli {

// Help for the options in TableOptions, as RunTable and TableRun carry them out: separator
// detection, streaming output, and the three --on-error modes.
const char* const kTableHelp =
    "Input is CSV (RFC 4180) with a header row, from FILE or, without FILE or\n"
    "with '-', from standard input; columns are found by their header names\n"
    "(ignoring case and surrounding blanks). Fields are separated by commas,\n"
    "or by ';' or tabs where the header's names show only those; a UTF-8\n"
    "byte-order mark is skipped. A record may hold up to 16 MiB and 100000\n"
    "fields. Output is CSV with the input's separator on standard output,\n"
    "written as the rows come: every input column kept, the result columns\n"
    "appended. An input column named as a result column is refused.\n"
    "\n"
    "  -o, --output FILE    write to FILE instead ('-': standard output); a\n"
    "                       regular file is replaced only at the end, keeping\n"
    "                       its mode; a FIFO or device is written directly\n"
    "      --digits N       N significant digits (1 to 17) instead of the\n"
    "                       shortest text that reads back to the same number\n"
    "      --decimal SEP    decimal separator of the numbers read and written:\n"
    "                       '.' (default) or ','; options take '.' either way\n"
    "      --separator SEP  field separator: ',', ';' or 'tab'\n"
    "      --on-error WHAT  a row the window would refuse, or with more or\n"
    "                       fewer fields than the header: 'stop' (default:\n"
    "                       message with file, line and column, exit status\n"
    "                       1; the rows before it are written to standard\n"
    "                       output, none to FILE), 'skip' (row left out,\n"
    "                       count on stderr) or 'mark' (the message in an\n"
    "                       added 'error' column)\n"
    "  -h, --help           this help\n"
    "      --version        the version\n"
    "Long options may be shortened to any unambiguous beginning.\n";

int RunSubcommand(const std::string& name, std::ostream& err, const std::function<int()>& run)
{
    try {
        // Only UsageError is caught here; any other exception leaves the run unchanged and reaches
        // the caller.
        return run();
    } catch (const UsageError& error) {
        err << "settle " << name << ": " << error.message << "\n"
            << "Try 'settle " << name << " --help'.\n";
        // Status 2 keeps usage mistakes apart from data, input and output errors, which RunTable
        // reports with status 1.
        return 2;
    }
}

}  // namespace cli
