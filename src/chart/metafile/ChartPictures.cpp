#include "chart/metafile/ChartPictures.h"

#include "chart/metafile/EmfWriter.h"
#include "chart/metafile/WmfWriter.h"
#include "runtime/Errors.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>

namespace metafile {

const char* const EmfMimeType = "image/emf";
const char* const WmfMimeType = "image/wmf";

namespace {

void paint(MetafileWriter& writer, const ChartDrawer& draw)
{
    QPainter painter(&writer);
    draw(painter, QRect(QPoint(0, 0), writer.size()));
    painter.end();
}

// Most charts have nothing translucent: they are written without keeping
// the drawing beneath, and only a chart that turns out to need it is
// written again.
QByteArray record(MetafileWriter& writer, const ChartDrawer& draw)
{
    writer.setKeepsBackdrop(false);
    paint(writer, draw);
    if (writer.backdropMissed()) {
        writer.setKeepsBackdrop(true);
        paint(writer, draw);
    }
    return writer.data();
}

constexpr const char* kOutOfMemoryText = "Out of memory";
// The largest bitmap made: 1 GiB, a square of 16384 pixels.
constexpr qint64 kMaxBitmapBytes = qint64(1) << 30;

[[noreturn]] void raiseFileError(const QString& fileName, const QString& reason)
{
    throw rt::Error(QString("Cannot create file \"%1\". %2").arg(fileName, reason).toStdString());
}

void writeFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        raiseFileError(fileName, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        raiseFileError(fileName, file.errorString());
}

QByteArray imageBytes(const QImage& image, const char* format)
{
    // A chart's lines and text keep their edges in a JPEG of high quality.
    constexpr int kJpegQuality = 95;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, qstricmp(format, "JPEG") == 0 ? kJpegQuality : -1))
        throw rt::Error(kOutOfMemoryText);
    return bytes;
}

QClipboard& clipboard()
{
    QClipboard* c = QGuiApplication::clipboard();
    if (c == nullptr)
        throw rt::Error("Cannot open clipboard");
    return *c;
}

}  // namespace

QByteArray ChartEnhancedMetafile(const ChartDrawer& draw, const QSize& size)
{
    EmfWriter writer(size, PictureDpi);
    return record(writer, draw);
}

QByteArray ChartMetafile(const ChartDrawer& draw, const QSize& size)
{
    WmfWriter writer(size, PictureDpi);
    return record(writer, draw);
}

QImage ChartBitmap(const ChartDrawer& draw, const QSize& size)
{
    // A size too large for the memory gives no bitmap at all; nothing may
    // then reach a file or the clipboard. Sizes beyond any use are refused
    // before the system is asked for the memory.
    const QSize pixels = size.expandedTo(QSize(1, 1));
    if (qint64(pixels.width()) * pixels.height() * 4 > kMaxBitmapBytes)
        throw rt::Error(kOutOfMemoryText);
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        throw rt::Error(kOutOfMemoryText);
    image.setDotsPerMeterX(int(PictureDpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(PictureDpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, image.rect());
    return image;
}

QMimeData* ChartMetafileMimeData(const ChartDrawer& draw, const QSize& size, bool enhanced)
{
    auto* data = new QMimeData;
    if (enhanced)
        data->setData(EmfMimeType, ChartEnhancedMetafile(draw, size));
    else
        data->setData(WmfMimeType, ChartMetafile(draw, size));
    return data;
}

QMimeData* ChartBitmapMimeData(const ChartDrawer& draw, const QSize& size)
{
    auto* data = new QMimeData;
    data->setImageData(ChartBitmap(draw, size));
    return data;
}

void SaveToMetafileEnh(const ChartDrawer& draw, const QSize& size, const QString& fileName)
{
    writeFile(fileName, ChartEnhancedMetafile(draw, size));
}

void SaveToMetafile(const ChartDrawer& draw, const QSize& size, const QString& fileName)
{
    writeFile(fileName, ChartMetafile(draw, size));
}

void SaveToBitmapFile(const ChartDrawer& draw, const QSize& size, const QString& fileName)
{
    SaveToImageFile(draw, size, fileName, "BMP");
}

void SaveToImageFile(const ChartDrawer& draw, const QSize& size, const QString& fileName, const char* format)
{
    writeFile(fileName, imageBytes(ChartBitmap(draw, size), format));
}

void CopyToClipboardMetafile(const ChartDrawer& draw, const QSize& size, bool enhanced)
{
    clipboard().setMimeData(ChartMetafileMimeData(draw, size, enhanced));
}

void CopyToClipboardBitmap(const ChartDrawer& draw, const QSize& size)
{
    clipboard().setMimeData(ChartBitmapMimeData(draw, size));
}

}  // namespace metafile
