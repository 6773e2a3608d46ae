/*
 * Maps characters to the western Windows code page one at a time. ASCII and 0xA0..0xFF are their
 * own bytes, and a character of 0x80..0x9F is found by searching the table; toWindows1252 writes
 * '?' for anything without a byte.
 */
#include "chart/metafile/AnsiText.h"

namespace metafile {

namespace {

// Characters of 0x80..0x9F in the western code page (0 where unassigned).
constexpr char16_t HighControlRange[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

std::optional<char> windows1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i) {
        if (HighControlRange[i] != 0 && HighControlRange[i] == c)
            return char(0x80 + i);
    }
    return std::nullopt;
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // The loop goes over UTF-16 units, so a character outside the basic plane becomes two '?'
    // bytes.
    for (QChar c : text)
        out.append(windows1252Byte(c.unicode()).value_or('?'));
    return out;
}

}  // namespace metafile
