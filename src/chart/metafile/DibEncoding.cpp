/*
 * Encodes a QImage as a 24-bit device-independent bitmap, with the header and the pixel rows built
 * separately so a record can place each at its own offset. dibBits first flattens the image onto
 * white. It then writes each row in blue, green, red byte order, bottom row first, padded to four
 * bytes.
 */
#include "chart/metafile/DibEncoding.h"

#include "chart/metafile/ByteBuffer.h"

#include <QPainter>

#include <cmath>

namespace metafile {

namespace {

int rowBytes(int width)
{
    // Each row is padded to a multiple of four bytes; e.g. width 5 gives 15 bytes, (15 + 3) / 4 *
    // 4 = 16.
    return (width * 3 + 3) / 4 * 4;
}

QImage opaqueRgb(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // Composited over white with the painter's default source-over, so transparent pixels come out
    // white and partly transparent ones are blended with white.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    return flat;
}

}  // namespace

QByteArray dibHeader(const QImage& image, int dpi)
{
    ByteBuffer b;
    // 96 dpi gives 96 / 0.0254 = 3779.5, rounded to 3780 pixels per metre.
    const int pelsPerMeter = int(std::lround(dpi / 0.0254));
    b.u32(DibHeaderSize);
    b.i32(image.width());
    b.i32(image.height());  // positive: bottom row first
    b.u16(1);               // planes
    b.u16(24);              // bits per pixel
    b.u32(0);               // BI_RGB
    // Image size in bytes, padding included, matching what dibBits produces for the same width and
    // height.
    b.u32(std::uint32_t(rowBytes(image.width()) * image.height()));
    b.i32(pelsPerMeter);
    b.i32(pelsPerMeter);
    b.u32(0);
    b.u32(0);
    return b.take();
}

QByteArray dibBits(const QImage& image)
{
    const QImage rgb = opaqueRgb(image);
    const int stride = rowBytes(rgb.width());
    // Zero-filled, so the padding bytes at the end of each row stay zero.
    QByteArray bits(stride * rgb.height(), '\0');
    for (int y = 0; y < rgb.height(); ++y) {
        // Output row y takes source row height - 1 - y, which puts the image's bottom row first as
        // the positive height in dibHeader declares.
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(rgb.height() - 1 - y));
        char* out = bits.data() + y * stride;
        for (int x = 0; x < rgb.width(); ++x) {
            out[3 * x] = char(qBlue(line[x]));
            out[3 * x + 1] = char(qGreen(line[x]));
            out[3 * x + 2] = char(qRed(line[x]));
        }
    }
    return bits;
}

}  // namespace metafile
