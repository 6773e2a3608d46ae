#include "NumberText.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <string>

namespace rt {

namespace {

char separator = '.';

std::string nonFiniteText(long double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// A rounded, non-zero value in plain notation: all digits, no exponent.
std::string plainText(const DecimalDigits& value)
{
    const int length = static_cast<int>(value.digits.size());
    const int intDigits = value.exponent + 1;
    std::string text = intDigits > 0 ? DigitsAt(value.digits, 0, intDigits) : "0";
    if (length > intDigits)
        text += separator + DigitsAt(value.digits, intDigits, length - intDigits);
    return text;
}

// The exponent digits of the general format that a fixed format falls back to.
constexpr int kFixedExponentDigits = 2;

}  // namespace

char DecimalSeparator() { return separator; }
void SetDecimalSeparator(char value) { separator = value; }

void InitDecimalSeparatorFromLocale()
{
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* conv = std::localeconv();
        if (conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] != '\0'
            && conv->decimal_point[1] == '\0')
            separator = conv->decimal_point[0];
    }
    // Everything else formats and reads with the C conventions.
    std::setlocale(LC_NUMERIC, "C");
}

std::string FormatGeneral(long double value, int precision, int exponentDigits, int smallestPlainExponent)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    precision = std::clamp(precision, 1, kMaxSignificantDigits);
    const DecimalDigits rounded = SignificantDigits(value, precision);
    if (rounded.isZero())
        return "0";
    std::string text = rounded.negative ? "-" : "";
    if (rounded.exponent >= smallestPlainExponent && rounded.exponent < precision)
        return text + plainText(rounded);
    text += rounded.digits[0];
    if (rounded.digits.size() > 1)
        text += separator + rounded.digits.substr(1);
    text += 'E';
    if (rounded.exponent < 0)
        text += '-';
    std::string exponent = std::to_string(std::abs(rounded.exponent));
    if (static_cast<int>(exponent.size()) < exponentDigits)
        exponent.insert(0, static_cast<std::size_t>(exponentDigits) - exponent.size(), '0');
    return text + exponent;
}

std::string FormatFixed(long double value, int precision, int decimals)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    precision = std::clamp(precision, 1, kMaxSignificantDigits);
    decimals = std::clamp(decimals, 0, kMaxSignificantDigits);
    const DecimalDigits significant = SignificantDigits(value, precision);
    if (!significant.isZero() && significant.exponent >= precision)
        return FormatGeneral(value, precision, kFixedExponentDigits);
    const DecimalDigits rounded = RoundDecimals(significant, decimals);
    const int intDigits = rounded.isZero() ? 0 : rounded.exponent + 1;
    std::string text = (rounded.negative && !rounded.isZero()) ? "-" : "";
    text += intDigits > 0 ? DigitsAt(rounded.digits, 0, intDigits) : "0";
    if (decimals > 0)
        text += separator + DigitsAt(rounded.digits, intDigits, decimals);
    return text;
}

std::string FloatToStr(long double value) { return FormatGeneral(value, 15, 0); }

std::string IntToStr(long long value) { return std::to_string(value); }

}  // namespace rt
