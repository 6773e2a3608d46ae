// Format of Format.h: printf-style specifiers %d, %s, %g and %%.
#include "Format.h"

#include "Errors.h"
#include "NumberText.h"

#include <cctype>
#include <cstdlib>

namespace rt {

namespace {

// Exponent digits of "%g".
constexpr int kFormatExponentDigits = 3;
// Significant digits of "%g" without a precision.
constexpr int kFormatDefaultPrecision = 15;

// One parsed conversion: an optional '-', a width, an optional '.' with a precision, and the type
// letter, lowercased.
struct Specifier {
    bool leftJustify = false;
    int width = 0;
    int precision = -1;  // -1: none given
    char type = 0;
};

[[noreturn]] void raiseBadFormat(const std::string& pattern)
{
    throw ConvertError("Format '" + pattern + "' invalid or incompatible with argument");
}

// Reads a run of decimal digits at pos and advances past them; no digit gives 0. Values above
// 1000000 raise, and the check after each digit keeps the int from overflowing.
int readNumber(const std::string& pattern, std::size_t& pos)
{
    int value = 0;
    while (pos < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[pos]))) {
        value = value * 10 + (pattern[pos] - '0');
        if (value > 1000000)
            raiseBadFormat(pattern);
        ++pos;
    }
    return value;
}

// Reads the specifier after a '%' at pos; leaves pos behind its type letter.
Specifier readSpecifier(const std::string& pattern, std::size_t& pos)
{
    Specifier specifier;
    if (pos < pattern.size() && pattern[pos] == '-') {
        specifier.leftJustify = true;
        ++pos;
    }
    specifier.width = readNumber(pattern, pos);
    if (pos < pattern.size() && pattern[pos] == '.') {
        ++pos;
        // A '.' with no digits after it gives precision 0, not -1.
        specifier.precision = readNumber(pattern, pos);
    }
    // A pattern that ends inside a specifier, as in "%5", has no type letter.
    if (pos >= pattern.size())
        raiseBadFormat(pattern);
    // Lowercased, so "%G", "%D" and "%S" work as their lowercase forms.
    specifier.type = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[pos++])));
    return specifier;
}

// The integer's digits, zero-filled after any minus sign up to minDigits: -42 with minDigits 5
// gives "-00042"; minDigits -1 leaves the text as it is.
std::string integerText(long long value, int minDigits)
{
    std::string digits = IntToStr(value);
    const std::size_t start = value < 0 ? 1 : 0;
    const int count = static_cast<int>(digits.size() - start);
    if (count < minDigits)
        digits.insert(start, static_cast<std::size_t>(minDigits - count), '0');
    return digits;
}

std::string argumentText(const Specifier& specifier, const FormatArg& arg, const std::string& pattern)
{
    switch (specifier.type) {
    case 'd':
        if (arg.kind != FormatArg::Kind::Integer)
            raiseBadFormat(pattern);
        return integerText(arg.integer, specifier.precision);
    case 's':
        if (arg.kind != FormatArg::Kind::Text)
            raiseBadFormat(pattern);
        // A precision truncates the text to that many characters; "%.0s" writes nothing.
        return specifier.precision >= 0 ? arg.text.substr(0, static_cast<std::size_t>(specifier.precision)) : arg.text;
    case 'g': {
        if (arg.kind == FormatArg::Kind::Text)
            raiseBadFormat(pattern);
        // An integer argument is converted to a real, so "%g" takes both kinds.
        const long double value = arg.kind == FormatArg::Kind::Real ? arg.real : static_cast<long double>(arg.integer);
        const int precision = specifier.precision >= 0 ? specifier.precision : kFormatDefaultPrecision;
        return FormatGeneral(value, precision, kFormatExponentDigits);
    }
    default:
        // Any other letter, such as 'f' or 'x', is rejected.
        raiseBadFormat(pattern);
    }
}

// Width counts characters; a text as long as the width or longer is returned whole.
std::string padded(const std::string& text, const Specifier& specifier)
{
    const int missing = specifier.width - static_cast<int>(text.size());
    if (missing <= 0)
        return text;
    const std::string blanks(static_cast<std::size_t>(missing), ' ');
    return specifier.leftJustify ? text + blanks : blanks + text;
}

}  // namespace

// Copies the text outside specifiers and uses one argument per specifier, in order; arguments left
// over are ignored.
std::string Format(const std::string& pattern, std::initializer_list<FormatArg> args)
{
    std::string out;
    auto next = args.begin();
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const char c = pattern[pos++];
        if (c != '%') {
            out += c;
            continue;
        }
        // "%%" writes one '%' and uses no argument.
        if (pos < pattern.size() && pattern[pos] == '%') {
            out += '%';
            ++pos;
            continue;
        }
        const Specifier specifier = readSpecifier(pattern, pos);
        if (next == args.end())
            raiseBadFormat(pattern);
        out += padded(argumentText(specifier, *next++, pattern), specifier);
    }
    return out;
}

void AppendGeneral(std::string& out, long double value, int width, int precision)
{
    // Passes the same exponent digits as "%g", so the text matches what Format writes.
    AppendGeneralPadded(out, value, precision, kFormatExponentDigits, width);
}

}  // namespace rt
