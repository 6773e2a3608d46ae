#pragma once
// Little-endian writing into a growing byte array, with patching of values
// already written (record sizes, header totals).
#include <QByteArray>

#include <cstdint>
#include <vector>

namespace metafile {

class ByteBuffer {
public:
    int size() const { return int(bytes_.size()); }
    // A copy of everything written.
    QByteArray bytes() const { return QByteArray(bytes_.data(), qsizetype(bytes_.size())); }
    std::uint8_t at(int offset) const { return std::uint8_t(bytes_[std::size_t(offset)]); }

    void u8(std::uint8_t v) { bytes_.push_back(char(v)); }
    void u16(std::uint16_t v)
    {
        const char b[] = {char(v & 0xFF), char(v >> 8)};
        bytes_.insert(bytes_.end(), b, b + 2);
    }
    void u32(std::uint32_t v)
    {
        const char b[] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
        bytes_.insert(bytes_.end(), b, b + 4);
    }
    void i16(int v) { u16(std::uint16_t(std::int16_t(v))); }
    void i32(int v) { u32(std::uint32_t(std::int32_t(v))); }
    void f32(float v);
    void raw(const QByteArray& data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    void zeros(int count) { bytes_.insert(bytes_.end(), std::size_t(count), '\0'); }
    // Zero bytes up to the next multiple of `unit` of the size.
    void padTo(int unit);

    void patchU16(int offset, std::uint16_t v);
    void patchU32(int offset, std::uint32_t v);

private:
    // A std::vector: appending a byte is cheaper than to a QByteArray.
    std::vector<char> bytes_;
};

}  // namespace metafile
