#include "populationlines/NumberTable.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "physics/CheckedMath.h"
#include "runtime/NumberText.h"

namespace populations {
namespace {

// 10^0 .. 10^27, each exact in a 10-byte real.
constexpr long double kPowersOfTen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kLargestExactPower = 27;
constexpr int kMostExactDigits = 19;  // 10^19 < 2^64

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The common number: up to 19 significant digits and a power of ten that is
// exact, so digits * 10^k or digits / 10^k is the one correctly rounded step
// strtold makes too. False for anything else, which then goes the long way.
bool ReadSimpleReal(const char* p, const char* end, char separator, long double& value)
{
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    std::uint64_t digits = 0;
    int significant = 0;
    int power = 0;
    bool any = false;
    for (; p != end && isDigit(*p); ++p) {
        any = true;
        if (digits == 0 && *p == '0')
            continue;
        if (++significant > kMostExactDigits)
            return false;
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (p != end && *p == separator) {
        for (++p; p != end && isDigit(*p); ++p) {
            any = true;
            --power;
            if (digits == 0 && *p == '0')
                continue;
            if (++significant > kMostExactDigits)
                return false;
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    if (!any)
        return false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-'))
            negativeExponent = *p++ == '-';
        int exponent = 0;
        int exponentDigits = 0;
        for (; p != end && isDigit(*p); ++p) {
            if (++exponentDigits > 4)
                return false;
            exponent = exponent * 10 + (*p - '0');
        }
        if (exponentDigits == 0)
            return false;
        power += negativeExponent ? -exponent : exponent;
    }
    if (p != end)
        return false;
    long double magnitude = 0;
    if (digits != 0) {
        if (power > kLargestExactPower || power < -kLargestExactPower)
            return false;
        magnitude = static_cast<long double>(digits);
        magnitude = power >= 0 ? magnitude * kPowersOfTen[power] : magnitude / kPowersOfTen[-power];
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

// One token as the list keeps it: a 10-byte real narrowed to 8 bytes.
double ReadToken(const char* begin, const char* end, char separator)
{
    long double value = 0;
    if (!ReadSimpleReal(begin, end, separator, value))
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
