#pragma once
// The kinds of picture file a chart is saved as, and which kind a file name
// asks for: a file's content always matches its extension. A name with the
// extension of a kind gets that kind; any other name gets the kind chosen
// in the window, with its extension added.
#include <QSize>
#include <QString>

#include "chart/metafile/ChartPictures.h"

namespace metafile {

enum class PictureKind { Bitmap, Png, Jpeg, EnhancedMetafile, Metafile };

// The extension a kind's files are given, without the dot ("bmp").
QString ExtensionOf(PictureKind kind);

// The save dialog's filter: the chosen kind first (the dialog selects it),
// the other kinds, then all files.
QString SavePictureFilter(PictureKind chosen);

struct PictureFile {
    QString fileName;
    PictureKind kind;
};

// The file a save writes for the name chosen in the dialog.
PictureFile PictureFileFor(const QString& chosenName, PictureKind chosen);

// Writes the chart as file.kind under file.fileName. Throws rt::Error.
void SaveChartPicture(const ChartDrawer& draw, const QSize& size, const PictureFile& file);

}  // namespace metafile
