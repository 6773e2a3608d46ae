#include "ChartFixture.h"
#include "MetafileReader.h"

#include "chart/metafile/WmfRecorder.h"
#include "chart/metafile/WmfWriter.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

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

// The object records as a player follows them: each new object takes the
// lowest free slot; selects and deletes name live objects, and no object is
// deleted while it is selected. At the end only selected objects (neutral
// ones the writer leaves selected) may remain.
struct ObjectPlay {
    std::vector<std::string> faults;
    int slotCount = 0;
    int created = 0;
};

// A point as the format stores it: x, then y.
QPoint pointAt(const Bytes& file, int at)
{
    return QPoint(file.i16(at), file.i16(at + 2));
}

ObjectPlay playObjects(const Bytes& file)
{
    ObjectPlay play;
    std::map<int, std::uint32_t> live;      // slot -> kind (its create record)
    std::map<std::uint32_t, int> selected;  // kind -> slot
    for (const Record& r : wmfRecords(file)) {
        // Only the select and delete records carry an object index; the end
        // record is just six bytes long.
        const auto index = [&] { return int(file.u16(r.offset + 6)); };
        if (r.type == meta::CreatePenIndirect || r.type == meta::CreateBrushIndirect ||
            r.type == meta::CreateFontIndirect) {
            int lowest = 0;
            while (live.count(lowest))
                ++lowest;
            live[lowest] = r.type;
            play.slotCount = std::max(play.slotCount, lowest + 1);
            ++play.created;
        } else if (r.type == meta::SelectObject) {
            if (!live.count(index()))
                play.faults.push_back("select of dead object " + std::to_string(index()));
            else
                selected[live[index()]] = index();
        } else if (r.type == meta::DeleteObject) {
            const auto found = live.find(index());
            if (found == live.end()) {
                play.faults.push_back("delete of dead object " + std::to_string(index()));
                continue;
            }
            if (selected.count(found->second) && selected[found->second] == index())
                play.faults.push_back("delete of selected object " + std::to_string(index()));
            live.erase(found);
        }
    }
    for (const auto& [slot, kind] : live) {
        if (!selected.count(kind) || selected[kind] != slot)
            play.faults.push_back("object " + std::to_string(slot) + " left alive unselected");
    }
    return play;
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

    const ObjectPlay play = playObjects(file);
    EXPECT_TRUE(play.faults.empty()) << play.faults.front();
    EXPECT_EQ(file.u16(Header + 10), play.slotCount);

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
    ASSERT_FALSE(fonts.isEmpty());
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

// Far-away geometry (a log axis at zero, a value above a fixed maximum) is
// cut at a margin around the picture along its own lines: what shows in the
// picture stays where it is, and no coordinate reaches the 16-bit limits,
// which make players shrink the whole picture.
TEST(WmfWriter, GeometryFarOutsideIsCutAtAMarginAlongItsLines)
{
    const std::vector<std::pair<const char*, std::function<void(QPainter&)>>> cases = {
        {"line", [](QPainter& p) { p.drawLine(QPointF(0, 0), QPointF(1e12, -1e12)); }},
        {"polyline", [](QPainter& p) {
             const QPointF pts[] = {{10, 100}, {50, -1e300}, {90, 100}};
             p.drawPolyline(pts, 3);
         }},
        {"polygon", [](QPainter& p) {
             p.setBrush(Qt::red);
             const QPointF pts[] = {{10, 100}, {50, 1e9}, {90, 100}};
             p.drawPolygon(pts, 3);
         }},
        {"rectangle", [](QPainter& p) { p.drawRect(QRectF(-1e7, 10, 2e7, 20)); }},
        {"ellipse", [](QPainter& p) { p.drawEllipse(QRectF(-1e6, -1e6, 2e6, 2e6)); }},
        {"path", [](QPainter& p) {
             QPainterPath path(QPointF(10, 10));
             path.lineTo(1e15, 20);
             path.lineTo(10, 30);
             p.drawPath(path);
         }},
    };
    for (const auto& [name, draw] : cases) {
        SCOPED_TRACE(name);
        const Bytes file = wmfOf(draw);
        for (const Record& r : wmfRecords(file)) {
            int first = 0;
            int count = 0;
            if (r.type == meta::Polyline || r.type == meta::Polygon) {
                count = file.i16(r.offset + 6) * 2;
                first = r.offset + 8;
            } else if (r.type == meta::Rectangle || r.type == meta::Ellipse) {
                count = 4;
                first = r.offset + 6;
            }
            for (int k = 0; k < count; ++k) {
                EXPECT_GE(file.i16(first + 2 * k), -512);
                EXPECT_LE(file.i16(first + 2 * k), 200 + 512);
            }
        }
    }
    // The line keeps its direction: from the origin down the diagonal.
    const Bytes line = wmfOf([](QPainter& p) { p.drawLine(QPointF(0, 0), QPointF(1e12, -1e12)); });
    const int at = ofType(wmfRecords(line), meta::Polyline).at(0).offset + 6;
    EXPECT_EQ(pointAt(line, at + 2), QPoint(0, 0));
    const QPoint end = pointAt(line, at + 6);
    EXPECT_EQ(end.x(), -end.y());
    EXPECT_GT(end.x(), 200);
}

// Players keep the objects a context selects: deleting one of them leaves
// the player drawing with a dead object.
TEST(WmfWriter, NoObjectIsDeletedWhileSelected)
{
    const std::vector<std::pair<const char*, std::function<void(QPainter&)>>> cases = {
        {"chart", drawSampleChartWhole},
        {"text in other character sets", [](QPainter& p) { p.drawText(10, 50, QString::fromUtf8("Φ ≤ Ω Жидкость")); }},
        {"pens changed inside a clip", [](QPainter& p) {
             p.setClipRect(10, 10, 100, 100);
             for (int i = 0; i < 40; ++i) {
                 p.setPen(QColor(i, 0, 0));
                 p.setBrush(QColor(0, i, 0));
                 p.drawRect(i, i, 5, 5);
             }
         }},
    };
    for (const auto& [name, draw] : cases) {
        SCOPED_TRACE(name);
        const ObjectPlay play = playObjects(wmfOf(draw));
        EXPECT_TRUE(play.faults.empty()) << play.faults.front();
    }
}

// Marks switch between a few pens, brushes and fonts tens of thousands of
// times inside the panel's clip: the file reuses them and stays within the
// format's 16-bit object count.
TEST(WmfWriter, ObjectsAreReusedAndStayWithinTheObjectLimit)
{
    const Bytes file = wmfOf(drawManyMarksSwitchingObjects);
    const ObjectPlay play = playObjects(file);
    EXPECT_TRUE(play.faults.empty()) << play.faults.front();
    EXPECT_LE(play.created, 20);
    EXPECT_EQ(file.u16(Header + 10), play.slotCount);
}

// Point counts are 16-bit: a long line goes in records that each continue
// where the one before stopped; a polygon too long for one record is filled
// in pieces and outlined as lines.
TEST(WmfWriter, LongLinesAndPolygonsAreSplitIntoRecordsThatHoldThem)
{
    constexpr int Points = 70000;
    QPolygonF zigzag;
    for (int i = 0; i < Points; ++i)
        zigzag << QPointF(10 + i % 100, 10 + (i / 100) % 100);
    const Bytes lineFile = wmfOf([&](QPainter& p) { p.drawPolyline(zigzag); });
    QPolygon readBack;
    for (const Record& r : ofType(wmfRecords(lineFile), meta::Polyline)) {
        const int count = lineFile.i16(r.offset + 6);
        ASSERT_GT(count, 1);
        const QPoint start = pointAt(lineFile, r.offset + 8);
        if (!readBack.isEmpty()) {
            EXPECT_EQ(start, readBack.last()) << "each record starts where the one before stopped";
        }
        for (int k = readBack.isEmpty() ? 0 : 1; k < count; ++k)
            readBack << pointAt(lineFile, r.offset + 8 + 4 * k);
    }
    EXPECT_EQ(readBack, zigzag.toPolygon());

    // A disc of 70,000 corners: pieces that fit, covering the disc's area.
    QPolygonF disc;
    for (int i = 0; i < Points; ++i) {
        const double a = 2 * M_PI * i / Points;
        disc << QPointF(100 + 60 * std::cos(a), 75 + 60 * std::sin(a));
    }
    const Bytes discFile = wmfOf([&](QPainter& p) {
        p.setBrush(Qt::red);
        p.drawPolygon(disc);
    });
    double area = 0;
    int outlinePoints = 0;
    for (const Record& r : wmfRecords(discFile)) {
        if (r.type == meta::Polygon || r.type == meta::PolyPolygon) {
            const bool poly = r.type == meta::PolyPolygon;
            const int polygons = poly ? discFile.u16(r.offset + 6) : 1;
            int at = r.offset + 6 + (poly ? 2 + 2 * polygons : 0);
            for (int k = 0; k < polygons; ++k) {
                const int count = poly ? discFile.u16(r.offset + 8 + 2 * k) : discFile.u16(r.offset + 6);
                ASSERT_LE(count, 32767);
                if (!poly)
                    at += 2;
                double twice = 0;
                for (int m = 0; m < count; ++m) {
                    const QPoint a = pointAt(discFile, at + 4 * m);
                    const QPoint b = pointAt(discFile, at + 4 * ((m + 1) % count));
                    twice += double(a.x()) * b.y() - double(b.x()) * a.y();
                }
                area += std::abs(twice) / 2;
                at += 4 * count;
            }
        } else if (r.type == meta::Polyline) {
            outlinePoints += discFile.i16(r.offset + 6);
        }
    }
    EXPECT_NEAR(area, M_PI * 60 * 60, 0.01 * M_PI * 60 * 60);
    EXPECT_GE(outlinePoints, Points + 1);
}
