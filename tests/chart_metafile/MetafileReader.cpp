/*
 * Splits a metafile's bytes into records for tests. emfRecords and wmfRecords walk the file one
 * record header at a time, with each size moving the offset on, and throw std::runtime_error on
 * broken framing. ofType then keeps the records of one type, in file order.
 */
#include "MetafileReader.h"

#include <stdexcept>

namespace metafile::test {

QString Bytes::utf16(int at, int chars) const
{
    QString s;
    for (int i = 0; i < chars; ++i)
        s.append(QChar(u16(at + 2 * i)));
    return s;
}

QVector<Record> emfRecords(const Bytes& file)
{
    QVector<Record> records;
    int at = 0;
    while (at < file.size()) {
        if (at + 8 > file.size())
            throw std::runtime_error("record header past the end");
        // An EMF record holds its type at +0 and its byte size at +4. A size under the 8-byte
        // header, such as 0, would never move the walk forward.
        Record r{file.u32(at), at, int(file.u32(at + 4))};
        if (r.size < 8 || r.size % 4 != 0 || at + r.size > file.size())
            throw std::runtime_error("bad record size");
        records.push_back(r);
        at += r.size;
    }
    return records;
}

QVector<Record> wmfRecords(const Bytes& file)
{
    QVector<Record> records;
    int at = 22 + 18;
    while (at < file.size()) {
        if (at + 6 > file.size())
            throw std::runtime_error("record header past the end");
        // A WMF record holds its size in 16-bit words at +0 and its function number at +4, so a
        // size of 3 words is 6 bytes.
        Record r{file.u16(at + 4), at, int(file.u32(at)) * 2};
        if (r.size < 6 || at + r.size > file.size())
            throw std::runtime_error("bad record size");
        records.push_back(r);
        at += r.size;
    }
    return records;
}

QVector<Record> ofType(const QVector<Record>& records, std::uint32_t type)
{
    QVector<Record> out;
    for (const Record& r : records) {
        if (r.type == type)
            out.push_back(r);
    }
    return out;
}

}  // namespace metafile::test
