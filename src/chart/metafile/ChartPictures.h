#pragma once
// Pictures of a chart: enhanced metafile, metafile or bitmap of a chosen
// size, to a file or to the clipboard. The chart is given as a drawing
// function that draws it into a rectangle of a painter, so these need
// nothing of the chart itself. File and clipboard failures throw rt::Error
// with the text the standard error box shows.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QMimeData;
class QPainter;

namespace metafile {

using ChartDrawer = std::function<void(QPainter& painter, const QRect& rect)>;

// Logical units of our metafiles per inch, and the resolution of bitmaps.
constexpr int PictureDpi = 96;

// MIME types of the clipboard's metafile formats.
extern const char* const EmfMimeType;  // "image/emf"
extern const char* const WmfMimeType;  // "image/wmf"

QByteArray ChartEnhancedMetafile(const ChartDrawer& draw, const QSize& size);
QByteArray ChartMetafile(const ChartDrawer& draw, const QSize& size);
// A 24-bit bitmap of the chart on a white ground; "Out of memory" when a
// bitmap of that size cannot be made.
QImage ChartBitmap(const ChartDrawer& draw, const QSize& size);

// What the copy commands put on the clipboard.
QMimeData* ChartMetafileMimeData(const ChartDrawer& draw, const QSize& size, bool enhanced);
QMimeData* ChartBitmapMimeData(const ChartDrawer& draw, const QSize& size);

// Each writes its format under exactly `fileName`, whatever its extension.
void SaveToMetafileEnh(const ChartDrawer& draw, const QSize& size, const QString& fileName);
void SaveToMetafile(const ChartDrawer& draw, const QSize& size, const QString& fileName);
void SaveToBitmapFile(const ChartDrawer& draw, const QSize& size, const QString& fileName);
// The bitmap in one of Qt's image formats ("PNG", "JPEG", "BMP").
void SaveToImageFile(const ChartDrawer& draw, const QSize& size, const QString& fileName, const char* format);

void CopyToClipboardMetafile(const ChartDrawer& draw, const QSize& size, bool enhanced);
void CopyToClipboardBitmap(const ChartDrawer& draw, const QSize& size);

}  // namespace metafile
