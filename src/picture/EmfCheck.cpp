/*
 * Validates an enhanced metafile's bytes and derives its pixel size. CheckEnhancedMetafile checks
 * the header, then walks the records from offset 0 up to the size the header declares, viewing
 * each one as a Record that points into the caller's buffer. For each record, CheckRecord first
 * requires the kind's fixed part from FixedSize, then checks the arrays, texts and bitmaps the
 * record counts. Every failure throws PictureError through Fail, so the first fault found ends the
 * walk. EnhancedMetafileSize reads the header's rectangles without checking them, so it must run
 * after CheckEnhancedMetafile.
 */
#include "picture/MetafileCheck.h"

#include "picture/PictureError.h"

#include <QtEndian>

namespace picture {

namespace {

// The header's fixed part; the file must hold at least this much before any header field is read.
constexpr qint64 kHeaderSize = 88;
constexpr quint32 kHeader = 1;
constexpr quint32 kEof = 14;
// Kinds above this, and kind 0, are refused in CheckEnhancedMetafile.
constexpr quint32 kLastKind = 122;
constexpr quint32 kSignature = 0x464D4520;  // " EMF"

// One record: its bytes within the file.
struct Record {
    // Borrowed from the caller's QByteArray, so a Record is valid only while that buffer lives.
    const char* at;
    qint64 size;
    quint32 kind;

    // Unaligned little-endian read with no bounds check of its own: callers first call Need for
    // offset plus 4, or rely on the FixedSize check made in CheckRecord.
    quint32 U32(qint64 offset) const { return qFromLittleEndian<quint32>(at + offset); }
};

[[noreturn]] void Fail(const char* reason)
{
    throw PictureError(reason);
}

// Sizes are qint64, so a 32-bit count times an element size cannot overflow; e.g. a count of
// 0xFFFFFFFF points of 8 bytes gives about 34 billion bytes, which simply fails.
void Need(const Record& r, qint64 size)
{
    if (size > r.size)
        Fail("the enhanced metafile has a record shorter than its contents");
}

// The fixed part of each kind of record, in bytes (0: no fixed part beyond
// the kind and size, or a kind checked by its own function below).
qint64 FixedSize(quint32 kind)
{
    switch (kind) {
    case 1: return kHeaderSize;
    case 9: case 10: case 11: case 12: case 13: case 26: case 27: case 54: return 16;
    case 15: return 20;
    case 14: return 20;
    case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 24: case 25: case 34: case 37: case 40:
    case 48: case 57: case 58: case 67: case 98: case 100: case 101: case 115: return 12;
    case 23: return 32;
    case 29: case 30: case 31: case 32: case 42: case 43: case 53: case 62: case 63: case 64: case 111: return 24;
    case 35: return 32;
    case 36: return 36;
    case 38: return 28;
    case 39: return 24;
    case 41: return 28;
    case 44: return 32;
    case 45: case 46: case 47: case 55: return 40;
    case 49: return 16;
    case 50: return 20;
    case 51: return 16;
    case 70: return 12;
    case 71: return 32;
    case 72: return 40;
    case 73: case 74: return 24;
    case 75: return 16;
    case 76: return 100;
    case 77: return 108;
    case 78: return 128;
    case 79: return 140;
    case 80: return 76;
    case 81: return 80;
    case 82: return 104;
    case 83: case 84: return 76;
    case 93: case 94: return 32;
    case 95: return 52;
    case 114: case 116: return 108;
    case 118: return 36;
    case 120: return 16;
    // Any kind not listed needs only its 8-byte kind and size.
    default: return 8;
    }
}

// Points counted at offset 24, each pointSize bytes, after a fixed part of 28.
void CheckPoints(const Record& r, qint64 pointSize)
{
    // The count at 24 lies inside the first 28 bytes, so the first Need must come before it is
    // read; e.g. 3 points of 8 bytes need 28 + 24 = 52 bytes.
    Need(r, 28);
    Need(r, 28 + qint64(r.U32(24)) * pointSize);
}

// Polygons counted at 24, points at 28, then the point counts and points.
void CheckPolyPoints(const Record& r, qint64 pointSize)
{
    Need(r, 32);
    const qint64 polys = r.U32(24);
    const qint64 points = r.U32(28);
    // The count table is proven present before the loop reads it, which also bounds the loop by
    // the record's size.
    Need(r, 32 + polys * 4 + points * pointSize);
    qint64 total = 0;
    for (qint64 i = 0; i < polys; ++i)
        total += r.U32(32 + i * 4);
    // The per-polygon counts may not claim more points than were declared; e.g. 2 polygons of 3
    // and 4 points with 6 points declared fail.
    if (total > points)
        Fail("the enhanced metafile has a record shorter than its contents");
}

// A text: its characters (and their advances) must lie within the record.
void CheckText(const Record& r, qint64 charSize)
{
    Need(r, 76);
    const qint64 count = r.U32(44);
    const qint64 offString = r.U32(48);
    const quint32 options = r.U32(52);
    const qint64 offDx = r.U32(72);
    // With no characters, the offsets are not looked at.
    if (count == 0)
        return;
    Need(r, offString + count * charSize);
    if (offString < 76)
        Fail("the enhanced metafile has a damaged text");
    if (offDx != 0)
        Need(r, offDx + count * 4 * ((options & 0x2000) != 0 ? 2 : 1));
}

// A bitmap given by offset and size of its header and of its bits. Some
// records may go without (a raster operation alone): all four are zero then.
void CheckBits(const Record& r, qint64 at, bool optional = false)
{
    const qint64 offInfo = r.U32(at);
    const qint64 infoSize = r.U32(at + 4);
    const qint64 offBits = r.U32(at + 8);
    const qint64 bitsSize = r.U32(at + 12);
    if (optional && offInfo == 0 && infoSize == 0 && offBits == 0 && bitsSize == 0)
        return;
    Need(r, offInfo + infoSize);
    Need(r, offBits + bitsSize);
    // Once both ranges lie inside the record, the bitmap's own header is checked against the sizes
    // given here.
    CheckBitmap(r.at + offInfo, infoSize, r.at + offBits, bitsSize);
}

// Looks for a zero 16-bit unit at an even distance from `from`, within the record.
bool HasNullChar(const Record& r, qint64 from)
{
    for (qint64 i = from; i + 2 <= r.size; i += 2)
        if (r.at[i] == 0 && r.at[i + 1] == 0)
            return true;
    return false;
}

// The header's description text and pixel format lie within the header.
void CheckHeaderRecord(const Record& r)
{
    const qint64 chars = r.U32(60);
    const qint64 offDescription = r.U32(64);
    if (chars != 0 || offDescription != 0) {
        // The text must start after the fixed header, and its 2-byte characters must end within
        // the record.
        if (offDescription < kHeaderSize || offDescription + chars * 2 > r.size)
            Fail("the enhanced metafile has a damaged header");
        // Without a length the text is read up to a null character.
        if (chars == 0 && !HasNullChar(r, offDescription))
            Fail("the enhanced metafile has a damaged header");
    }
    // The pixel-format offset and size exist only in headers of at least 100 bytes; shorter
    // headers skip this check.
    if (r.size >= 100) {
        const qint64 formatSize = r.U32(88);
        const qint64 offFormat = r.U32(92);
        if (formatSize != 0 && (offFormat < kHeaderSize || offFormat + formatSize > r.size))
            Fail("the enhanced metafile has a damaged header");
    }
}

void CheckRecord(const Record& r)
{
    // The fixed part is checked first, so every per-kind check below may read its fields at fixed
    // offsets.
    Need(r, FixedSize(r.kind));
    switch (r.kind) {
    case 1: CheckHeaderRecord(r); break;
    case 2: case 3: case 4: case 5: case 6: CheckPoints(r, 8); break;
    case 85: case 86: case 87: case 88: case 89: CheckPoints(r, 4); break;
    case 56: CheckPoints(r, 9); break;
    case 92: CheckPoints(r, 5); break;
    case 7: case 8: CheckPolyPoints(r, 8); break;
    case 90: case 91: CheckPolyPoints(r, 4); break;
    case 83: CheckText(r, 1); break;
    case 84: CheckText(r, 2); break;
    case 70: Need(r, 12 + qint64(r.U32(8))); break;
    // This kind's count is a 16-bit value at offset 14, with each element 4 bytes.
    case 49: Need(r, 16 + qint64(qFromLittleEndian<quint16>(r.at + 14)) * 4); break;
    case 50: Need(r, 20 + qint64(r.U32(16)) * 4); break;
    case 118: {
        // Vertices of 16 bytes, then triangles (mode 2) of 12 or rectangles of 8.
        const qint64 shapeSize = r.U32(32) == 2 ? 12 : 8;
        // e.g. 3 vertices and 1 triangle in mode 2 need 36 + 48 + 12 = 96 bytes.
        Need(r, 36 + qint64(r.U32(24)) * 16 + qint64(r.U32(28)) * shapeSize);
        break;
    }
    case 75: Need(r, 16 + qint64(r.U32(8))); break;
    case 71: Need(r, 32 + qint64(r.U32(24))); break;
    case 72: Need(r, 40 + qint64(r.U32(24))); break;
    case 73: case 74: Need(r, 28 + qint64(r.U32(24))); break;
    case 76: case 77: case 78: CheckBits(r, 84, true); break;
    case 79: CheckBits(r, 96, true); break;
    case 95:
        Need(r, 52 + qint64(r.U32(48)) * 4);  // the pen's dash lengths
        CheckBits(r, 12, true);
        break;
    case 80: CheckBits(r, 48); break;
    case 81: CheckBits(r, 48); break;
    case 114: case 116: CheckBits(r, 84, true); break;
    case 93: case 94: CheckBits(r, 16); break;
    default: break;
    }
}

}  // namespace

void CheckEnhancedMetafile(const QByteArray& b)
{
    // Kind 1 at offset 0 and the signature at offset 40 identify the file; the 88-byte minimum
    // keeps both reads, and the size at 48, inside the buffer.
    if (b.size() < kHeaderSize || qFromLittleEndian<quint32>(b.constData()) != kHeader ||
        qFromLittleEndian<quint32>(b.constData() + 40) != kSignature)
        Fail("it is not an enhanced metafile");
    const qint64 declared = qFromLittleEndian<quint32>(b.constData() + 48);
    // Bytes beyond the declared size are never read.
    if (declared > b.size())
        Fail("the enhanced metafile is cut short");
    qint64 pos = 0;
    while (pos + 8 <= declared) {
        Record r{b.constData() + pos, qFromLittleEndian<quint32>(b.constData() + pos + 4),
                 qFromLittleEndian<quint32>(b.constData() + pos)};
        // Each record is at least 8 bytes, a multiple of 4, and ends within the declared size, so
        // the next record's 8-byte prefix can be tested by the loop guard.
        if (r.size < 8 || r.size % 4 != 0 || pos + r.size > declared)
            Fail("the enhanced metafile has a record that does not fit in the file");
        // The header kind must appear at offset 0 and nowhere else.
        if (r.kind == 0 || r.kind > kLastKind || (r.kind == kHeader) != (pos == 0))
            Fail("the enhanced metafile has a record of an unknown kind");
        CheckRecord(r);
        // The walk ends at the first end record; any bytes after it are not checked.
        if (r.kind == kEof)
            return;
        pos += r.size;
    }
    // Reached when the records run out of the declared size before an end record.
    Fail("the enhanced metafile has no end record");
}

QSize EnhancedMetafileSize(const QByteArray& b)
{
    // Wide sums: the corners are any 32-bit values.
    const auto at = [&b](int offset) { return qint64(qFromLittleEndian<qint32>(b.constData() + offset)); };
    // The frame, in hundredths of a millimetre, is used when both its sides are positive;
    // otherwise the inclusive bounds give pixels, e.g. left 0 and right 99 give 100.
    const qint64 frameWidth = at(32) - at(24);
    const qint64 frameHeight = at(36) - at(28);
    qint64 width = at(16) - at(8) + 1;
    qint64 height = at(20) - at(12) + 1;
    if (frameWidth > 0 && frameHeight > 0) {
        // 96 pixels per 2540 hundredths of a millimetre, rounded to nearest: a frame 5000 wide
        // gives (480000 + 1270) / 2540 = 189.
        width = (frameWidth * 96 + 1270) / 2540;
        height = (frameHeight * 96 + 1270) / 2540;
    }
    constexpr qint64 kMaxSide = qint64(1) << 15;
    // A zero, negative or over-32768 side from either source is refused.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        Fail("the enhanced metafile has no valid size");
    return QSize(int(width), int(height));
}

}  // namespace picture
