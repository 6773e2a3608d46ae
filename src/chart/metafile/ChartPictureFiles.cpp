/*
 * Maps each picture kind to its save-dialog filter, file extensions and Qt image format through
 * the single table kKinds, which every function here walks in table order. PictureFileFor settles
 * the kind from the chosen name's extension, or else takes the dialog's kind and appends its first
 * extension. SaveChartPicture then sends the two metafile kinds to their own writers and every
 * other kind to SaveToImageFile with the table's format.
 */
#include "chart/metafile/ChartPictureFiles.h"

#include <QFileInfo>
#include <QStringList>

namespace metafile {
namespace {

struct KindEntry {
    PictureKind kind;
    const char* filter;      // its entry in the save dialog
    const char* extensions;  // lower case, the one files get first
    const char* format;      // Qt's image format of a bitmap kind
};

constexpr KindEntry kKinds[] = {
    {PictureKind::Bitmap, "Bitmaps (*.bmp)", "bmp", "BMP"},
    {PictureKind::Png, "PNG pictures (*.png)", "png", "PNG"},
    {PictureKind::Jpeg, "JPEG pictures (*.jpg *.jpeg)", "jpg jpeg", "JPEG"},
    {PictureKind::EnhancedMetafile, "Enhanced Metafiles (*.emf)", "emf", nullptr},
    {PictureKind::Metafile, "Metafiles (*.wmf)", "wmf", nullptr},
};

const KindEntry& EntryOf(PictureKind kind)
{
    for (const KindEntry& entry : kKinds)
        if (entry.kind == kind)
            return entry;
    // A kind absent from the table falls back to the first entry, Bitmap.
    return kKinds[0];
}

QStringList ExtensionsOf(const KindEntry& entry)
{
    return QString::fromLatin1(entry.extensions).split(QLatin1Char(' '));
}

}  // namespace

// The first listed extension wins: Jpeg's "jpg jpeg" gives "jpg".
QString ExtensionOf(PictureKind kind) { return ExtensionsOf(EntryOf(kind)).constFirst(); }

QString SavePictureFilter(PictureKind chosen)
{
    QStringList entries{QString::fromLatin1(EntryOf(chosen).filter)};
    for (const KindEntry& entry : kKinds)
        if (entry.kind != chosen)
            entries << QString::fromLatin1(entry.filter);
    entries << QStringLiteral("All files (*)");
    return entries.join(QStringLiteral(";;"));
}

PictureFile PictureFileFor(const QString& chosenName, PictureKind chosen)
{
    // Compared in lower case, so "Chart.PNG" is saved as Png under that exact name; "chart.txt"
    // matches nothing and becomes "chart.txt.jpg" when Jpeg was chosen.
    const QString extension = QFileInfo(chosenName).suffix().toLower();
    for (const KindEntry& entry : kKinds)
        if (ExtensionsOf(entry).contains(extension))
            return {chosenName, entry.kind};
    // A name already ending in a dot gets only the extension: "chart." and "chart" both become
    // "chart.jpg".
    const QString dot = chosenName.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    return {chosenName + dot + ExtensionOf(chosen), chosen};
}

void SaveChartPicture(const ChartDrawer& draw, const QSize& size, const PictureFile& file)
{
    switch (file.kind) {
    case PictureKind::EnhancedMetafile: SaveToMetafileEnh(draw, size, file.fileName); break;
    case PictureKind::Metafile: SaveToMetafile(draw, size, file.fileName); break;
    // Only bitmap kinds reach here, and each of them has a non-null format.
    default: SaveToImageFile(draw, size, file.fileName, EntryOf(file.kind).format); break;
    }
}

}  // namespace metafile
