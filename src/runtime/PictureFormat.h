#pragma once
// One section of a picture format such as "#,##0.00" or "#.0\"x10\"E+0",
// parsed, and its rendering of a non-negative value. FormatFloat picks the
// section by the value's sign.
#include <string>
#include <vector>

namespace rt {

struct PictureToken {
    enum class Kind { Digit, Point, Exponent, Literal };
    Kind kind = Kind::Literal;
    bool fraction = false;  // a digit placeholder after the decimal point
    std::string text;       // the literal's text; "E" or "e" of an exponent
};

struct PictureSection {
    std::vector<PictureToken> tokens;
    int intCount = 0;       // digit placeholders before the point
    int intMin = 0;         // of them from the first "0" on
    int fracCount = 0;      // digit placeholders after the point
    int fracMin = 0;        // of them up to the last "0"
    bool thousands = false;
    bool exponent = false;
    bool exponentPlus = false;  // "E+": sign also for a positive exponent
    int exponentMin = 1;        // least exponent digits

    bool hasNumber() const { return intCount > 0; }
};

// Parses one section (no ';'): "0" and "#" digit placeholders, the first "."
// as decimal point, "," anywhere before it for thousands grouping, "E+",
// "E-", "e+", "e-" followed by the exponent's placeholders, text in double or
// single quotes as literal, any other character as literal. The decimal
// places end at the first literal behind the point; later "0" and "#" there
// are text.
PictureSection ParsePictureSection(const std::string& section);

// The text of |value| (the sign is the caller's); zero tells whether the
// shown value rounded to zero.
std::string RenderPicture(const PictureSection& picture, long double value, bool& zero);

}  // namespace rt
