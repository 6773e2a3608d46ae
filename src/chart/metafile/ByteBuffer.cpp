#include "chart/metafile/ByteBuffer.h"

#include <cstring>

namespace metafile {

void ByteBuffer::f32(float v)
{
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    u32(bits);
}

void ByteBuffer::padTo(int unit)
{
    while (size() % unit != 0)
        u8(0);
}

void ByteBuffer::patchU16(int offset, std::uint16_t v)
{
    bytes_[std::size_t(offset)] = char(v & 0xFF);
    bytes_[std::size_t(offset) + 1] = char(v >> 8);
}

void ByteBuffer::patchU32(int offset, std::uint32_t v)
{
    patchU16(offset, std::uint16_t(v));
    patchU16(offset + 2, std::uint16_t(v >> 16));
}

}  // namespace metafile
