#pragma once
// The rows of a table subcommand's run, a block at a time: each record split
// into its fields, its inputs read, the row computed and written as CSV.
// One TableRows a thread: each keeps its own copy of the computation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/NumberCells.h"
#include "cli/RowBlock.h"
#include "cli/TableCommand.h"
#include "cli/TableHeader.h"

namespace cli {

// What every row of a run is computed with, fixed by its header.
struct RowSettings {
    const TableRequest* request = nullptr;
    const Arguments* arguments = nullptr;
    OnError onError = OnError::Stop;
    char separator = ',';
    int digits = 0;
    char decimal = '.';
    std::size_t headerFields = 0;
    std::vector<InputSource> sources;
};

class TableRows {
public:
    explicit TableRows(const RowSettings& settings);

    // Computes the block's rows into its output, up to the first that ends
    // the run (a refusal under --on-error stop, a record that cannot be
    // split, a refused option): that one is left in the block's stop.
    void Compute(RowBlock& block);

private:
    void Row(std::string_view text, long line, RowBlock& block);
    std::optional<std::string> Results(long& column);
    // The row of values_ into cells_: unchecked when it can be, else (or
    // when that raised a flag or threw) under the full guards.
    RowResult ComputeRow();
    // The record's fields as CSV; whole: all of them are the record's own.
    void AppendFields(std::string_view text, bool whole, std::string& out) const;

    const RowSettings& settings_;
    TableRequest::Compute compute_;
    TableRequest::Compute computeUnchecked_;
    NumberCells numbers_;
    std::vector<std::string_view> fields_;
    std::string unquoted_;
    std::string cellText_;
    std::vector<long double> values_;
    std::vector<Cell> cells_;
    std::string results_;
};

}  // namespace cli
