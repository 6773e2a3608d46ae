#pragma once
// Writes a particle list to a population data file (.dat): every line in an
// 8-bit encoding followed by CR LF, no byte-order mark.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string_view>

namespace populations {
class ParticleList;
}

namespace MyDraw {

// What a save dialog remembers between two saves: the last file name.
struct SaveDialogState {
    QString FileName;
};

// The file's bytes for the given lines.
QByteArray DatFileBytes(const QStringList& lines);
// The same for the lines of a list's UTF-8 text (see MemoLines.h).
QByteArray DatFileBytes(std::string_view text);

// Writes lines to fileName through a temporary file beside it that then
// replaces it, so a failed save leaves an existing file as it was. A failure,
// or a name that belongs to a folder, device or pipe, raises rt::Error naming
// the file and the reason ("File too large", "No space left on device").
void WriteDatFile(const QString& fileName, const QStringList& lines);
// The same with the file's bytes.
void WriteDatBytes(const QString& fileName, const QByteArray& bytes);

// Asks for a file name (dialog titled title, one file type
// description + "(*.dat)", ".dat" added to a name without extension) and
// writes the memo there; Cancel writes nothing.
void SaveMemoToDat(SaveDialogState& dialog, const populations::ParticleList* memo, const QString& title,
                   const QString& description);

}  // namespace MyDraw
