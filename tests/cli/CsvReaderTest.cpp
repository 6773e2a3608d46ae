// The CSV reader record by record, and the text of fields in messages.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/Csv.h"
#include "cli/MessageText.h"

namespace {

// Holds the fields and starting line of each record read, plus the first syntax error as
// "line:column: message". The error string stays empty when the text parses.
struct Read {
    std::vector<std::vector<std::string>> records;
    std::vector<long> lines;
    std::string error;
};

// Reads until Next returns false or throws. Records read before an error are kept, and only the
// error's position and message are recorded.
Read ReadAll(const std::string& text, char separator = ',', cli::CsvLimits limits = {})
{
    std::istringstream in(text);
    cli::CsvReader reader(in, separator, limits);
    // One record is reused for every Next call, so its fields are copied into the results each
    // time.
    cli::CsvRecord record;
    Read read;
    try {
        while (reader.Next(record)) {
            read.records.push_back(record.fields);
            read.lines.push_back(record.line);
        }
    } catch (const cli::CsvSyntaxError& error) {
        read.error = std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
    }
    return read;
}

using Records = std::vector<std::vector<std::string>>;

TEST(CsvReader, RecordsFieldsAndLines)
{
    const struct {
        std::string text;
        char separator;
        Records records;
        std::vector<long> lines;
    } cases[] = {
        {"\xEF\xBB\xBF" "a,b\n1,2", ',', {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"a\r\rb\r\nc\nd", ',', {{"a"}, {"b"}, {"c"}, {"d"}}, {1, 3, 4, 5}},
        {"\"x\ry\",\"q\"\"\"\rz", ',', {{"x\ry", "q\""}, {"z"}}, {1, 3}},
        {"a\"b,c\nd", ',', {{"a\"b", "c"}, {"d"}}, {1, 2}},
        {"a;\"b;c\";\nx", ';', {{"a", "b;c", ""}, {"x"}}, {1, 2}},
        {",,\n", ',', {{"", "", ""}}, {1}},
    };
    for (const auto& c : cases) {
        const Read read = ReadAll(c.text, c.separator);
        EXPECT_EQ(read.error, "") << c.text;
        EXPECT_EQ(read.records, c.records) << c.text;
        EXPECT_EQ(read.lines, c.lines) << c.text;
    }
}

TEST(CsvReader, RefusesBrokenRecordsAndRecordsPastTheLimits)
{
    // Judging by the messages, the limits are 12 bytes per record and 3 fields per record.
    const cli::CsvLimits small{12, 3};
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"a\n\"open\nmore", "2:0: quoted field not closed (opened on line 2)"},
        {"a\n\"x\"y,1", "2:1: text after the closing quote of a field"},
        {"a\nb\n1234567890123", "3:0: record longer than 12 bytes"},
        {"a\r\"1234567\r\r8901\"", "2:0: record longer than 12 bytes"},
        {"a\n,,,", "2:0: record of more than 3 fields"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAll(c.text, ',', small).error, c.error) << c.text;
}

// Control bytes, backslashes and invalid UTF-8 bytes come out as escapes, while valid UTF-8 passes
// unchanged. Text longer than 40 characters is cut to 40 and followed by "...", so 41 x's become
// 40 x's plus "...", and exactly 40 are kept whole.
TEST(MessageText, FieldsAreEscapedAndCut)
{
    const struct {
        std::string field;
        std::string shown;
    } cases[] = {
        {"12.5", "12.5"},
        {std::string("a\0b\tc\n\\", 7), "a\\0b\\tc\\n\\\\"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac", "gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac"},
        {"\xc3\x28 \xed\xa0\x80 \xc2\x9b", "\\xc3( \\xed\\xa0\\x80 \\xc2\\x9b"},
        {std::string(41, 'x'), std::string(40, 'x') + "..."},
        {std::string(40, 'x'), std::string(40, 'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cli::ShownField(c.field), c.shown);
}

}  // namespace
