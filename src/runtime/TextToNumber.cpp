// Text to number: StrToFloat and StrToInt of NumberText.h.
#include "NumberText.h"

#include "Errors.h"
#include "PlainDecimal.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <locale.h>
#include <stdlib.h>
#include <string_view>

namespace rt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text without surrounding blanks (spaces and tabs).
std::string_view trimmedView(std::string_view text)
{
    // Only spaces and tabs count as blanks. An all-blank text gives an empty view, which both
    // readers reject.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string trimmed(const std::string& text) { return std::string(trimmedView(text)); }

// Skips digits from pos; returns how many there were.
std::size_t skipDigits(const std::string& text, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return pos - start;
}

// The real number syntax with the given separator, rewritten with '.' for the
// C library; empty when the text is not a number.
std::string canonicalReal(const std::string& text, char separator)
{
    std::string out = text;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    // At least one digit is needed on either side of the separator: under ',', "1," and ",5" pass
    // while "," alone does not.
    std::size_t digits = skipDigits(text, pos);
    if (pos < text.size() && text[pos] == separator) {
        // The separator is replaced by '.' in place, so the C conversion under the "C" locale
        // reads it.
        out[pos] = '.';
        ++pos;
        digits += skipDigits(text, pos);
    }
    if (digits == 0)
        return {};
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        if (skipDigits(text, pos) == 0)
            return {};
    }
    // Any character left over, such as a second separator, rejects the text.
    return pos == text.size() ? out : std::string();
}

locale_t cLocale()
{
    // Created once on first use and kept for the whole process, so the conversion never depends on
    // the global locale.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

[[noreturn]] void raiseNotReal(const std::string& text)
{
    throw ConvertError("'" + text + "' is not a valid floating point value");
}

[[noreturn]] void raiseNotInteger(const std::string& text)
{
    throw ConvertError("''" + text + "'' is not a valid integer value");
}

}  // namespace

long double StrToFloat(const std::string& text)
{
    long double value = 0;
    // The quick exact reader takes most texts; only what it declines goes through the syntax check
    // and the C library.
    if (ReadPlainDecimal(trimmedView(text), DecimalSeparator(), value))
        return value;
    const std::string canonical = canonicalReal(trimmed(text), DecimalSeparator());
    if (canonical.empty())
        raiseNotReal(text);
    value = strtold_l(canonical.c_str(), nullptr, cLocale());
    // A result that overflows to infinity gets the same error as bad syntax.
    if (!std::isfinite(value))
        raiseNotReal(text);
    return value;
}

int StrToInt(const std::string& text)
{
    const std::string digits = trimmed(text);
    std::size_t pos = 0;
    const bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-'))
        ++pos;
    if (skipDigits(digits, pos) == 0 || pos != digits.size())
        raiseNotInteger(text);
    // Accumulated as a negative number so INT_MIN fits.
    long long value = 0;
    // The loop starts past any sign. Each step is checked against INT_MIN, so the long long never
    // grows far beyond the int range.
    for (std::size_t i = negative || digits[0] == '+' ? 1 : 0; i < digits.size(); ++i) {
        value = value * 10 - (digits[i] - '0');
        if (value < INT_MIN)
            raiseNotInteger(text);
    }
    if (!negative) {
        // "2147483648" reaches INT_MIN while accumulating but fails here, while "-2147483648"
        // returns INT_MIN.
        if (-value > INT_MAX)
            raiseNotInteger(text);
        value = -value;
    }
    return static_cast<int>(value);
}

}  // namespace rt
