/*
 * Reads a table's header row. Without --separator it picks the separator that splits out the
 * inputs' names. It matches header fields to input columns, ignoring case and surrounding blanks,
 * and records each input's column index, option value or fallback. It refuses a header that names
 * an input twice or that already holds a result column's name. Problems with the data are
 * DataErrors at the header's line; misused options are UsageErrors.
 */
#include "cli/TableHeader.h"

#include "cli/Csv.h"
#include "cli/MessageText.h"

namespace cli {
namespace {

std::string_view Trimmed(std::string_view text)
{
    // Only spaces and tabs are trimmed: " ab\t" gives "ab", and an all-blank text gives an empty
    // view.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// How many of the inputs' names the header shows when split by separator.
std::size_t NamesFound(const std::string& headerText, char separator, const std::vector<InputColumn>& inputs)
{
    std::vector<std::string> fields;
    try {
        SplitCsvRecord(headerText, separator, 1, CsvLimits{}, fields);
    } catch (const CsvSyntaxError&) {
        return 0;
    }
    std::size_t found = 0;
    for (const InputColumn& input : inputs)
        for (const std::string& field : fields)
            if (SameColumnName(field, input.column)) {
                ++found;
                // Each input counts once, however many fields match it.
                break;
            }
    return found;
}

}  // namespace

std::optional<char> SeparatorOption(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    // A literal tab character is accepted as well as the word 'tab'.
    if (*text == "," || *text == ";" || *text == "\t")
        return (*text)[0];
    if (*text == "tab")
        return '\t';
    throw UsageError{"option '--separator' takes ',', ';' or 'tab', not '" + ShownField(*text) + "'"};
}

char HeaderSeparator(const std::string& headerText, std::optional<char> given,
                     const std::vector<InputColumn>& inputs)
{
    if (given)
        return *given;
    // A comma wins whenever it splits out any name. For "a;b" with inputs a and b, the comma finds
    // none and ';' finds two while tab finds none, so ';' is chosen; if both or neither find
    // names, the result is a comma.
    if (NamesFound(headerText, ',', inputs) > 0)
        return ',';
    const std::size_t semicolon = NamesFound(headerText, ';', inputs);
    const std::size_t tab = NamesFound(headerText, '\t', inputs);
    if (semicolon > 0 && tab == 0)
        return ';';
    if (tab > 0 && semicolon == 0)
        return '\t';
    return ',';
}

bool SameColumnName(const std::string& field, const std::string& name)
{
    const std::string_view trimmed = Trimmed(field);
    // Only the field is trimmed; the name is compared as given, and case is folded for ASCII
    // letters only.
    if (trimmed.size() != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(trimmed[i]) != lower(name[i]))
            return false;
    }
    return true;
}

std::vector<InputSource> FindInputs(const TableRequest& request, const Arguments& arguments,
                                    const std::vector<std::string>& header, long line)
{
    std::vector<InputSource> sources;
    for (const InputColumn& input : request.inputs) {
        InputSource source;
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (!SameColumnName(header[i], input.column))
                continue;
            // The scan goes on past the first match so that a second column with the same name is
            // refused.
            if (source.column >= 0)
                throw DataError{"columns " + std::to_string(source.column + 1) + " and " + std::to_string(i + 1) +
                                    " are both named '" + input.column + "': which one to read is ambiguous",
                                line, 0};
            source.column = static_cast<int>(i);
        }
        // An input without an option never consults the arguments.
        const auto option = input.option.empty() ? std::nullopt : arguments.Value(input.option);
        if (option && source.column >= 0)
            throw UsageError{"option '--" + input.option + "' given and the input has a column '" + input.column +
                             "'"};
        if (option) {
            // Integer options are limited to ±2147483647.
            source.constant = input.integer ? IntegerOption(input.option, *option, -2147483647, 2147483647)
                                            : RealOption(input.option, *option);
            source.fromOption = true;
        } else if (source.column < 0) {
            if (input.fallback.empty())
                throw DataError{"no column '" + input.column + "'" +
                                    (input.option.empty() ? "" : " and no option '--" + input.option + "'"),
                                line, 0};
            // The fallback text is read as a real, even for an integer input, and reported under
            // the column's name; fromOption stays false.
            source.constant = RealOption(input.column, input.fallback);
        }
        sources.push_back(source);
    }
    return sources;
}

void RefuseResultNames(const std::vector<std::string>& header, const std::vector<std::string>& results, long line)
{
    for (std::size_t i = 0; i < header.size(); ++i)
        for (const std::string& result : results)
            if (SameColumnName(header[i], result))
                throw DataError{"column " + std::to_string(i + 1) + " is named '" + ShownField(header[i]) +
                                    "', as a result column: rename or remove it",
                                line, 0};
}

}  // namespace cli
