/*
 * Turns numbers into text in the general and fixed formats, using one process-wide decimal
 * separator that starts as '.' and can be set directly or from the user's locale. The public
 * formatters call generalChars, which writes into a caller-owned buffer. Non-finite values become
 * fixed words, the common case rounds to a 64-bit significand without building a string, and other
 * values go through the DecimalDigits rounding. generalDigitsChars then lays out plain or E
 * notation. FormatFixed falls back to the general format when the integer part is too wide for the
 * precision.
 */
#include "NumberText.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>

namespace rt {

namespace {

// Every conversion here and the picture renderer read this at each call, so a change takes effect
// on the next conversion.
char separator = '.';

std::string nonFiniteText(long double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// The exponent digits of the general format that a fixed format falls back to.
constexpr int kFixedExponentDigits = 2;

}  // namespace

char DecimalSeparator() { return separator; }
void SetDecimalSeparator(char value) { separator = value; }

void InitDecimalSeparatorFromLocale()
{
    // An empty locale name takes the user's environment. Only a one-character decimal point can be
    // stored, so a longer point leaves the separator unchanged.
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* conv = std::localeconv();
        if (conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] != '\0'
            && conv->decimal_point[1] == '\0')
            separator = conv->decimal_point[0];
    }
    // Everything else formats and reads with the C conventions.
    std::setlocale(LC_NUMERIC, "C");
}

namespace {

// Longest general text: sign, 18 digits, separator, "E-" and up to 32
// exponent digits (plain notation: "0.000" and 18 digits).
constexpr std::size_t kGeneralTextSize = 64;

// Writes the general format of the rounded digits (digits[0] at the power
// exponent; length >= 1) into text; returns its length.
std::size_t generalDigitsChars(char* text, bool negative, const char* digits, int length, int exponent,
                               int precision, int exponentDigits, int smallestPlainExponent)
{
    char* out = text;
    if (negative)
        *out++ = '-';
    // Plain notation is used only when the leading power lies from smallestPlainExponent to
    // precision - 1. For example, digits "12" at exponent -3 give intDigits -2, so the output is
    // "0.", two zeros, "12", which is "0.0012".
    if (exponent >= smallestPlainExponent && exponent < precision) {
        // Plain notation: the integer digits (zeros past the last digit), or 0.
        const int intDigits = exponent + 1;
        if (intDigits <= 0) {
            *out++ = '0';
            *out++ = separator;
            out = std::fill_n(out, -intDigits, '0');
            out = std::copy_n(digits, length, out);
        } else if (length <= intDigits) {
            out = std::copy_n(digits, length, out);
            out = std::fill_n(out, intDigits - length, '0');
        } else {
            out = std::copy_n(digits, intDigits, out);
            *out++ = separator;
            out = std::copy_n(digits + intDigits, length - intDigits, out);
        }
        return static_cast<std::size_t>(out - text);
    }
    *out++ = digits[0];
    if (length > 1) {
        *out++ = separator;
        out = std::copy_n(digits + 1, length - 1, out);
    }
    *out++ = 'E';
    if (exponent < 0)
        *out++ = '-';
    char exponentText[12];
    int exponentLength = 0;
    // Exponent digits come out least significant first, at least one, so a zero exponent prints
    // "0". They are written reversed after the zero padding, so exponent 5 with exponentDigits 2
    // gives "E05".
    for (unsigned e = static_cast<unsigned>(std::abs(exponent)); e != 0 || exponentLength == 0; e /= 10)
        exponentText[exponentLength++] = static_cast<char>('0' + e % 10);
    for (int i = exponentLength; i < exponentDigits; ++i)
        *out++ = '0';
    while (exponentLength > 0)
        *out++ = exponentText[--exponentLength];
    return static_cast<std::size_t>(out - text);
}

// Writes the general format of value into text; returns its length.
std::size_t generalChars(char* text, long double value, int precision, int exponentDigits,
                         int smallestPlainExponent)
{
    if (!std::isfinite(value)) {
        const std::string special = nonFiniteText(value);
        special.copy(text, special.size());
        return special.size();
    }
    // Precision is clamped to at most kMaxSignificantDigits, the size of the digits buffer below.
    precision = std::clamp(precision, 1, kMaxSignificantDigits);
    exponentDigits = std::clamp(exponentDigits, 0, 32);
    // The common case rounds without building any string.
    std::uint64_t kept = 0;
    int exponent = 0;
    const long double magnitude = std::fabs(value);
    if (ExactSignificand(magnitude, precision, kept, exponent) || FastSignificand(magnitude, precision, kept, exponent)) {
        char digits[kMaxSignificantDigits];
        const int length = SignificandDigits(kept, precision, digits);
        return generalDigitsChars(text, std::signbit(value), digits, length, exponent, precision, exponentDigits,
                                  smallestPlainExponent);
    }
    // The slow path writes a zero result as a bare "0", without a sign or separator.
    const DecimalDigits rounded = SignificantDigits(value, precision);
    if (rounded.isZero()) {
        *text = '0';
        return 1;
    }
    return generalDigitsChars(text, rounded.negative, rounded.digits.data(), static_cast<int>(rounded.digits.size()),
                              rounded.exponent, precision, exponentDigits, smallestPlainExponent);
}

}  // namespace

std::string FormatGeneral(long double value, int precision, int exponentDigits, int smallestPlainExponent)
{
    char text[kGeneralTextSize];
    return std::string(text, generalChars(text, value, precision, exponentDigits, smallestPlainExponent));
}

void AppendGeneralPadded(std::string& out, long double value, int precision, int exponentDigits, int width)
{
    // The number is written behind room for the blanks, so that a list's
    // column goes into out in one piece.
    char text[2 * kGeneralTextSize];
    // The number starts kGeneralTextSize bytes in, leaving that much room in front for blanks. The
    // -4 gives the same plain range as FormatGeneral's default.
    char* const number = text + kGeneralTextSize;
    const std::size_t length = generalChars(number, value, precision, exponentDigits, -4);
    // For example, width 10 and text "3.5" give 7 blanks. A text at least as wide as width gets
    // none.
    const std::size_t blanks = width > static_cast<int>(length) ? static_cast<std::size_t>(width) - length : 0;
    // Padding wider than the reserved room is appended on its own, before the number.
    if (blanks > kGeneralTextSize) {
        out.append(blanks, ' ');
        out.append(number, length);
        return;
    }
    // The blanks are written directly in front of the number, so one append adds padding and
    // number together.
    std::memset(number - blanks, ' ', blanks);
    out.append(number - blanks, blanks + length);
}

std::string FormatFixed(long double value, int precision, int decimals)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    precision = std::clamp(precision, 1, kMaxSignificantDigits);
    decimals = std::clamp(decimals, 0, kMaxSignificantDigits);
    const DecimalDigits significant = SignificantDigits(value, precision);
    // The choice rests on the significant-digit rounding, so a value whose rounded integer part
    // needs more than precision digits switches to E notation with two exponent digits.
    if (!significant.isZero() && significant.exponent >= precision)
        return FormatGeneral(value, precision, kFixedExponentDigits);
    const DecimalDigits rounded = RoundDecimals(significant, decimals);
    // A zero result has no integer digits, so it shows "0" and its minus sign is dropped.
    const int intDigits = rounded.isZero() ? 0 : rounded.exponent + 1;
    std::string text = (rounded.negative && !rounded.isZero()) ? "-" : "";
    text += intDigits > 0 ? DigitsAt(rounded.digits, 0, intDigits) : "0";
    // With decimals 0, neither separator nor fraction is written.
    if (decimals > 0)
        text += separator + DigitsAt(rounded.digits, intDigits, decimals);
    return text;
}

std::string FloatToStr(long double value) { return FormatGeneral(value, 15, 0); }

std::string IntToStr(long long value) { return std::to_string(value); }

}  // namespace rt
