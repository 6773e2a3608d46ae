#include "cli/MessageText.h"

namespace cli {
namespace {

constexpr std::size_t kShownCharacters = 40;

// The length of the UTF-8 character at text[i], or 0 when the bytes there are
// not one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

void AppendHex(std::string& out, unsigned char c)
{
    static const char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
}

// Escapes text into out, at most limit characters of it; returns the
// count of bytes of text used.
std::size_t AppendEscaped(std::string& out, std::string_view text, std::size_t limit)
{
    std::size_t i = 0;
    for (std::size_t shown = 0; i < text.size() && shown < limit; ++shown) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\')
                out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\n' || c == '\r' || c == '\t' || c == 0) {
            out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : "\\0";
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? Utf8Length(text, i) : 0; length > 0) {
            // C1 control characters (U+0080 to U+009F) are escaped too.
            if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
                AppendHex(out, c);
                AppendHex(out, static_cast<unsigned char>(text[i + 1]));
            } else {
                out.append(text.substr(i, length));
            }
            i += length;
        } else {
            AppendHex(out, c);
            ++i;
        }
    }
    return i;
}

}  // namespace

std::string Escaped(std::string_view text)
{
    std::string out;
    AppendEscaped(out, text, text.size());
    return out;
}

std::string ShownField(std::string_view field)
{
    std::string out;
    if (AppendEscaped(out, field, kShownCharacters) < field.size())
        out += "...";
    return out;
}

}  // namespace cli
