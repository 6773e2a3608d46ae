#include "ChartFixture.h"
#include "MetafileReader.h"

#include "chart/metafile/WmfRecorder.h"
#include "chart/metafile/WmfWriter.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <functional>
#include <map>
#include <ostream>
#include <set>

using namespace metafile;
using namespace metafile::test;

namespace {

Bytes wmfOf(const std::function<void(QPainter&)>& draw, QSize size = QSize(200, 150))
{
    WmfWriter writer(size);
    QPainter painter(&writer);
    draw(painter);
    painter.end();
    return Bytes(writer.data());
}

constexpr int Header = PlaceableHeaderSize;

// A text record as a player reads it: the selected font's character set
// and face, the bytes and where they start.
struct TextRun {
    int charset;
    QByteArray face;
    QByteArray bytes;
    QPoint origin;
    bool operator==(const TextRun& o) const
    {
        return charset == o.charset && face == o.face && bytes == o.bytes;
    }
};

std::ostream& operator<<(std::ostream& os, const TextRun& r)
{
    return os << "{" << r.charset << ", " << r.face.toStdString() << ", " << r.bytes.toHex().toStdString() << "}";
}

// Plays the object records (lowest free slot for each new object) and
// reads every text record with the font then selected.
std::vector<TextRun> textRuns(const Bytes& file)
{
    std::map<int, std::pair<int, QByteArray>> fonts;  // slot -> charset, face
    std::set<int> used;
    std::pair<int, QByteArray> font{-1, {}};
    std::vector<TextRun> runs;
    for (const Record& r : wmfRecords(file)) {
        const int params = r.offset + 6;
        if (r.type == meta::CreatePenIndirect || r.type == meta::CreateBrushIndirect ||
            r.type == meta::CreateFontIndirect) {
            int slot = 0;
            while (used.count(slot))
                ++slot;
            used.insert(slot);
            if (r.type == meta::CreateFontIndirect)
                fonts[slot] = {file.u8(params + 13), file.raw(params + 18, 32).split('\0').front()};
        } else if (r.type == meta::DeleteObject) {
            used.erase(file.u16(params));
            fonts.erase(file.u16(params));
        } else if (r.type == meta::SelectObject && fonts.count(file.u16(params))) {
            font = fonts[file.u16(params)];
        } else if (r.type == meta::ExtTextOut) {
            runs.push_back({font.first, font.second, file.raw(params + 8, file.i16(params + 4)),
                            QPoint(file.i16(params + 2), file.i16(params))});
        }
    }
    return runs;
}

}  // namespace

TEST(WmfWriter, PlaceableHeaderGivesBoxResolutionAndChecksum)
{
    const Bytes file = wmfOf(drawSampleChartWhole, QSize(400, 300));
    EXPECT_EQ(file.u32(0), PlaceableKey);
    EXPECT_EQ(file.i16(6), 0);
    EXPECT_EQ(file.i16(8), 0);
    EXPECT_EQ(file.i16(10), 400);
    EXPECT_EQ(file.i16(12), 300);
    EXPECT_EQ(file.u16(14), 96);
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= file.u16(2 * i);
    EXPECT_EQ(file.u16(20), checksum);
}

TEST(WmfWriter, MetafileHeaderCountsWordsObjectsAndLargestRecord)
{
    const Bytes file = wmfOf(drawSampleChartWhole, QSize(400, 300));
    const QVector<Record> records = wmfRecords(file);
    EXPECT_EQ(file.u16(Header), 1);
    EXPECT_EQ(file.u16(Header + 2), 9);
    EXPECT_EQ(file.u16(Header + 4), 0x0300);
    EXPECT_EQ(int(file.u32(Header + 6)) * 2, file.size() - Header);
    int largest = 0;
    for (const Record& r : records)
        largest = std::max(largest, r.size / 2);
    EXPECT_EQ(int(file.u32(Header + 12)), largest);

    // Objects: created into the lowest free slot, selected and deleted only
    // while alive, all deleted at the end, and the header has room for them.
    std::set<int> live;
    int slotCount = 0;
    for (const Record& r : records) {
        // Only the select and delete records carry an object index; the end
        // record is just six bytes long.
        const auto index = [&] { return file.u16(r.offset + 6); };
        if (r.type == meta::CreatePenIndirect || r.type == meta::CreateBrushIndirect ||
            r.type == meta::CreateFontIndirect) {
            int lowest = 0;
            while (live.count(lowest))
                ++lowest;
            live.insert(lowest);
            slotCount = std::max(slotCount, lowest + 1);
        } else if (r.type == meta::SelectObject) {
            EXPECT_TRUE(live.count(index())) << "select of dead object " << index();
        } else if (r.type == meta::DeleteObject) {
            EXPECT_EQ(live.erase(index()), 1u) << "delete of dead object " << index();
        }
    }
    EXPECT_TRUE(live.empty());
    EXPECT_EQ(file.u16(Header + 10), slotCount);

    EXPECT_EQ(records.back().type, meta::Eof);
    EXPECT_EQ(records.back().size, 6);
}

TEST(WmfWriter, WindowOriginAndExtentComeFirst)
{
    const Bytes file = wmfOf([](QPainter& p) { p.drawRect(1, 2, 3, 4); }, QSize(321, 123));
    const QVector<Record> records = wmfRecords(file);
    ASSERT_GE(records.size(), 3);
    EXPECT_EQ(records[0].type, meta::SetMapMode);
    EXPECT_EQ(records[1].type, meta::SetWindowOrg);
    EXPECT_EQ(file.i16(records[1].offset + 6), 0);
    EXPECT_EQ(file.i16(records[1].offset + 8), 0);
    EXPECT_EQ(records[2].type, meta::SetWindowExt);
    EXPECT_EQ(file.i16(records[2].offset + 6), 123);  // height first
    EXPECT_EQ(file.i16(records[2].offset + 8), 321);
}

TEST(WmfWriter, ShapesUseTheFormatsParameterOrder)
{
    const Bytes file = wmfOf([](QPainter& p) {
        p.setBrush(Qt::red);
        p.drawRect(QRectF(10, 20, 30, 40));
        p.drawEllipse(QRectF(1, 2, 3, 4));
        const QPoint pts[] = {{0, 0}, {10, 5}, {-20, 7}};
        p.drawPolyline(pts, 3);
    });
    const QVector<Record> records = wmfRecords(file);
    const int rect = ofType(records, meta::Rectangle).at(0).offset + 6;
    EXPECT_EQ(file.i16(rect), 60);  // bottom, right, top, left
    EXPECT_EQ(file.i16(rect + 2), 40);
    EXPECT_EQ(file.i16(rect + 4), 20);
    EXPECT_EQ(file.i16(rect + 6), 10);
    const int ellipse = ofType(records, meta::Ellipse).at(0).offset + 6;
    EXPECT_EQ(file.i16(ellipse), 6);
    EXPECT_EQ(file.i16(ellipse + 6), 1);
    const int line = ofType(records, meta::Polyline).at(0).offset + 6;
    EXPECT_EQ(file.i16(line), 3);
    EXPECT_EQ(file.i16(line + 10), -20);
    EXPECT_EQ(file.i16(line + 12), 7);
}

TEST(WmfWriter, PictureIsADibStretchedIntoItsRectangle)
{
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(QColor(1, 2, 3));
    const Bytes file = wmfOf([&](QPainter& p) { p.drawImage(QRect(10, 20, 50, 30), picture); });
    const QVector<Record> dibs = ofType(wmfRecords(file), meta::StretchDib);
    ASSERT_EQ(dibs.size(), 1);
    const int at = dibs[0].offset + 6;
    EXPECT_EQ(file.u32(at), 0x00CC0020u);  // copy the source
    EXPECT_EQ(file.i16(at + 6), 3);        // source height, width
    EXPECT_EQ(file.i16(at + 8), 5);
    EXPECT_EQ(file.i16(at + 14), 30);  // destination height, width, y, x
    EXPECT_EQ(file.i16(at + 16), 50);
    EXPECT_EQ(file.i16(at + 18), 20);
    EXPECT_EQ(file.i16(at + 20), 10);
    const int dib = at + 22;
    EXPECT_EQ(file.u32(dib), 40u);
    EXPECT_EQ(file.i32(dib + 4), 5);
    EXPECT_EQ(file.i32(dib + 8), 3);
    EXPECT_EQ(file.u16(dib + 14), 24);
    EXPECT_EQ(file.raw(dib + 40, 3), QByteArray("\x03\x02\x01"));  // blue, green, red
    EXPECT_EQ(dibs[0].size, 6 + 22 + 40 + 16 * 3);                 // rows padded to 4 bytes
}

TEST(WmfWriter, TextIsWesternCodePageWithRotatedFont)
{
    const Bytes file = wmfOf([](QPainter& p) {
        QFont font("Tahoma");
        font.setPixelSize(20);
        font.setBold(true);
        p.setFont(font);
        p.translate(30, 100);
        p.rotate(-90);
        p.drawText(0, 0, QString::fromUtf8("5 µm – °C"));
    });
    const QVector<Record> records = wmfRecords(file);
    const QVector<Record> fonts = ofType(records, meta::CreateFontIndirect);
    ASSERT_EQ(fonts.size(), 1);
    const int f = fonts[0].offset + 6;
    EXPECT_EQ(file.i16(f), -20);
    EXPECT_EQ(file.i16(f + 4), 900);
    EXPECT_EQ(file.i16(f + 8), 700);
    EXPECT_EQ(file.raw(f + 18, 7), QByteArray("Tahoma\0", 7));

    const QVector<Record> texts = ofType(records, meta::ExtTextOut);
    ASSERT_EQ(texts.size(), 1);
    const int t = texts[0].offset + 6;
    EXPECT_EQ(file.i16(t), 100);  // y, then x
    EXPECT_EQ(file.i16(t + 2), 30);
    const int length = file.i16(t + 4);
    EXPECT_EQ(file.raw(t + 8, length), QByteArray("5 \xB5m \x96 \xB0" "C"));
}

// Standard metafiles hold 8-bit text: other scripts go in runs, each with a
// font of its character set; Greek letters and mathematical signs in the
// Symbol font, which players show whatever they make of character sets.
TEST(WmfWriter, TextBeyondTheWesternCodePageIsWrittenWithFontsOfItsCharacterSet)
{
    struct TextCase {
        QString text;
        std::vector<TextRun> runs;
    };
    const QByteArray face = "DejaVu Sans";
    const std::vector<TextCase> cases = {
        {QString::fromUtf8("Φ ≤ Ω"),
         {{2, "Symbol", "F", {}}, {0, face, " ", {}}, {2, "Symbol", "\xA3", {}}, {0, face, " ", {}}, {2, "Symbol", "W", {}}}},
        {QString::fromUtf8("5 µm°"), {{0, face, "5 \xB5m\xB0", {}}}},
        {QString::fromUtf8("Жидкость 2"), {{204, face, "\xC6\xE8\xE4\xEA\xEE\xF1\xF2\xFC", {}}, {0, face, " 2", {}}}},
        {QString::fromUtf8("Φάση"), {{161, face, "\xD6\xDC\xF3\xE7", {}}}},  // a word stays in one font
        {QString::fromUtf8("日本"), {{0, face, "??", {}}}},
        {QString::fromUtf8("𝛼𝛽"), {{0, face, "??", {}}}},  // one '?' a character, not one a UTF-16 unit
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const Bytes file = wmfOf([&](QPainter& p) {
            QFont font("DejaVu Sans");
            font.setPixelSize(20);
            p.setFont(font);
            p.drawText(10, 50, c.text);
        });
        const std::vector<TextRun> runs = textRuns(file);
        EXPECT_EQ(runs, c.runs);
        for (std::size_t i = 1; i < runs.size(); ++i)
            EXPECT_GT(runs[i].origin.x(), runs[i - 1].origin.x()) << "run " << i << " starts after the one before";
    }

    // Text running upwards: each run starts above the one before.
    const std::vector<TextRun> upwards = textRuns(wmfOf([](QPainter& p) {
        p.setFont(QFont("DejaVu Sans", 15));
        p.translate(30, 140);
        p.rotate(-90);
        p.drawText(0, 0, QString::fromUtf8("d ≤ 5 mm"));
    }));
    ASSERT_EQ(upwards.size(), 3u);
    for (std::size_t i = 1; i < upwards.size(); ++i) {
        EXPECT_EQ(upwards[i].origin.x(), upwards[0].origin.x());
        EXPECT_LT(upwards[i].origin.y(), upwards[i - 1].origin.y());
    }
}

TEST(WmfWriter, CoordinatesBeyondSixteenBitsAreClamped)
{
    const Bytes file = wmfOf([](QPainter& p) { p.drawLine(0, 0, 100000, -100000); });
    const int line = ofType(wmfRecords(file), meta::Polyline).at(0).offset + 6;
    EXPECT_EQ(file.i16(line + 6), 32767);
    EXPECT_EQ(file.i16(line + 8), -32768);
}
