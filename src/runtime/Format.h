#pragma once
// printf-style formatting as the program's lists and files need it:
// "%12.5g", "%18.5g", "%12s", "%18s", "%d" and the like. "%g" writes its
// exponent with at least 3 digits ("1.2346E-005") and uses the current
// decimal separator; without a precision it shows 15 digits. A width pads on
// the left, or on the right after "-"; a longer text is written whole. "%d"
// takes an integer (precision: least digits), "%s" a text (precision: most
// characters), "%g" a real or an integer, "%%" writes "%". An unknown
// specifier, a missing or mismatched argument throws ConvertError
// "Format '<pattern>' invalid or incompatible with argument".
#include <initializer_list>
#include <string>
#include <utility>

namespace rt {

class FormatArg {
public:
    enum class Kind { Real, Integer, Text };
    FormatArg(long double v) : kind(Kind::Real), real(v) {}
    FormatArg(double v) : kind(Kind::Real), real(v) {}
    FormatArg(int v) : kind(Kind::Integer), integer(v) {}
    FormatArg(long long v) : kind(Kind::Integer), integer(v) {}
    FormatArg(const char* v) : kind(Kind::Text), text(v) {}
    FormatArg(std::string v) : kind(Kind::Text), text(std::move(v)) {}

    Kind kind;
    long double real = 0;
    long long integer = 0;
    std::string text;
};

std::string Format(const std::string& pattern, std::initializer_list<FormatArg> args);

// Appends exactly what Format("%<width>.<precision>g", {value}) writes, without
// reading a pattern: the lists' "%12.5g" and "%18.5g" columns, a million
// values at a time.
void AppendGeneral(std::string& out, long double value, int width, int precision);

// Picture formats of the charts: "###0.###", "#,##0.###", "0", "0.0", "0.#",
// "#.#", "#,##0.00;(#,##0.00)", "00e-0", "#.0\"x10\"E+0", "#.#x10E-#".
// "0" is a digit always shown, "#" one shown when it counts; the first "."
// is the decimal separator (left out when no decimal follows), a "," before it
// groups thousands (with "," under a "." separator, "." under ","); "E+0",
// "E-0" (or "e") write the number in scientific notation with as many digits
// before the point as the picture has there; quoted text is copied. Up to
// three sections split by ";": positive, negative (written without a sign),
// zero. A value that shows as zero is formatted as zero, without a sign, and
// a number is never left without any digit ("#.#" of 0 is "0"). Values are
// rounded half away from zero; an empty picture writes FloatToStr's text.
std::string FormatFloat(const std::string& picture, long double value);

}  // namespace rt
