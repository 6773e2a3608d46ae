#pragma once
// Comma-separated values as RFC 4180 describes them: fields separated by
// commas, records by CR LF (a lone LF is accepted too), a field in double
// quotes may hold commas, quotes (doubled) and line breaks. Read as a stream,
// one record at a time, so any length of input takes the same memory.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct CsvRecord {
    std::vector<std::string> fields;
    long line = 0;  // the input line the record starts on, counted from 1
};

// A record the reader cannot make sense of: a quote left open, or text after
// a closing quote.
struct CsvSyntaxError {
    std::string message;
    long line = 0;
    long column = 0;
};

class CsvReader {
public:
    explicit CsvReader(std::istream& in);

    // The next record; false at the end of the input. Empty lines are skipped.
    // Raises CsvSyntaxError.
    bool Next(CsvRecord& record);

private:
    bool Fill();
    int Peek();
    int Get();

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t size_ = 0;
    long line_ = 1;
};

// Appends a field, in quotes when it holds the delimiter, a quote, a line
// break or leading or trailing blanks.
void AppendCsvField(std::string& out, std::string_view field);

}  // namespace cli
