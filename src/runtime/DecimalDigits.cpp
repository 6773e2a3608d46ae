#include "DecimalDigits.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {

// Digits printed beyond the first; one more than any rounding needs.
constexpr int kPrintedDecimals = kMaxSignificantDigits + 1;

void dropTrailingZeros(DecimalDigits& value)
{
    const auto last = value.digits.find_last_not_of('0');
    value.digits.erase(last == std::string::npos ? 0 : last + 1);
}

// Keeps the first `keep` digits (keep may be <= 0), rounding half away from zero.
DecimalDigits roundAt(const DecimalDigits& value, int keep)
{
    if (keep >= static_cast<int>(value.digits.size()))
        return value;
    DecimalDigits result;
    result.negative = value.negative;
    if (keep < 0)
        return result;
    const bool up = value.digits[static_cast<std::size_t>(keep)] >= '5';
    // A leading 0 takes the carry of 9...9 -> 10...0 and of keep == 0.
    std::string kept = "0" + value.digits.substr(0, static_cast<std::size_t>(keep));
    int exponent = value.exponent + 1;
    if (up) {
        std::size_t i = kept.size();
        while (i-- > 0) {
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
    }
    if (kept[0] == '0') {
        kept.erase(0, 1);
        --exponent;
    }
    result.digits = kept;
    result.exponent = exponent;
    dropTrailingZeros(result);
    return result;
}

}  // namespace

DecimalDigits ExactDigits(long double value)
{
    DecimalDigits result;
    result.negative = std::signbit(value);
    if (value == 0)
        return result;
    char buffer[64];
    // Printing toward zero gives an exact prefix of the expansion, which is
    // all that rounding half away from zero needs.
    const int mode = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    std::snprintf(buffer, sizeof buffer, "%.*Le", kPrintedDecimals, std::fabs(value));
    std::fesetround(mode);
    // "d.ddd...e+xx"; the point may be any character under a foreign C locale.
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            result.digits += *p;
    }
    result.exponent = std::atoi(p + 1);
    dropTrailingZeros(result);
    return result;
}

DecimalDigits RoundSignificant(const DecimalDigits& value, int count)
{
    return roundAt(value, count);
}

std::string DigitsAt(const std::string& digits, int first, int count)
{
    std::string out;
    for (int i = first; i < first + count; ++i)
        out += (i >= 0 && i < static_cast<int>(digits.size())) ? digits[static_cast<std::size_t>(i)] : '0';
    return out;
}

DecimalDigits RoundDecimals(const DecimalDigits& value, int decimals)
{
    return roundAt(value, value.exponent + 1 + decimals);
}

DecimalDigits RoundDecimalsWithin(const DecimalDigits& value, int decimals, int count)
{
    return roundAt(value, std::min(value.exponent + 1 + decimals, count));
}

}  // namespace rt
