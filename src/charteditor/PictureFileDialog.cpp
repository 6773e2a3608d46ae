/*
 * Asks for a save name with the chosen kind's filter and extension, then turns it into the file to
 * write. If that file's name differs and already exists, it asks before replacing it.
 */
#include "charteditor/PictureFileDialog.h"

#include <QFileInfo>

#include "gui/Dialogs.h"

namespace charteditor {

std::optional<metafile::PictureFile> AskPictureFile(metafile::PictureKind chosen)
{
    const QString name = gui::dialogs().SavePictureFileName(QString(), metafile::SavePictureFilter(chosen),
                                                            metafile::ExtensionOf(chosen));
    // An empty name is taken as a cancelled dialog.
    if (name.isEmpty())
        return std::nullopt;
    const metafile::PictureFile file = metafile::PictureFileFor(name, chosen);
    // The dialog asked about replacing the name it returned, not this one.
    if (file.fileName != name && QFileInfo::exists(file.fileName) &&
        !gui::dialogs().Confirm(QStringLiteral("\"%1\" already exists. Replace it?").arg(file.fileName)))
        return std::nullopt;
    return file;
}

}  // namespace charteditor
