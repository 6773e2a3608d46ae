/*
 * Loads a picture file by looking up its extension in one table, which also feeds the extension
 * list and the dialog filter. LoadPictureFromFile finds the kind, reads the whole file, then hands
 * the bytes to Qt's image reader or to one of the two metafile readers. A PictureError from any
 * reader becomes an rt::Error whose text names the file, so callers see only rt::Error.
 */
#include "picture/PictureLoader.h"

#include "picture/EmfReader.h"
#include "picture/PictureError.h"
#include "picture/WmfReader.h"

#include "runtime/Errors.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace picture {

namespace {

struct PictureKind {
    const char* description;
    QStringList extensions;
    const char* qtFormat;  // Qt's image format, null for metafiles
};

// The order here is the order of PictureExtensions and of the filter's entries after the
// all-pictures entry.
const std::vector<PictureKind>& Kinds()
{
    static const std::vector<PictureKind> kinds = {
        {"Bitmaps", {"bmp"}, "bmp"},
        {"Icons", {"ico"}, "ico"},
        {"JPEG images", {"jpg", "jpeg"}, "jpeg"},
        {"PNG images", {"png"}, "png"},
        {"GIF images", {"gif"}, "gif"},
        {"TIFF images", {"tif", "tiff"}, "tiff"},
        {"Metafiles", {"wmf"}, nullptr},
        {"Enhanced Metafiles", {"emf"}, nullptr},
    };
    return kinds;
}

// The extension is lowered before comparison, so .PNG and .png find the same kind; an unknown one
// gives null.
const PictureKind* KindOf(const QString& extension)
{
    for (const PictureKind& k : Kinds())
        if (k.extensions.contains(extension.toLower()))
            return &k;
    return nullptr;
}

QString Patterns(const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& e : extensions)
        patterns << QStringLiteral("*.") + e;
    return patterns.join(' ');
}

[[noreturn]] void Fail(const QString& fileName, const QString& reason)
{
    // Only the file's name, not its folder, goes into the text, e.g. "Cannot load the picture
    // a.wmf: the file is empty."
    const QString text = QStringLiteral("Cannot load the picture %1: %2.").arg(QFileInfo(fileName).fileName(), reason);
    throw rt::Error(text.toStdString());
}

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(fileName, file.errorString().toLower());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Fail(fileName, file.errorString().toLower());
    // An empty file is refused here, before any reader sees it.
    if (bytes.isEmpty())
        Fail(fileName, QStringLiteral("the file is empty"));
    return bytes;
}

PicturePtr ReadBitmap(QByteArray bytes, const char* format)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    // The extension decides the kind, as it does for the metafiles.
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(QStringLiteral("it is damaged or not a %1 file (%2)")
                               .arg(QString::fromLatin1(format).toUpper(), reader.errorString().toLower())
                               .toStdString());
    return std::make_shared<BitmapPicture>(std::move(image));
}

}  // namespace

PicturePtr LoadPictureFromFile(const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix();
    const PictureKind* kind = KindOf(extension);
    if (kind == nullptr)
        throw rt::Error(QStringLiteral("Unknown picture file extension (.%1)").arg(extension).toStdString());
    // Read outside the try: its errors are already rt::Error and name the file.
    const QByteArray bytes = ReadAll(fileName);
    try {
        if (kind->qtFormat != nullptr)
            return ReadBitmap(bytes, kind->qtFormat);
        // Neither metafile kind has a Qt format, so the extension picks between them; any other
        // extension reaching here is .wmf.
        if (extension.compare(QLatin1String("emf"), Qt::CaseInsensitive) == 0)
            return ReadEnhancedMetafile(bytes);
        return ReadMetafile(bytes);
    } catch (const PictureError& e) {
        // Fail always throws, so the function never falls off its end.
        Fail(fileName, QString::fromStdString(e.what()));
    }
}

const QStringList& PictureExtensions()
{
    static const QStringList extensions = [] {
        QStringList all;
        for (const PictureKind& k : Kinds())
            all << k.extensions;
        return all;
    }();
    return extensions;
}

QString OpenPictureFilter()
{
    // e.g. "All pictures (*.bmp *.ico …);;Bitmaps (*.bmp);;…", with ";;" separating entries as
    // Qt's file dialogs expect.
    QStringList entries{QStringLiteral("All pictures (%1)").arg(Patterns(PictureExtensions()))};
    for (const PictureKind& k : Kinds())
        entries << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(k.description), Patterns(k.extensions));
    return entries.join(QStringLiteral(";;"));
}

}  // namespace picture
