#pragma once
// Pictures as device-independent bitmaps: a BITMAPINFOHEADER and 24-bit rows,
// bottom row first. Transparent pixels are laid on white.
#include <QByteArray>
#include <QImage>

namespace metafile {

constexpr int DibHeaderSize = 40;

// The header and the pixel rows, each part separately.
QByteArray dibHeader(const QImage& image, int dpi);
QByteArray dibBits(const QImage& image);

}  // namespace metafile
