#pragma once
// Text for standard metafiles, which hold 8-bit strings read in the code
// page of the selected font's character set. A text is cut into runs, each
// written with a font of its own character set: Western characters in the
// Windows western code page; Greek letters and mathematical signs in the
// Symbol font, which players show whatever they make of character sets
// (some read every other set as Western); other scripts in the Windows code
// page of their set. A character no code page has becomes '?'.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>

namespace metafile {

namespace charset {
constexpr std::uint8_t Ansi = 0;
constexpr std::uint8_t Symbol = 2;
constexpr std::uint8_t Greek = 161;
constexpr std::uint8_t Turkish = 162;
constexpr std::uint8_t Vietnamese = 163;
constexpr std::uint8_t Hebrew = 177;
constexpr std::uint8_t Arabic = 178;
constexpr std::uint8_t Baltic = 186;
constexpr std::uint8_t Russian = 204;
constexpr std::uint8_t Thai = 222;
constexpr std::uint8_t EastEurope = 238;
}  // namespace charset

// The face a Symbol run is written in.
extern const char* const SymbolFace;

struct CharsetRun {
    std::uint8_t charset = charset::Ansi;
    QByteArray bytes;
    // For each byte, how many UTF-16 units of the text it stands for (2 for
    // a character outside the basic plane).
    QVector<int> units;
};

QVector<CharsetRun> charsetRuns(const QString& text);

}  // namespace metafile
