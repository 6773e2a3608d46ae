#pragma once
// Reads a picture file as the open-picture dialog offers them, choosing the
// reader by the file's extension: bitmaps (.bmp), icons (.ico), JPEG, PNG,
// GIF and TIFF through Qt's image plugins, Windows metafiles (.wmf) through
// libwmf and enhanced metafiles (.emf) through libemf2svg.
#include "picture/Picture.h"

#include <QString>
#include <QStringList>

namespace picture {

// The picture in the file. Throws rt::Error with the text the error box
// shows: "Unknown picture file extension (.xyz)" for an extension no reader
// knows, and a sentence naming the file and the reason when the file cannot
// be opened, is empty or is damaged.
PicturePtr LoadPictureFromFile(const QString& fileName);

// The extensions read, lower case without the dot.
const QStringList& PictureExtensions();

// The open-picture dialog's filter: every picture first, then each kind.
QString OpenPictureFilter();

}  // namespace picture
