/*
 * Copies a Windows metafile record by record, tracking the alignment set by SetTextAlign records.
 * A stack of alignments is pushed by SaveDC and popped by RestoreDC. After each SaveDC or
 * RestoreDC, while a nonzero alignment is in force, a SetTextAlign record is appended. A structure
 * it cannot follow, or a file with nothing to restate, gives the input back unchanged; otherwise
 * the header's file size is rewritten.
 */
#include "picturereader/WmfTextAlign.h"

#include <QtEndian>

#include <vector>

namespace picture {

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr int kPlaceableSize = 22;
constexpr quint16 kSaveDC = 0x001E;
constexpr quint16 kRestoreDC = 0x0127;
constexpr quint16 kSetTextAlign = 0x012E;
constexpr quint16 kEof = 0x0000;

quint16 U16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 U32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// An 8-byte record: its size in words (4), the function and the alignment as its one argument.
QByteArray SetTextAlignRecord(quint16 align)
{
    QByteArray r(8, '\0');
    qToLittleEndian<quint32>(4, r.data());  // size in 16-bit words
    qToLittleEndian<quint16>(kSetTextAlign, r.data() + 4);
    qToLittleEndian<quint16>(align, r.data() + 6);
    return r;
}

}  // namespace

QByteArray RestateTextAlign(const QByteArray& wmf)
{
    // A placeable metafile has a 22-byte block before the standard header. That header is at least
    // 18 bytes and gives its own size in words at offset 2.
    const qsizetype start = wmf.size() >= 4 && U32(wmf, 0) == kPlaceableKey ? kPlaceableSize : 0;
    if (wmf.size() < start + 18)
        return wmf;
    const qsizetype headerSize = qsizetype(U16(wmf, start + 2)) * 2;
    if (headerSize < 18 || wmf.size() < start + headerSize)
        return wmf;

    QByteArray out = wmf.left(start + headerSize);
    quint16 align = 0;
    std::vector<quint16> saved;
    bool restated = false;
    qsizetype pos = start + headerSize;
    while (pos + 6 <= wmf.size()) {
        // Record sizes count 16-bit words, e.g. 4 means 8 bytes. A record shorter than its 6-byte
        // size and function, or one running past the end, gives up on the whole file.
        const qsizetype size = qsizetype(U32(wmf, pos)) * 2;
        const quint16 function = U16(wmf, pos + 4);
        if (size < 6 || pos + size > wmf.size())
            return wmf;
        out += wmf.mid(pos, size);
        pos += size;
        if (function == kSetTextAlign && size >= 8) {
            // The alignment is the record's first argument, 6 bytes into the record.
            align = U16(wmf, pos - size + 6);
        } else if (function == kSaveDC) {
            saved.push_back(align);
        } else if (function == kRestoreDC) {
            // A relative restore of n levels; anything else restores one.
            const qint16 levels = size >= 8 ? qint16(U16(wmf, pos - size + 6)) : -1;
            for (int i = 0; i < (levels < 0 ? -levels : 1) && !saved.empty(); ++i) {
                align = saved.back();
                saved.pop_back();
            }
        }
        if ((function == kSaveDC || function == kRestoreDC) && align != 0) {
            out += SetTextAlignRecord(align);
            restated = true;
        }
        if (function == kEof)
            break;
    }
    if (!restated)
        return wmf;
    // Whatever follows the EOF record, or a trailing piece under 6 bytes, is kept as it was.
    out += wmf.mid(pos);
    // The header's file size counts 16-bit words.
    qToLittleEndian<quint32>(quint32((out.size() - start) / 2), out.data() + start + 6);
    return out;
}

}  // namespace picture
