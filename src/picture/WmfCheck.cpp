/*
 * Checks a Windows metafile's bytes before the reader program plays it. CheckWindowsMetafile skips
 * an optional 22-byte placeable prefix, checks the 18-byte header, then walks the records, whose
 * sizes are counted in 16-bit words, until the first end record. Each record's parameters, after
 * its 6-byte size and function, are viewed as a Params. CheckRecord checks only the functions
 * named in the constants, by the lengths their fields declare, and bitmaps go to
 * CheckPackedBitmap. Every failure throws PictureError.
 */
#include "picture/MetafileCheck.h"

#include "picture/PictureError.h"

#include <QtEndian>

namespace picture {

namespace {

// When the file starts with this key, a 22-byte prefix comes before the header.
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr qint64 kPlaceableSize = 22;
constexpr qint64 kHeaderSize = 18;

// Record functions whose contents are checked.
constexpr quint16 kEof = 0x0000;
constexpr quint16 kTextOut = 0x0521;
constexpr quint16 kExtTextOut = 0x0A32;
constexpr quint16 kPolygon = 0x0324;
constexpr quint16 kPolyline = 0x0325;
constexpr quint16 kPolyPolygon = 0x0538;
constexpr quint16 kCreateFont = 0x02FB;
constexpr quint16 kCreatePen = 0x02FA;
constexpr quint16 kCreateBrush = 0x02FC;
constexpr quint16 kDibBitBlt = 0x0940;
constexpr quint16 kDibStretchBlt = 0x0B41;
constexpr quint16 kStretchDib = 0x0F43;
constexpr quint16 kSetDibToDev = 0x0D33;
constexpr quint16 kDibPatternBrush = 0x0142;

[[noreturn]] void Fail(const char* reason)
{
    throw PictureError(reason);
}

// One record's parameters (after its size and function).
struct Params {
    const char* at;
    qint64 size;

    quint16 U16(qint64 offset) const { return qFromLittleEndian<quint16>(at + offset); }
    // Bytes are counted from the start of the parameters, not of the record.
    void Need(qint64 bytes) const
    {
        if (bytes > size)
            Fail("the metafile has a record shorter than its contents");
    }
};

void CheckText(const Params& p)
{
    p.Need(2);
    // The byte count at 0 is padded to an even length, then 4 more bytes follow; e.g. 5 characters
    // need 2 + 6 + 4 = 12 bytes.
    p.Need(2 + (qint64(p.U16(0)) + 1) / 2 * 2 + 4);
}

void CheckExtText(const Params& p)
{
    p.Need(8);
    const qint64 count = p.U16(4);
    const quint16 options = p.U16(6);
    // ETO_OPAQUE or ETO_CLIPPED add a rectangle before the string.
    const qint64 rect = (options & 0x0006) != 0 ? 8 : 0;
    // The string is counted in bytes and is not padded here.
    p.Need(8 + rect + count);
}

void CheckPolyPolygon(const Params& p)
{
    p.Need(2);
    const qint64 polys = p.U16(0);
    // The count table must be present before the loop reads it.
    p.Need(2 + polys * 2);
    qint64 points = 0;
    for (qint64 i = 0; i < polys; ++i)
        points += p.U16(2 + i * 2);
    // Each point is 4 bytes; e.g. 2 polygons of 3 and 4 points need 2 + 4 + 28 = 34 bytes.
    p.Need(2 + polys * 2 + points * 4);
}

// A bitmap after `before` bytes of parameters: its header, colour table and bits.
void CheckDib(const Params& p, qint64 before)
{
    // The bitmap takes all remaining parameter bytes.
    CheckPackedBitmap(p.at + before, p.size - before);
}

void CheckBitmapRecord(quint16 function, const Params& p)
{
    switch (function) {
    case kDibBitBlt:
        // Without a bitmap the record has a reserved word in its place.
        if (p.size > 18)
            CheckDib(p, 16);
        break;
    case kDibStretchBlt:
        if (p.size > 22)
            CheckDib(p, 20);
        break;
    case kStretchDib: CheckDib(p, 22); break;
    case kSetDibToDev: CheckDib(p, 18); break;
    case kDibPatternBrush: CheckDib(p, 4); break;
    default: break;
    }
}

void CheckRecord(quint16 function, const Params& p)
{
    switch (function) {
    case kTextOut: CheckText(p); break;
    case kExtTextOut: CheckExtText(p); break;
    case kPolygon:
    case kPolyline:
        p.Need(2);
        p.Need(2 + qint64(p.U16(0)) * 4);
        break;
    case kPolyPolygon: CheckPolyPolygon(p); break;
    case kCreateFont: p.Need(18); break;
    case kCreatePen: p.Need(10); break;
    case kCreateBrush: p.Need(8); break;
    default: CheckBitmapRecord(function, p); break;
    }
}

}  // namespace

void CheckWindowsMetafile(const QByteArray& b)
{
    // The key is read only when at least 4 bytes exist.
    const qint64 start = b.size() >= 4 && qFromLittleEndian<quint32>(b.constData()) == kPlaceableKey ? kPlaceableSize : 0;
    if (b.size() < start + kHeaderSize)
        Fail("the metafile is damaged");
    const quint16 type = qFromLittleEndian<quint16>(b.constData() + start);
    const qint64 headerSize = qint64(qFromLittleEndian<quint16>(b.constData() + start + 2)) * 2;
    // The type must be 1 or 2, and the header size field, in words, must give 18 bytes.
    if ((type != 1 && type != 2) || headerSize != kHeaderSize)
        Fail("the metafile is damaged");
    // The largest record, in 16-bit words: a reader sets aside room for it.
    const qint64 maxRecord = qFromLittleEndian<quint32>(b.constData() + start + 12);
    // e.g. a largest record of 100 words needs at least 200 bytes after the prefix.
    if (maxRecord * 2 > b.size() - start)
        Fail("the metafile has a damaged header");
    qint64 pos = start + headerSize;
    while (pos + 6 <= b.size()) {
        // Sizes are in 16-bit words, doubled to bytes; a record under 6 bytes cannot hold its own
        // size and function.
        const qint64 size = qint64(qFromLittleEndian<quint32>(b.constData() + pos)) * 2;
        const quint16 function = qFromLittleEndian<quint16>(b.constData() + pos + 4);
        if (size < 6 || pos + size > b.size())
            Fail("the metafile has a record that does not fit in the file");
        // The walk ends at the first end record; bytes after it are not checked.
        if (function == kEof)
            return;
        CheckRecord(function, Params{b.constData() + pos + 6, size - 6});
        pos += size;
    }
    // Reached when fewer than 6 bytes remain before an end record.
    Fail("the metafile has no end record");
}

}  // namespace picture
