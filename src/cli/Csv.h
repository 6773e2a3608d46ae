#pragma once
// Comma-separated values as RFC 4180 describes them: fields separated by a
// separator (a comma, or ';' or a tab as spreadsheets write them), records by
// CR LF, LF or a lone CR; a field in double quotes may hold separators, quotes
// (doubled) and line breaks. A UTF-8 byte-order mark before the first record
// is skipped. Read as a stream, one record at a time, through a buffer of
// fixed size; a record's size and its field count are limited, so any input
// takes bounded memory.
#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct CsvRecord {
    std::vector<std::string> fields;
    long line = 0;  // the input line the record starts on, counted from 1
};

// How large a record may be; beyond them the reader refuses the input.
struct CsvLimits {
    std::size_t recordBytes = std::size_t{16} << 20;  // 16 MiB, line breaks excluded
    std::size_t fields = 100000;
};

// A record the reader cannot make sense of: a quote left open, text after a
// closing quote, a record beyond the limits. The reader cannot go on after it.
struct CsvSyntaxError {
    std::string message;
    long line = 0;
    long column = 0;  // the field, counted from 1; 0: the record as a whole
};

class CsvReader {
public:
    explicit CsvReader(std::istream& in, char separator = ',', CsvLimits limits = {});

    // The text of the next record as it stands in the input (quotes kept,
    // line ending left out) and the line it starts on; false at the end of the
    // input. Empty lines are skipped. Raises CsvSyntaxError.
    bool NextText(std::string& text, long& line);
    // The next record split into its fields; false at the end of the input.
    bool Next(CsvRecord& record);

    void SetSeparator(char separator) { separator_ = separator; }
    // Called before the reader waits for more input (a slow pipe), so what
    // has been computed can be passed on first.
    void SetBeforeWait(std::function<void()> beforeWait) { beforeWait_ = std::move(beforeWait); }
    char Separator() const { return separator_; }

private:
    bool Fill();
    int Peek();
    int Get();
    void SkipByteOrderMark();

    std::istream& in_;
    char separator_;
    CsvLimits limits_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t size_ = 0;
    long line_ = 1;
    bool started_ = false;
    std::string text_;
    std::function<void()> beforeWait_;
};

// Splits a record's text (as NextText gives it) into its fields, unquoted.
// line: for the messages. Raises CsvSyntaxError.
void SplitCsvRecord(std::string_view text, char separator, long line, const CsvLimits& limits,
                    std::vector<std::string>& fields);

// Appends a field, in quotes when it holds the separator, a quote, a line
// break or leading or trailing blanks.
void AppendCsvField(std::string& out, std::string_view field, char separator = ',');

}  // namespace cli
