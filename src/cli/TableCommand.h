#pragma once
// The run every table subcommand shares: read CSV records, take each input
// from its column (or from an option, the same for every row), compute the
// row's results, and write the record with the result columns appended.
#include <functional>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/Arguments.h"

namespace cli {

struct InputColumn {
    std::string column;    // header name, with its unit: "diameter_mm"
    std::string option;    // the option that gives it for all rows instead; "" for none
    std::string fallback;  // used when neither is given; "" makes it required
    bool integer = false;  // read as a whole number
    bool blankAllowed = false;  // an empty cell gives NaN, for the computation to judge
};

// A result cell: a number, or empty.
struct Cell {
    long double value = 0;
    bool empty = false;
};

// What a row gives: its result cells, or the message of its refusal and the
// input it is about (an index into the inputs).
struct RowResult {
    std::optional<std::string> refusal;
    int blamedInput = 0;
};

struct TableRequest {
    // values: one per input; cells: one per output, to fill.
    using Compute = std::function<RowResult(const long double* values, Cell* cells)>;
    std::vector<InputColumn> inputs;
    std::vector<std::string> outputs;
    // Copied for each thread that computes rows: a copy may keep caches of
    // its own (captured by value, mutable); what it holds by reference is
    // only read.
    Compute compute;
    // The same row without the error flags' tests, or none: the rows' fast
    // path. Where it raises a flag or throws, the row is computed again by
    // compute, whose result and message are then the row's.
    Compute computeUnchecked;
};

// What to do with a row that is refused.
enum class OnError { Stop, Skip, Mark };

// The options every table subcommand takes besides its inputs' options.
const std::set<std::string>& TableOptions();

// Runs the request for the parsed command line; returns the exit status.
// Messages go to err, prefixed "settle: ".
int RunTable(const TableRequest& request, const Arguments& arguments, std::istream& in, std::ostream& out,
             std::ostream& err);

}  // namespace cli
