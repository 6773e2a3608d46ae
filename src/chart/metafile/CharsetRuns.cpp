/*
 * Splits a text into runs of single bytes, each tagged with a charset, for metafile text records.
 * Characters the western code page has go into Ansi runs. Each stretch of characters it lacks goes
 * to appendForeign, which tries the Symbol font table first and then the upper halves of other
 * Windows code pages. These tables are built once and reused. Each byte also records how many
 * UTF-16 units of the text it stands for.
 */
#include "chart/metafile/CharsetRuns.h"

#include "chart/metafile/AnsiText.h"

#include <QHash>
#include <QStringDecoder>

#include <optional>
#include <vector>

namespace metafile {

const char* const SymbolFace = "Symbol";

namespace {

// Characters of the Symbol font the western code page lacks: Greek letters
// and mathematical signs, with their places in the font.
const QHash<char32_t, char>& symbolFont()
{
    // The table is built on the first call only; the language makes that one-time start-up safe
    // across threads.
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> t;
        const char32_t upper[] = {0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399, 0x3D1, 0x39A,
                                  0x39B, 0x39C, 0x39D, 0x39F, 0x3A0, 0x398, 0x3A1, 0x3A3, 0x3A4, 0x3A5, 0x3C2,
                                  0x3A9, 0x39E, 0x3A8, 0x396};  // 0x41 to 0x5A
        const char32_t lower[] = {0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9, 0x3D5, 0x3BA,
                                  0x3BB, 0x3BC, 0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1, 0x3C3, 0x3C4, 0x3C5, 0x3D6,
                                  0x3C9, 0x3BE, 0x3C8, 0x3B6};  // 0x61 to 0x7A
        for (int i = 0; i < 26; ++i) {
            // Entry i of each list goes to the byte 0x41 + i (upper) or 0x61 + i (lower).
            t.insert(upper[i], char(0x41 + i));
            t.insert(lower[i], char(0x61 + i));
        }
        const std::pair<char32_t, unsigned char> signs[] = {
            {0x2126, 0x57}, {0x2206, 0x44}, {0x2200, 0x22}, {0x2203, 0x24}, {0x220B, 0x27}, {0x2217, 0x2A},
            {0x2212, 0x2D}, {0x2245, 0x40}, {0x2234, 0x5C}, {0x22A5, 0x5E}, {0x223C, 0x7E}, {0x3D2, 0xA1},
            {0x2032, 0xA2}, {0x2264, 0xA3}, {0x2044, 0xA4}, {0x221E, 0xA5}, {0x2663, 0xA7}, {0x2666, 0xA8},
            {0x2665, 0xA9}, {0x2660, 0xAA}, {0x2194, 0xAB}, {0x2190, 0xAC}, {0x2191, 0xAD}, {0x2192, 0xAE},
            {0x2193, 0xAF}, {0x2033, 0xB2}, {0x2265, 0xB3}, {0x221D, 0xB5}, {0x2202, 0xB6}, {0x2260, 0xB9},
            {0x2261, 0xBA}, {0x2248, 0xBB}, {0x21B5, 0xBF}, {0x2135, 0xC0}, {0x2111, 0xC1}, {0x211C, 0xC2},
            {0x2118, 0xC3}, {0x2297, 0xC4}, {0x2295, 0xC5}, {0x2205, 0xC6}, {0x2229, 0xC7}, {0x222A, 0xC8},
            {0x2283, 0xC9}, {0x2287, 0xCA}, {0x2284, 0xCB}, {0x2282, 0xCC}, {0x2286, 0xCD}, {0x2208, 0xCE},
            {0x2209, 0xCF}, {0x2220, 0xD0}, {0x2207, 0xD1}, {0x220F, 0xD5}, {0x221A, 0xD6}, {0x22C5, 0xD7},
            {0x2227, 0xD9}, {0x2228, 0xDA}, {0x21D4, 0xDB}, {0x21D0, 0xDC}, {0x21D1, 0xDD}, {0x21D2, 0xDE},
            {0x21D3, 0xDF}, {0x25CA, 0xE0}, {0x2329, 0xE1}, {0x2211, 0xE5}, {0x232A, 0xF1}, {0x222B, 0xF2}};
        for (const auto& [c, byte] : signs)
            t.insert(c, char(byte));
        return t;
    }();
    return table;
}

// The upper half of a Windows code page, read back into characters.
QHash<char32_t, char> upperHalf(const char* codePage)
{
    QHash<char32_t, char> t;
    // The decoder is stateless, so each byte is decoded on its own. When the code page is not
    // available the table stays empty, and that set never matches anything.
    QStringDecoder decode(codePage, QStringConverter::Flag::Stateless);
    if (!decode.isValid())
        return t;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const QString c = decode(QByteArray(1, char(b)));
        // A byte that decodes to the replacement character, or to anything other than one UTF-16
        // unit, is left out, so characters outside the basic plane never enter these tables.
        if (c.size() == 1 && c.at(0) != QChar::ReplacementCharacter)
            t.insert(c.at(0).unicode(), char(b));
    }
    return t;
}

struct Charset {
    std::uint8_t id;
    QHash<char32_t, char> bytes;  // beyond ASCII
};

// The sets tried for a character the western code page lacks, in order.
const std::vector<Charset>& otherCharsets()
{
    // Order matters, because commonCharset returns the first set that fits. A Greek word is
    // therefore given the Symbol font whenever Symbol has all its letters, and the Greek code page
    // only when it does not.
    static const std::vector<Charset> sets = {
        {charset::Symbol, symbolFont()},
        {charset::EastEurope, upperHalf("windows-1250")},
        {charset::Russian, upperHalf("windows-1251")},
        {charset::Greek, upperHalf("windows-1253")},
        {charset::Turkish, upperHalf("windows-1254")},
        {charset::Hebrew, upperHalf("windows-1255")},
        {charset::Arabic, upperHalf("windows-1256")},
        {charset::Baltic, upperHalf("windows-1257")},
        {charset::Vietnamese, upperHalf("windows-1258")},
        {charset::Thai, upperHalf("windows-874")},
    };
    return sets;
}

struct Character {
    char32_t code;
    int units;
};

std::vector<Character> charactersOf(const QString& text)
{
    std::vector<Character> out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is joined into one character that counts 2 units. A lone surrogate
        // stays a character of 1 unit and will not be found in any set.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.push_back({QChar::surrogateToUcs4(c, text.at(i + 1)), 2});
            ++i;
        } else {
            out.push_back({c.unicode(), 1});
        }
    }
    return out;
}

void append(QVector<CharsetRun>& runs, std::uint8_t set, char byte, int units)
{
    // A new run starts only when the charset changes, so neighbouring characters of one set share
    // a run.
    if (runs.isEmpty() || runs.back().charset != set)
        runs.push_back(CharsetRun{set, {}, {}});
    runs.back().bytes.append(byte);
    runs.back().units.push_back(units);
}

// The first set that has every character of `stretch`.
const Charset* commonCharset(const std::vector<Character>& stretch)
{
    for (const Charset& set : otherCharsets()) {
        bool all = true;
        // An empty stretch passes for the first set, but appendForeign then has nothing to append,
        // so no run is made.
        for (const Character& c : stretch)
            all = all && set.bytes.contains(c.code);
        if (all)
            return &set;
    }
    return nullptr;
}

// A stretch of characters the western code page lacks: in one set if one
// has them all (a word stays in one font), else each in the first set that
// has it.
void appendForeign(QVector<CharsetRun>& runs, const std::vector<Character>& stretch)
{
    if (const Charset* set = commonCharset(stretch)) {
        for (const Character& c : stretch)
            append(runs, set->id, set->bytes.value(c.code), c.units);
        return;
    }
    for (const Character& c : stretch) {
        const Charset* set = commonCharset({c});
        if (set)
            append(runs, set->id, set->bytes.value(c.code), c.units);
        else
            append(runs, charset::Ansi, '?', c.units);
    }
}

}  // namespace

QVector<CharsetRun> charsetRuns(const QString& text)
{
    QVector<CharsetRun> runs;
    std::vector<Character> foreign;
    for (const Character& c : charactersOf(text)) {
        const std::optional<char> western = windows1252Byte(c.code);
        if (!western) {
            foreign.push_back(c);
            continue;
        }
        // The waiting foreign stretch is written out before the western character, so the runs
        // follow the text's order.
        appendForeign(runs, foreign);
        foreign.clear();
        append(runs, charset::Ansi, *western, c.units);
    }
    // Writes out a foreign stretch at the end of the text, if any.
    appendForeign(runs, foreign);
    return runs;
}

}  // namespace metafile
