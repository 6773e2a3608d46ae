#pragma once
// Text for standard metafiles, which hold 8-bit strings: the Windows
// western code page, with '?' for characters it lacks.
#include <QByteArray>
#include <QString>

#include <optional>

namespace metafile {

QByteArray toWindows1252(const QString& text);
// The byte of `c` in the western code page, if it has one.
std::optional<char> windows1252Byte(char32_t c);

}  // namespace metafile
