#include "cli/TableRows.h"

#include <limits>

#include "cli/Csv.h"
#include "cli/MessageText.h"
#include "runtime/Errors.h"
#include "runtime/FloatCheck.h"
#include "runtime/NumberText.h"
#include "runtime/PlainDecimal.h"

namespace cli {
namespace {

// A cell's number; the message of a cell that is none shows the cell cut
// and escaped. text: the cell's copy, kept for the conversions that take one.
long double ReadCell(std::string_view cell, std::string& text, const InputColumn& input, char decimal)
{
    if (input.blankAllowed && cell.find_first_not_of(" \t") == std::string_view::npos)
        return std::numeric_limits<long double>::quiet_NaN();
    // The common cell, a plain decimal without blanks, is read in place.
    long double value = 0;
    if (!input.integer && rt::ReadPlainDecimal(cell, decimal, value))
        return value;
    text.assign(cell);
    try {
        return input.integer ? rt::StrToInt(text) : rt::StrToFloat(text);
    } catch (const rt::Error&) {
        throw rt::ConvertError(input.integer ? NotAnIntegerMessage(text) : NotARealMessage(text));
    }
}

}  // namespace

TableRows::TableRows(const RowSettings& settings)
    : settings_(settings),
      compute_(settings.request->compute),
      computeUnchecked_(settings.request->computeUnchecked),
      numbers_(settings.digits, settings.decimal, settings.separator),
      values_(settings.request->inputs.size()),
      cells_(settings.request->outputs.size())
{
}

void TableRows::Compute(RowBlock& block)
{
    // The fast path tests the flags after each row, from clear ones.
    rt::ClearErrorFlags();
    for (std::size_t i = 0; i < block.Records(); ++i) {
        try {
            Row(block.Record(i), block.lines[i], block);
        } catch (...) {
            block.stop = std::current_exception();
            return;
        }
        block.outEnds.push_back(block.out.size());
    }
    // A record of megabytes in quotes leaves no lasting copy.
    if (unquoted_.capacity() > RowBlock::kBytes)
        std::string().swap(unquoted_);
}

void TableRows::AppendFields(std::string_view text, bool whole, std::string& out) const
{
    // A whole record without quotes whose fields need none either is written
    // as it was read.
    bool asRead = whole && text.find('"') == std::string_view::npos;
    for (std::size_t i = 0; asRead && i < fields_.size(); ++i)
        asRead = !HasEdgeBlank(fields_[i]);
    if (asRead) {
        out.append(text);
        return;
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (i > 0)
            out += settings_.separator;
        AppendCsvField(out, fields_[i], settings_.separator);
    }
}

RowResult TableRows::ComputeRow()
{
    if (computeUnchecked_) {
        try {
            const RowResult result = computeUnchecked_(values_.data(), cells_.data());
            if (!rt::ErrorFlagRaised())
                return result;
        } catch (const rt::Error&) {
            // computed again below, where the error has its place
        }
    }
    // Checked, the flags are cleared first: the row's own error is the one raised.
    const RowResult result = compute_(values_.data(), cells_.data());
    rt::ClearErrorFlags();
    return result;
}

// The row's results into results_; or its refusal and the input blamed.
std::optional<std::string> TableRows::Results(long& column)
{
    const TableRequest& request = *settings_.request;
    const char separator = settings_.separator;
    for (std::size_t i = 0; i < settings_.sources.size(); ++i) {
        const InputSource& source = settings_.sources[i];
        if (source.column < 0) {
            values_[i] = source.constant;
            continue;
        }
        try {
            values_[i] = ReadCell(fields_[static_cast<std::size_t>(source.column)], cellText_, request.inputs[i],
                                 settings_.decimal);
        } catch (const rt::Error& error) {
            column = source.column + 1;
            return error.what();
        }
    }
    results_.clear();
    RowResult result;
    try {
        result = ComputeRow();
        if (!result.refusal)
            for (const Cell& cell : cells_) {
                results_ += separator;
                if (!cell.empty)
                    numbers_.Append(results_, cell.value);
            }
    } catch (const rt::Error& error) {
        result.refusal = error.what();
    }
    if (result.refusal) {
        const auto blamedIndex = static_cast<std::size_t>(result.blamedInput);
        const InputSource& blamed = settings_.sources[blamedIndex];
        // A value the physics refuses that came from an option is a
        // mistake in that option, whatever row shows it first.
        if (blamed.fromOption) {
            const InputColumn& input = request.inputs[blamedIndex];
            throw UsageError{"option '--" + input.option + "' " +
                             ShownField(*settings_.arguments->Value(input.option)) + ": " + *result.refusal};
        }
        column = blamed.column + 1;
    }
    return result.refusal;
}

void TableRows::Row(std::string_view text, long line, RowBlock& block)
{
    const char separator = settings_.separator;
    try {
        SplitCsvFields(text, separator, line, CsvLimits{}, fields_, unquoted_);
    } catch (const CsvSyntaxError& error) {
        throw DataError{error.message, error.line, error.column};
    }
    long column = 0;
    std::optional<std::string> refusal;
    const bool whole = fields_.size() == settings_.headerFields;
    if (!whole) {
        refusal = "line " + std::to_string(line) + " has " + std::to_string(fields_.size()) + " fields, the header " +
                  std::to_string(settings_.headerFields);
        // Marked, the row keeps the header's columns.
        fields_.resize(settings_.headerFields);
    } else {
        refusal = Results(column);
    }
    if (refusal) {
        if (settings_.onError == OnError::Stop)
            throw DataError{*refusal, line, column};
        if (settings_.onError == OnError::Skip) {
            ++block.skipped;
            return;
        }
        results_.assign(cells_.size(), separator);
    }
    std::string& out = block.out;
    AppendFields(text, whole, out);
    out += results_;
    if (settings_.onError == OnError::Mark) {
        out += separator;
        if (refusal)
            AppendCsvField(out, *refusal, separator);
    }
    out += '\n';
}

}  // namespace cli
