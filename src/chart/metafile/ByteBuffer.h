#pragma once
// Little-endian writing into a growing byte array, with patching of values
// already written (record sizes, header totals).
#include <QByteArray>

#include <cstdint>

namespace metafile {

class ByteBuffer {
public:
    int size() const { return int(bytes_.size()); }
    const QByteArray& bytes() const { return bytes_; }

    void u8(std::uint8_t v) { bytes_.append(char(v)); }
    void u16(std::uint16_t v)
    {
        const char b[] = {char(v & 0xFF), char(v >> 8)};
        bytes_.append(b, 2);
    }
    void u32(std::uint32_t v)
    {
        const char b[] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
        bytes_.append(b, 4);
    }
    void i16(int v) { u16(std::uint16_t(std::int16_t(v))); }
    void i32(int v) { u32(std::uint32_t(std::int32_t(v))); }
    void f32(float v);
    void raw(const QByteArray& data) { bytes_.append(data); }
    void zeros(int count) { bytes_.append(count, '\0'); }
    // Zero bytes up to the next multiple of `unit` of the size.
    void padTo(int unit);

    void patchU16(int offset, std::uint16_t v);
    void patchU32(int offset, std::uint32_t v);

private:
    QByteArray bytes_;
};

}  // namespace metafile
