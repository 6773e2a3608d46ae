#include "picture/MetafileCheck.h"

#include "picture/PictureError.h"

#include <QtEndian>

#include <cstdlib>

namespace picture {

namespace {

constexpr quint32 kRgb = 0;
constexpr quint32 kRle8 = 1;
constexpr quint32 kRle4 = 2;
constexpr quint32 kBitFields = 3;
constexpr qint64 kMaxPixels = qint64(1) << 28;

[[noreturn]] void Damaged()
{
    throw PictureError("an embedded bitmap is damaged");
}

// Plays the run-length codes without drawing: every run must stay inside
// its row and every row inside the bitmap (the decoders trust the codes).
void CheckRunLengths(const unsigned char* data, qint64 size, qint64 width, qint64 height, bool fourBit)
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 i = 0;
    while (i + 1 < size) {
        const int count = data[i];
        const int value = data[i + 1];
        i += 2;
        if (count > 0) {  // a run of one colour
            x += count;
            if (x > width)
                Damaged();
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            if (++y > height)
                Damaged();
        } else if (value == 1) {  // end of bitmap
            return;
        } else if (value == 2) {  // move by (dx, dy)
            if (i + 1 >= size)
                Damaged();
            x += data[i];
            y += data[i + 1];
            i += 2;
            if (x > width || y >= height)
                Damaged();
        } else {  // value pixels given one by one, padded to 16 bits
            x += value;
            const qint64 bytes = fourBit ? (value + 1) / 2 : value;
            i += (bytes + 1) / 2 * 2;
            if (x > width || i > size)
                Damaged();
        }
    }
    // The codes may stop without an end-of-bitmap code; what is left stays blank.
}

}  // namespace

void CheckBitmap(const char* info, qint64 infoSize, const char* bits, qint64 bitsSize)
{
    if (infoSize < 40 || qFromLittleEndian<quint32>(info) < 40 || qFromLittleEndian<quint32>(info) > infoSize)
        Damaged();
    const qint64 width = qFromLittleEndian<qint32>(info + 4);
    const qint64 height = std::llabs(qFromLittleEndian<qint32>(info + 8));
    const int bitCount = qFromLittleEndian<quint16>(info + 14);
    const quint32 compression = qFromLittleEndian<quint32>(info + 16);
    if (width <= 0 || height <= 0 || width * height > kMaxPixels)
        Damaged();
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        Damaged();
    const auto* data = reinterpret_cast<const unsigned char*>(bits);
    if (compression == kRle8 || compression == kRle4) {
        if (bitCount != (compression == kRle8 ? 8 : 4))
            Damaged();
        CheckRunLengths(data, bitsSize, width, height, compression == kRle4);
        return;
    }
    if (compression != kRgb && compression != kBitFields)
        return;  // JPEG or PNG inside: decoded by image libraries, not the metafile reader
    const qint64 stride = (width * bitCount + 31) / 32 * 4;
    if (bitsSize < stride * height)
        Damaged();
}

void CheckPackedBitmap(const char* dib, qint64 size)
{
    if (size < 40)
        Damaged();
    const qint64 headerSize = qFromLittleEndian<quint32>(dib);
    const int bitCount = qFromLittleEndian<quint16>(dib + 14);
    const quint32 compression = qFromLittleEndian<quint32>(dib + 16);
    const qint64 used = qFromLittleEndian<quint32>(dib + 32);
    const qint64 colours = used != 0 ? used : bitCount <= 8 ? qint64(1) << bitCount : 0;
    const qint64 masks = compression == kBitFields && headerSize == 40 ? 12 : 0;
    const qint64 offBits = headerSize + colours * 4 + masks;
    if (headerSize < 40 || offBits > size)
        Damaged();
    CheckBitmap(dib, headerSize, dib + offBits, size - offBits);
}

}  // namespace picture
