#pragma once
// The header row of a table subcommand's input: its separator, where each
// input comes from, and names that would make the output ambiguous.
#include <optional>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/TableCommand.h"

namespace cli {

// A data problem at a place in the input: reported, exit status 1.
struct DataError {
    std::string message;
    long line = 0;    // 0: the input as a whole
    long column = 0;  // 0: the line as a whole
};

// The separator of --separator (',', ';', 'tab' or a tab character); none
// when not given.
std::optional<char> SeparatorOption(const std::optional<std::string>& text);

// The given separator, or the one of ',', ';' and tab that alone splits
// the header text into fields with the inputs' names; a comma otherwise.
char HeaderSeparator(const std::string& headerText, std::optional<char> given,
                     const std::vector<InputColumn>& inputs);

// Header names compare ignoring case and surrounding blanks.
bool SameColumnName(const std::string& field, const std::string& name);

// Where each input comes from: a column of the records, or one value for all.
struct InputSource {
    int column = -1;  // index into the record's fields
    long double constant = 0;
    bool fromOption = false;  // the constant is an option's
};

// Finds each input's column or option; refuses an input named by two columns
// (DataError) and an option given beside its column (UsageError).
std::vector<InputSource> FindInputs(const TableRequest& request, const Arguments& arguments,
                                    const std::vector<std::string>& header, long line);

// Refuses a header that already holds a column named as a result column.
void RefuseResultNames(const std::vector<std::string>& header, const std::vector<std::string>& results, long line);

}  // namespace cli
