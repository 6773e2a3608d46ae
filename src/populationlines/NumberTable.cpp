#include "populationlines/NumberTable.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "physics/CheckedMath.h"
#include "runtime/NumberText.h"
#include "runtime/PlainDecimal.h"

namespace populations {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Past the blanks at p; eight spaces at a time, since the columns are
// padded with them.
const char* SkipBlanks(const char* p, const char* end)
{
    static constexpr char kEightSpaces[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    while (end - p >= 8 && std::memcmp(p, kEightSpaces, 8) == 0)
        p += 8;
    while (p != end && IsBlank(*p))
        ++p;
    return p;
}

// The token at p as the list keeps it: a 10-byte real narrowed to 8 bytes.
// Returns the end of the token.
const char* ReadToken(const char* p, const char* end, char separator, double& number)
{
    long double value = 0;
    const char* tokenEnd = rt::ReadPlainDecimalPrefix(p, end, separator, value);
    if (tokenEnd == nullptr || (tokenEnd != end && !IsBlank(*tokenEnd))) {
        tokenEnd = p;
        while (tokenEnd != end && !IsBlank(*tokenEnd))
            ++tokenEnd;
        value = rt::StrToFloat(std::string(p, tokenEnd));
    }
    number = physics::ToDouble(value);
    return tokenEnd;
}

// The numbers of one line, in order.
void ReadLine(const char* p, const char* end, char separator, std::vector<double>& values)
{
    values.clear();
    while (true) {
        p = SkipBlanks(p, end);
        if (p == end)
            return;
        double number = 0;
        p = ReadToken(p, end, separator, number);
        values.push_back(number);
    }
}

// The end of the line at p: its '\n' or the end of the text (memchr looks
// at many bytes a step).
const char* LineEnd(const char* p, const char* end)
{
    if (p == end)
        return end;
    const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    return found != nullptr ? static_cast<const char*>(found) : end;
}

std::size_t LineBreaks(const char* p, const char* end)
{
    std::size_t count = 0;
    for (p = LineEnd(p, end); p != end; p = LineEnd(p + 1, end))
        ++count;
    return count;
}

}  // namespace

void ReadNumberTable(std::string_view text, int firstLine, NumberTable& table)
{
    table = NumberTable();
    const char separator = rt::DecimalSeparator();
    std::vector<double> values;
    const char* p = text.data();
    const char* const end = p + text.size();
    for (int lineNumber = 1; p != end || lineNumber == 1; ++lineNumber) {
        const char* lineEnd = LineEnd(p, end);
        if (lineNumber >= firstLine) {
            ReadLine(p, lineEnd, separator, values);
            if (lineNumber == firstLine) {
                table.columns = values.size();
                table.cells.reserve(table.columns * (LineBreaks(lineEnd, end) + 1));
            }
            if (!values.empty()) {
                const std::size_t kept = std::min(table.columns, values.size());
                // One by one: a library copy call per row costs more than the row.
                for (std::size_t i = 0; i < kept; ++i)
                    table.cells.push_back(values[i]);
                table.cells.resize(table.cells.size() + (table.columns - kept), 0.0);
                ++table.rows;
            }
        }
        if (lineEnd == end)
            break;
        p = lineEnd + 1;
    }
}

}  // namespace populations
