#pragma once
// Little-endian writing into a growing byte array, with patching of values
// already written (record sizes, header totals).
#include <QByteArray>

#include <cstdint>

namespace metafile {

class ByteBuffer {
public:
    int size() const { return used_; }
    // Everything written; the buffer is empty afterwards.
    QByteArray take();
    std::uint8_t at(int offset) const { return std::uint8_t(bytes_[offset]); }

    void u8(std::uint8_t v) { *grow(1) = char(v); }
    void u16(std::uint16_t v)
    {
        char* p = grow(2);
        p[0] = char(v & 0xFF);
        p[1] = char(v >> 8);
    }
    void u32(std::uint32_t v)
    {
        char* p = grow(4);
        p[0] = char(v & 0xFF);
        p[1] = char((v >> 8) & 0xFF);
        p[2] = char((v >> 16) & 0xFF);
        p[3] = char(v >> 24);
    }
    void i16(int v) { u16(std::uint16_t(std::int16_t(v))); }
    void i32(int v) { u32(std::uint32_t(std::int32_t(v))); }
    void f32(float v);
    void raw(const QByteArray& data);
    void zeros(int count);
    // Zero bytes up to the next multiple of `unit` of the size.
    void padTo(int unit);

    void patchU16(int offset, std::uint16_t v);
    void patchU32(int offset, std::uint32_t v);

private:
    // Room for `count` more bytes at the end; the place to write them.
    // The array grows by doubling, ahead of what is used.
    char* grow(int count)
    {
        if (used_ + count > bytes_.size())
            reserve(used_ + count);
        char* at = bytes_.data() + used_;
        used_ += count;
        return at;
    }
    void reserve(int needed);

    QByteArray bytes_;
    int used_ = 0;
};

}  // namespace metafile
