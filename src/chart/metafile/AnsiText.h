#pragma once
// Text for standard metafiles, which hold 8-bit strings: the Windows
// western code page, with '?' for characters it lacks.
#include <QByteArray>
#include <QString>

namespace metafile {

QByteArray toWindows1252(const QString& text);

}  // namespace metafile
