#pragma once
// Reads our metafiles back record by record, checking the framing as it
// goes: enough to test what the writers put where.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>
#include <stdexcept>

namespace metafile::test {

struct Record {
    std::uint32_t type = 0;  // EMF record type, or WMF function number
    int offset = 0;          // of the record in the file
    int size = 0;            // in bytes
};

class Bytes {
public:
    explicit Bytes(QByteArray data) : data_(std::move(data)) {}
    int size() const { return int(data_.size()); }
    // Reading past the end is a test failure, not undefined behaviour.
    std::uint8_t u8(int at) const
    {
        if (at < 0 || at >= size())
            throw std::out_of_range("read past the end of the metafile");
        return std::uint8_t(data_.at(at));
    }
    std::uint16_t u16(int at) const { return std::uint16_t(u8(at) | (u8(at + 1) << 8)); }
    std::int16_t i16(int at) const { return std::int16_t(u16(at)); }
    std::uint32_t u32(int at) const { return std::uint32_t(u16(at)) | (std::uint32_t(u16(at + 2)) << 16); }
    std::int32_t i32(int at) const { return std::int32_t(u32(at)); }
    QString utf16(int at, int chars) const;
    QByteArray raw(int at, int count) const { return data_.mid(at, count); }

private:
    QByteArray data_;
};

// Every record of an enhanced metafile; throws std::runtime_error when a
// record runs past the end or has a size that is not a multiple of 4.
QVector<Record> emfRecords(const Bytes& file);
// Every record of a standard metafile after the placeable header and the
// metafile header; throws on bad framing.
QVector<Record> wmfRecords(const Bytes& file);

QVector<Record> ofType(const QVector<Record>& records, std::uint32_t type);

}  // namespace metafile::test
