#include "populations/SaveMemoToDat.h"

#include "populationlines/DatLines.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "gui/Dialogs.h"
#include "populations/MemoLines.h"
#include "populations/ParticleList.h"
#include "runtime/Errors.h"

namespace MyDraw {
namespace {

[[noreturn]] void RaiseSaveError(const QString& fileName, const QString& reason)
{
    throw rt::Error(QString("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(fileName), reason)
                        .toStdString());
}

// A name that belongs to a folder, a device or a pipe is not a data file to
// replace: saving would put a file in its place (a device node, as root).
void RefuseSpecialFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        RaiseSaveError(fileName, "The name belongs to a folder, device or other special file.");
}

// Writes every byte, one call after another: a write that the system cuts
// short is followed by one that fails with the system's reason.
bool WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

}  // namespace

QByteArray DatFileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

QByteArray DatFileBytes(std::string_view text)
{
    unsigned char allBits = 0;
    for (char c : text)
        allBits |= static_cast<unsigned char>(c);
    if (allBits >= 0x80) {
        // Characters beyond ASCII take the 8-bit encoding line by line.
        QStringList lines = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).split('\n');
        if (text.empty() || text.back() == '\n')
            lines.removeLast();
        return DatFileBytes(lines);
    }
    // ASCII is its own 8-bit encoding: only the line breaks change.
    QByteArray bytes(static_cast<qsizetype>(populations::DatLinesSize(text)), Qt::Uninitialized);
    populations::WriteDatLines(text, bytes.data());
    return bytes;
}

void WriteDatFile(const QString& fileName, const QStringList& lines)
{
    WriteDatBytes(fileName, DatFileBytes(lines));
}

void WriteDatBytes(const QString& fileName, const QByteArray& bytes)
{
    RefuseSpecialFile(fileName);
    QSaveFile file(fileName);
    // Unbuffered: a buffered write that fails while its buffer is flushed
    // reports "Unknown error", and commit() would rename the cut-off file over
    // the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        RaiseSaveError(fileName, file.errorString());
    if (!WriteAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        RaiseSaveError(fileName, reason);
    }
    if (!file.commit())
        RaiseSaveError(fileName, file.errorString());
}

void SaveMemoToDat(SaveDialogState& dialog, const populations::ParticleList* memo, const QString& title,
                   const QString& description)
{
    const QString fileName =
        gui::dialogs().SaveFileName(title, description + "(*.dat)", "dat", dialog.FileName);
    if (fileName.isEmpty())
        return;
    dialog.FileName = fileName;
    WriteDatBytes(fileName, DatFileBytes(memo->Bytes()));
}

}  // namespace MyDraw
