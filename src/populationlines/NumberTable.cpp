#include "populationlines/NumberTable.h"

#include <algorithm>
#include <string>

#include "physics/CheckedMath.h"
#include "runtime/NumberText.h"
#include "runtime/PlainDecimal.h"

namespace populations {
namespace {

// One token as the list keeps it: a 10-byte real narrowed to 8 bytes.
double ReadToken(const char* begin, const char* end, char separator)
{
    long double value = 0;
    if (!rt::ReadPlainDecimal(std::string_view(begin, static_cast<std::size_t>(end - begin)), separator, value))
        value = rt::StrToFloat(std::string(begin, end));
    return physics::ToDouble(value);
}

// The numbers of one line, in order.
void ReadLine(const char* p, const char* end, char separator, std::vector<double>& values)
{
    values.clear();
    while (true) {
        while (p != end && (*p == ' ' || *p == '\t'))
            ++p;
        if (p == end)
            return;
        const char* tokenEnd = p;
        while (tokenEnd != end && *tokenEnd != ' ' && *tokenEnd != '\t')
            ++tokenEnd;
        values.push_back(ReadToken(p, tokenEnd, separator));
        p = tokenEnd;
    }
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
        const char* lineEnd = std::find(p, end, '\n');
        if (lineNumber >= firstLine) {
            ReadLine(p, lineEnd, separator, values);
            if (lineNumber == firstLine) {
                table.columns = values.size();
                table.cells.reserve(table.columns * static_cast<std::size_t>(std::count(lineEnd, end, '\n') + 1));
            }
            if (!values.empty()) {
                const std::size_t kept = std::min(table.columns, values.size());
                table.cells.insert(table.cells.end(), values.begin(), values.begin() + static_cast<long>(kept));
                table.cells.resize(table.cells.size() + (table.columns - kept), 0.0L);
                ++table.rows;
            }
        }
        if (lineEnd == end)
            break;
        p = lineEnd + 1;
    }
}

}  // namespace populations
