/*
 * Parses one section of a picture format into tokens and place counts, then renders a magnitude
 * through it. ParsePictureSection walks the text once, turning placeholders, the point, an
 * exponent mark and literals into PictureTokens, while counting integer and fraction places and
 * how many of each must always show. RenderPicture rounds the value's exact decimal digits once:
 * to the fraction places, or to all shown places for exponent pictures. It then trims and pads the
 * parts to those minimums and walks the tokens. Integer digits are right-aligned into their places
 * and fraction digits left-aligned.
 */
#include "PictureFormat.h"

#include "DecimalDigits.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

using Kind = PictureToken::Kind;

PictureToken token(Kind kind, std::string text = {}, bool fraction = false)
{
    PictureToken t;
    t.kind = kind;
    t.text = std::move(text);
    t.fraction = fraction;
    return t;
}

bool isPlaceholder(char c) { return c == '0' || c == '#'; }

// Reads "E+00" at pos (pos on the E); false when no sign follows the E.
bool readExponent(const std::string& s, std::size_t& pos, PictureSection& picture)
{
    // An E without a following sign is not an exponent, and the caller then keeps it as a literal.
    if (pos + 1 >= s.size() || (s[pos + 1] != '+' && s[pos + 1] != '-'))
        return false;
    picture.tokens.push_back(token(Kind::Exponent, std::string(1, s[pos])));
    picture.exponent = true;
    picture.exponentPlus = s[pos + 1] == '+';
    pos += 2;
    int zeros = 0;
    for (; pos < s.size() && isPlaceholder(s[pos]); ++pos)
        zeros += s[pos] == '0' ? 1 : 0;
    // Only '0' places count toward the minimum, yet at least one digit is always shown, so "E+##"
    // still writes one digit.
    picture.exponentMin = std::max(zeros, 1);
    return true;
}

// A picture with digits after the point or an exponent but none before the
// point gets one optional integer digit, so the integer part has its place.
void addIntegerPlace(PictureSection& picture)
{
    if (picture.intCount > 0)
        return;
    // The added place goes before the first non-literal token, so leading literals stay in front
    // of the number.
    const auto at = std::find_if(picture.tokens.begin(), picture.tokens.end(), [](const PictureToken& t) {
        return t.kind != Kind::Literal;
    });
    if (at == picture.tokens.end())
        return;
    picture.tokens.insert(at, token(Kind::Digit, "#"));
    picture.intCount = 1;
}

// The digit to show for integer digit t of n, with a following group mark.
void emitIntegerDigit(std::string& out, const std::string& digits, int t, bool thousands)
{
    const int n = static_cast<int>(digits.size());
    out += digits[static_cast<std::size_t>(t)];
    // A group mark follows each digit that has a multiple of three digits after it. For "12345", t
    // = 1 leaves 3 digits behind, giving "12,345". The mark is '.' when the decimal separator is
    // ',' and ',' otherwise.
    if (thousands && t < n - 1 && (n - 1 - t) % 3 == 0)
        out += DecimalSeparator() == ',' ? '.' : ',';
}

void trimFraction(std::string& fraction, int keep)
{
    // Drops trailing zeros down to keep digits, which are the places up to the picture's last '0'.
    while (static_cast<int>(fraction.size()) > keep && fraction.back() == '0')
        fraction.pop_back();
}

struct Parts {
    std::string integer;
    std::string fraction;
    int exponent = 0;
};

Parts fixedParts(const PictureSection& picture, const DecimalDigits& exact)
{
    // One rounding of the exact value: rounding to the most digits shown
    // first could carry into a place the picture keeps (x.4499...97 -> x.45 -> x.5).
    const DecimalDigits rounded = RoundDecimalsWithin(exact, picture.fracCount, kMaxSignificantDigits);
    Parts parts;
    const int intDigits = rounded.isZero() ? 0 : rounded.exponent + 1;
    if (intDigits > 0)
        parts.integer = DigitsAt(rounded.digits, 0, intDigits);
    parts.fraction = DigitsAt(rounded.digits, intDigits, picture.fracCount);
    return parts;
}

Parts scientificParts(const PictureSection& picture, const DecimalDigits& exact)
{
    // Exponent pictures round to all shown places, capped at kMaxSignificantDigits. For "00.0E+0"
    // on 12345, that is 3 places, giving "123" at exponent 4.
    const int significant = std::min(picture.intCount + picture.fracCount, kMaxSignificantDigits);
    const DecimalDigits rounded = RoundSignificant(exact, significant);
    Parts parts;
    if (rounded.isZero()) {
        // A zero result keeps exponent 0 and an all-zero fraction, which trimFraction later
        // shortens.
        parts.fraction = std::string(static_cast<std::size_t>(picture.fracCount), '0');
        return parts;
    }
    parts.integer = DigitsAt(rounded.digits, 0, picture.intCount);
    parts.fraction = DigitsAt(rounded.digits, picture.intCount, picture.fracCount);
    // The exponent is shifted so the first intCount digits stand before the point. In the example
    // above, integer "12" and fraction "3" get exponent 4 - 1 = 3.
    parts.exponent = rounded.exponent - (picture.intCount - 1);
    return parts;
}

std::string exponentText(const PictureSection& picture, int exponent)
{
    std::string digits = std::to_string(std::abs(exponent));
    // The sign goes before the padding: with "E+00", -5 gives "-05" and 5 gives "+05".
    if (static_cast<int>(digits.size()) < picture.exponentMin)
        digits.insert(0, static_cast<std::size_t>(picture.exponentMin) - digits.size(), '0');
    if (exponent < 0)
        return "-" + digits;
    return picture.exponentPlus ? "+" + digits : digits;
}

}  // namespace

PictureSection ParsePictureSection(const std::string& s)
{
    PictureSection picture;
    bool afterPoint = false;
    bool afterExponent = false;
    // The decimal places end at the first literal behind them, so in
    // "#.#x10E-#" the "10" is text, not a digit place.
    bool fractionClosed = false;
    // This is the index among the integer places of the first '0'. Every place from there to the
    // point always shows a digit, which gives intMin.
    int firstZero = -1;
    for (std::size_t pos = 0; pos < s.size();) {
        const char c = s[pos];
        // Quoted text becomes one literal, and an unclosed quote takes the rest of the section. A
        // literal behind the point ends the decimal places.
        if (c == '"' || c == '\'') {
            const auto close = s.find(c, pos + 1);
            const auto end = close == std::string::npos ? s.size() : close;
            picture.tokens.push_back(token(Kind::Literal, s.substr(pos + 1, end - pos - 1)));
            fractionClosed = afterPoint;
            pos = end + 1;
            continue;
        }
        if (!afterExponent) {
            // Once the decimal places are closed, further '0' and '#' fall through and become
            // literals.
            if (isPlaceholder(c) && !fractionClosed) {
                picture.tokens.push_back(token(Kind::Digit, std::string(1, c), afterPoint));
                if (afterPoint) {
                    ++picture.fracCount;
                    if (c == '0')
                        picture.fracMin = picture.fracCount;
                } else {
                    if (c == '0' && firstZero < 0)
                        firstZero = picture.intCount;
                    ++picture.intCount;
                }
                ++pos;
                continue;
            }
            // Only the first '.' is the point; a later one becomes a literal.
            if (c == '.' && !afterPoint) {
                picture.tokens.push_back(token(Kind::Point));
                afterPoint = true;
                ++pos;
                continue;
            }
            if (c == ',') {
                // A comma produces no token. A comma before the point turns on grouping; one after
                // it is dropped.
                picture.thousands = picture.thousands || !afterPoint;
                ++pos;
                continue;
            }
            // After a real exponent mark, every further character is a literal.
            if ((c == 'E' || c == 'e') && readExponent(s, pos, picture)) {
                afterExponent = true;
                continue;
            }
        }
        picture.tokens.push_back(token(Kind::Literal, std::string(1, c)));
        fractionClosed = afterPoint;
        ++pos;
    }
    // For example, "#,##0" has four integer places with the first zero at index 3, so intMin is 1.
    if (firstZero >= 0)
        picture.intMin = picture.intCount - firstZero;
    addIntegerPlace(picture);
    return picture;
}

std::string RenderPicture(const PictureSection& picture, long double value, bool& zero)
{
    const DecimalDigits exact = ExactDigits(std::fabs(value));
    Parts parts = picture.exponent ? scientificParts(picture, exact) : fixedParts(picture, exact);
    // Zero is decided on the rounded parts before trimming and padding, so a value that only
    // rounds to zero also counts.
    zero = parts.integer.find_first_not_of('0') == std::string::npos
        && parts.fraction.find_first_not_of('0') == std::string::npos;
    trimFraction(parts.fraction, picture.fracMin);
    if (static_cast<int>(parts.integer.size()) < picture.intMin)
        parts.integer.insert(0, static_cast<std::size_t>(picture.intMin) - parts.integer.size(), '0');
    // A number is never shown without any digit.
    if (picture.hasNumber() && parts.integer.empty() && parts.fraction.empty())
        parts.integer = "0";

    std::string out;
    const int n = static_cast<int>(parts.integer.size());
    int intIndex = 0;
    int fracIndex = 0;
    for (const PictureToken& t : picture.tokens) {
        switch (t.kind) {
        case Kind::Digit:
            if (t.fraction) {
                if (fracIndex < static_cast<int>(parts.fraction.size()))
                    out += parts.fraction[static_cast<std::size_t>(fracIndex)];
                ++fracIndex;
            } else {
                // Right-aligned; the first place takes any digits beyond the places.
                const int last = n - picture.intCount + intIndex;
                for (int d = intIndex == 0 ? 0 : last; d <= last; ++d) {
                    if (d >= 0)
                        emitIntegerDigit(out, parts.integer, d, picture.thousands);
                }
                ++intIndex;
            }
            break;
        case Kind::Point:
            // The separator appears only when a fraction digit is left after trimming, so "0.##"
            // shows 3 without a point.
            if (!parts.fraction.empty())
                out += DecimalSeparator();
            break;
        case Kind::Exponent:
            out += t.text + exponentText(picture, parts.exponent);
            break;
        case Kind::Literal:
            out += t.text;
            break;
        }
    }
    return out;
}

}  // namespace rt
