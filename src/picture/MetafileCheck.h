#pragma once
// Checks of a metafile's structure made before any foreign parser sees it:
// every record lies inside the file and is long enough for its fixed fields
// and the arrays it counts, the file ends with an end record, and embedded
// bitmaps (compressed ones included) fit the size they declare. Common damage
// thus gets a precise reason; the parsers run in a separate process anyway.
#include <QByteArray>
#include <QSize>

namespace picture {

// Throw PictureError with the reason when the bytes are not sound.
void CheckEnhancedMetafile(const QByteArray& bytes);
void CheckWindowsMetafile(const QByteArray& bytes);

// The enhanced metafile's own size in pixels: its frame (hundredths of a
// millimetre) at 96 pixels per inch, or its bounds when the frame is empty.
// Throws PictureError when neither gives a size up to 32768 a side.
// Needs a checked header.
QSize EnhancedMetafileSize(const QByteArray& bytes);

// Checks a device-independent bitmap (a BITMAPINFOHEADER at info, its pixel
// data at bits) against the sizes it declares; throws PictureError.
void CheckBitmap(const char* info, qint64 infoSize, const char* bits, qint64 bitsSize);
// The same for a header, colour table and pixel data packed one after the other.
void CheckPackedBitmap(const char* dib, qint64 size);

}  // namespace picture
