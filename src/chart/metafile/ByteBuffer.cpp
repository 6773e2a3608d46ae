/*
 * Writes little-endian values into a QByteArray that is kept larger than the bytes in use. grow
 * asks reserve for room, reserve at least doubles the array (4096 bytes at least), and take trims
 * the array to the bytes in use and hands it over, leaving the buffer empty.
 */
#include "chart/metafile/ByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace metafile {

QByteArray ByteBuffer::take()
{
    bytes_.truncate(used_);
    used_ = 0;
    return std::exchange(bytes_, QByteArray());
}

void ByteBuffer::reserve(int needed)
{
    // Example: with 4096 bytes allocated, asking for 4097 grows the array to 8192, so appending
    // costs amortised constant time.
    bytes_.resize(std::max<qsizetype>({qsizetype(needed), 2 * bytes_.size(), 4096}));
}

void ByteBuffer::raw(const QByteArray& data)
{
    if (!data.isEmpty())
        std::memcpy(grow(int(data.size())), data.constData(), std::size_t(data.size()));
}

void ByteBuffer::zeros(int count)
{
    if (count > 0)
        std::memset(grow(count), 0, std::size_t(count));
}

void ByteBuffer::f32(float v)
{
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    // Copies the float's bits unchanged, so the value is written in IEEE single format.
    std::memcpy(&bits, &v, sizeof bits);
    u32(bits);
}

void ByteBuffer::padTo(int unit)
{
    // Example: size 10 and unit 4 give a rest of 2, so 2 zero bytes are added and the size becomes
    // 12.
    const int rest = size() % unit;
    if (rest != 0)
        zeros(unit - rest);
}

void ByteBuffer::patchU16(int offset, std::uint16_t v)
{
    // Writes over bytes already in the array and does not grow it.
    bytes_[offset] = char(v & 0xFF);
    bytes_[offset + 1] = char(v >> 8);
}

void ByteBuffer::patchU32(int offset, std::uint32_t v)
{
    patchU16(offset, std::uint16_t(v));
    patchU16(offset + 2, std::uint16_t(v >> 16));
}

}  // namespace metafile
