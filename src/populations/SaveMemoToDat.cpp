#include "populations/SaveMemoToDat.h"

#include <QDir>
#include <QSaveFile>

#include "gui/Dialogs.h"
#include "populations/MemoLines.h"
#include "runtime/Errors.h"

namespace MyDraw {
namespace {

[[noreturn]] void RaiseSaveError(const QString& fileName, const QString& reason)
{
    throw rt::Error(QString("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(fileName), reason)
                        .toStdString());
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

void WriteDatFile(const QString& fileName, const QStringList& lines)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        RaiseSaveError(fileName, file.errorString());
    const QByteArray bytes = DatFileBytes(lines);
    // Flush before commit(): a write error that surfaces only while commit()
    // flushes its buffer does not stop it from renaming the cut-off file
    // over the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        RaiseSaveError(fileName, reason);
    }
    if (!file.commit())
        RaiseSaveError(fileName, file.errorString());
}

void SaveMemoToDat(SaveDialogState& dialog, const QPlainTextEdit* memo, const QString& title,
                   const QString& description)
{
    const QString fileName =
        gui::dialogs().SaveFileName(title, description + "(*.dat)", "dat", dialog.FileName);
    if (fileName.isEmpty())
        return;
    dialog.FileName = fileName;
    WriteDatFile(fileName, populations::MemoLines(memo));
}

}  // namespace MyDraw
