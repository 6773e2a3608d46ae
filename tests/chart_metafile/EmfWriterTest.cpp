#include "ChartFixture.h"
#include "MetafileReader.h"

#include "chart/metafile/EmfRecorder.h"
#include "chart/metafile/EmfWriter.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <QLinearGradient>

#include <functional>
#include <map>
#include <set>

using namespace metafile;
using namespace metafile::test;

namespace {

Bytes emfOf(const std::function<void(QPainter&)>& draw, QSize size = QSize(200, 150))
{
    EmfWriter writer(size);
    QPainter painter(&writer);
    draw(painter);
    painter.end();
    return Bytes(writer.data());
}

bool isShape(std::uint32_t type)
{
    return type == emr::Rectangle || type == emr::Ellipse || type == emr::Polygon || type == emr::PolyPolygon;
}

constexpr std::uint32_t StockNullBrush = 0x80000005;  // NULL_BRUSH

bool isStock(std::uint32_t handle)
{
    return (handle & 0x80000000u) != 0;
}

// The kind of a stock object: pens are 6 to 8, fonts 10 to 17, brushes below 6.
std::uint32_t stockKind(std::uint32_t object)
{
    const std::uint32_t index = object & 0x7FFFFFFFu;
    if (index >= 6 && index <= 8)
        return emr::CreatePen;
    if (index >= 10)
        return emr::ExtCreateFontIndirectW;
    return emr::CreateBrushIndirect;
}

// Plays the object records as a player would: which objects are alive,
// which are selected in the device context (saved and restored with it).
struct ObjectPlayer {
    std::map<std::uint32_t, std::uint32_t> live;       // handle -> creating record type
    std::map<std::uint32_t, std::uint32_t> selected;   // kind (creating record type) -> handle or stock object
    std::vector<std::map<std::uint32_t, std::uint32_t>> saved;
    std::uint32_t highest = 0;

    // The first misuse of `r`, or nothing.
    std::string play(const Bytes& file, const Record& r)
    {
        const std::uint32_t handle = file.u32(r.offset + 8);
        switch (r.type) {
        case emr::CreatePen:
        case emr::CreateBrushIndirect:
        case emr::ExtCreateFontIndirectW:
            if (handle == 0 || isStock(handle) || live.count(handle))
                return "created over a live handle " + std::to_string(handle);
            live[handle] = r.type;
            highest = std::max(highest, handle);
            break;
        case emr::SelectObject:
            if (isStock(handle))
                selected[stockKind(handle)] = handle;
            else if (!live.count(handle))
                return "selected a dead handle " + std::to_string(handle);
            else
                selected[live[handle]] = handle;
            break;
        case emr::DeleteObject:
            if (!live.count(handle))
                return "deleted a dead handle " + std::to_string(handle);
            if (selected[live[handle]] == handle)
                return "deleted the selected object " + std::to_string(handle);
            live.erase(handle);
            break;
        case emr::SaveDC:
            saved.push_back(selected);
            break;
        case emr::RestoreDC:
            if (saved.empty())
                return "restored a context never saved";
            selected = saved.back();
            saved.pop_back();
            break;
        default:
            if (isShape(r.type) && !selected.count(emr::CreateBrushIndirect))
                return "shape drawn before any brush was selected";
        }
        return {};
    }
};

// The first misuse of objects in the file: selecting or deleting a dead
// handle, reusing a live one, deleting a selected one, a shape drawn
// without a brush, objects left alive at the end, a header that provides
// too few slots.
std::string objectMisuse(const Bytes& file)
{
    ObjectPlayer player;
    for (const Record& r : emfRecords(file)) {
        const std::string misuse = player.play(file, r);
        if (!misuse.empty())
            return misuse;
    }
    if (!player.live.empty())
        return std::to_string(player.live.size()) + " objects left alive";
    if (file.u16(56) < player.highest + 1)
        return "header provides too few handles";
    return {};
}

// The brush selected when each shape of the file is drawn: a handle of
// ours or a stock object.
std::vector<std::uint32_t> brushesOfShapes(const Bytes& file)
{
    ObjectPlayer player;
    std::vector<std::uint32_t> brushes;
    for (const Record& r : emfRecords(file)) {
        player.play(file, r);
        if (isShape(r.type))
            brushes.push_back(player.selected[emr::CreateBrushIndirect]);
    }
    return brushes;
}

struct DrawCase {
    const char* name;
    std::function<void(QPainter&)> draw;
    std::uint32_t record;
    std::vector<int> fields;  // 32-bit values after the record's type and size (bounds skipped for lists)
    int fieldsAt;
};

}  // namespace

TEST(EmfWriter, HeaderStatesSizeRecordsAndPictureFrame)
{
    const Bytes file = emfOf(drawSampleChartWhole, QSize(400, 300));
    const QVector<Record> records = emfRecords(file);

    ASSERT_GE(records.size(), 3);
    EXPECT_EQ(records.front().type, emr::Header);
    EXPECT_EQ(records.front().size, EmfHeaderSize);
    EXPECT_EQ(file.u32(40), EmfSignature);
    EXPECT_EQ(file.u32(44), 0x00010000u);
    EXPECT_EQ(int(file.u32(48)), file.size());
    EXPECT_EQ(int(file.u32(52)), records.size());
    // Bounds in pixels, frame in 0.01 mm at 96 pixels per inch, both inclusive.
    EXPECT_EQ(file.i32(8), 0);
    EXPECT_EQ(file.i32(16), 399);
    EXPECT_EQ(file.i32(20), 299);
    EXPECT_EQ(file.i32(24), 0);
    EXPECT_NEAR(file.i32(32) + 1, 400 * 2540 / 96.0, 1);
    EXPECT_NEAR(file.i32(36) + 1, 300 * 2540 / 96.0, 1);
    // The reference device: pixels and millimetres agree with 96 per inch.
    EXPECT_NEAR(file.i32(80) / double(file.i32(72)), 25.4 / 96, 1e-3);
    EXPECT_EQ(file.u32(100), std::uint32_t(file.i32(80)) * 1000);

    // At another resolution the frame and the reference device follow it.
    EmfWriter fine(QSize(600, 300), 300);
    QPainter painter(&fine);
    painter.end();
    const Bytes fineFile(fine.data());
    EXPECT_NEAR(fineFile.i32(32) + 1, 600 * 2540 / 300.0, 1);
    EXPECT_NEAR(fineFile.i32(80) / double(fineFile.i32(72)), 25.4 / 300, 1e-3);
    EXPECT_EQ(fine.widthMM(), 51);

    const Record& eof = records.back();
    EXPECT_EQ(eof.type, emr::Eof);
    EXPECT_EQ(eof.size, 20);
    EXPECT_EQ(file.u32(eof.offset + 16), 20u);
}

TEST(EmfWriter, ObjectsAreCreatedSelectedAndDeletedInOrder)
{
    EXPECT_EQ(objectMisuse(emfOf(drawSampleChartWhole, QSize(400, 300))), "");
    EXPECT_EQ(objectMisuse(emfOf([](QPainter&) {})), "");
}

// Marks switch between a few pens, brushes and fonts tens of thousands of
// times inside the panel's clip: the file reuses them and its handle count
// stays far below the header's 16-bit limit.
TEST(EmfWriter, ObjectsAreReusedAndStayWithinTheHandleLimit)
{
    const Bytes file = emfOf(drawManyMarksSwitchingObjects);
    EXPECT_EQ(objectMisuse(file), "");
    const QVector<Record> records = emfRecords(file);
    const int created = ofType(records, emr::CreatePen).size() + ofType(records, emr::CreateBrushIndirect).size() +
                        ofType(records, emr::ExtCreateFontIndirectW).size();
    EXPECT_LE(created, 20);
    EXPECT_LE(file.u16(56), 20);
}

TEST(EmfWriter, EachShapeIsItsOwnRecord)
{
    const QImage picture = [] {
        QImage i(4, 3, QImage::Format_RGB32);
        i.fill(Qt::red);
        return i;
    }();
    const std::vector<DrawCase> cases = {
        {"rectangle", [](QPainter& p) { p.drawRect(QRectF(10, 20, 30, 40)); }, emr::Rectangle, {10, 20, 40, 60}, 8},
        {"ellipse", [](QPainter& p) { p.drawEllipse(QRectF(5, 6, 50, 20)); }, emr::Ellipse, {5, 6, 55, 26}, 8},
        {"line", [](QPainter& p) { p.drawLine(1, 2, 30, 40); }, emr::Polyline, {2, 1, 2, 30, 40}, 24},
        {"polyline",
         [](QPainter& p) {
             const QPoint pts[] = {{0, 0}, {10, 5}, {20, 0}};
             p.drawPolyline(pts, 3);
         },
         emr::Polyline, {3, 0, 0, 10, 5, 20, 0}, 24},
        {"polygon",
         [](QPainter& p) {
             const QPoint pts[] = {{0, 0}, {10, 5}, {20, 0}};
             p.drawPolygon(pts, 3);
         },
         emr::Polygon, {3, 0, 0, 10, 5, 20, 0}, 24},
        {"translated rectangle",
         [](QPainter& p) {
             p.translate(100, 50);
             p.scale(2, 2);
             p.drawRect(QRectF(1, 2, 3, 4));
         },
         emr::Rectangle, {102, 54, 108, 62}, 8},
        {"rotated rectangle",
         [](QPainter& p) {
             p.translate(50, 50);
             p.rotate(90);
             p.drawRect(QRectF(0, 0, 20, 10));
         },
         emr::Polygon, {5, 50, 50, 50, 70, 40, 70}, 24},
        {"picture",
         [picture](QPainter& p) { p.drawImage(QRect(10, 10, 40, 30), picture); },
         emr::StretchDIBits, {10, 10, 0, 0, 4, 3}, 24},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = emfOf(c.draw);
        const QVector<Record> found = ofType(emfRecords(file), c.record);
        ASSERT_EQ(found.size(), 1);
        for (std::size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(file.i32(found[0].offset + c.fieldsAt + 4 * int(i)), c.fields[i]) << "field " << i;
        EXPECT_EQ(objectMisuse(file), "");
    }
}

TEST(EmfWriter, PathWithHoleIsOnePolyPolygon)
{
    const Bytes file = emfOf([](QPainter& p) {
        QPainterPath frame;
        frame.addRect(0, 0, 100, 100);
        frame.addRect(25, 25, 50, 50);
        p.setBrush(Qt::blue);
        p.drawPath(frame);
    });
    const QVector<Record> polys = ofType(emfRecords(file), emr::PolyPolygon);
    ASSERT_EQ(polys.size(), 1);
    EXPECT_EQ(file.u32(polys[0].offset + 24), 2u);  // two polygons
    EXPECT_EQ(ofType(emfRecords(file), emr::SetPolyFillMode).size(), 1);  // alternate, as the path fills
}

TEST(EmfWriter, PensKeepStyleWidthCapsAndColour)
{
    struct PenCase {
        QPen pen;
        double scale;
        std::uint32_t style;
        int width;
    };
    const std::vector<PenCase> cases = {
        // One pixel wide: a cosmetic pen, without cap or join bits.
        {QPen(QColor(1, 2, 3), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin), 1, penstyle::Solid, 1},
        {QPen(QColor(1, 2, 3), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin), 3, penstyle::Solid, 1},
        {QPen(QColor(1, 2, 3), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin), 1,
         penstyle::Solid | penstyle::EndCapFlat | penstyle::JoinMiter, 2},
        {QPen(QColor(1, 2, 3), 3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin), 1, penstyle::Dash, 3},
        {QPen(QColor(1, 2, 3), 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin), 2,
         penstyle::Dot | penstyle::EndCapSquare | penstyle::JoinBevel, 4},
        {QPen(QBrush(QColor(1, 2, 3)), 1, Qt::DashDotLine, Qt::FlatCap), 1, penstyle::DashDot, 1},
        {QPen(QBrush(QColor(1, 2, 3)), 3, Qt::DashDotDotLine, Qt::FlatCap), 1,
         penstyle::DashDotDot | penstyle::EndCapFlat | penstyle::JoinBevel, 3},
    };
    for (const PenCase& c : cases) {
        SCOPED_TRACE(int(c.pen.style()));
        const Bytes file = emfOf([&](QPainter& p) {
            p.scale(c.scale, c.scale);
            p.setPen(c.pen);
            p.drawLine(0, 0, 10, 10);
        });
        const QVector<Record> pens = ofType(emfRecords(file), emr::CreatePen);
        ASSERT_GE(pens.size(), 2);  // the starting pen, then ours
        const int at = pens.last().offset;
        EXPECT_EQ(file.u32(at + 12), c.style);
        EXPECT_EQ(file.i32(at + 16), c.width);
        EXPECT_EQ(file.u32(at + 24), 0x030201u);
    }
    // No pen: a null pen is selected, and the rectangle still has its brush.
    const Bytes noPen = emfOf([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::green);
        p.drawRect(0, 0, 5, 5);
    });
    EXPECT_EQ(noPen.u32(ofType(emfRecords(noPen), emr::CreatePen).last().offset + 12) & penstyle::StyleMask,
              penstyle::Null);
}

TEST(EmfWriter, BrushesAreSolidHatchedOrNull)
{
    struct BrushCase {
        QBrush brush;
        std::uint32_t style;
        std::uint32_t hatchStyle;
    };
    const std::vector<BrushCase> cases = {
        {QBrush(QColor(10, 20, 30)), brushstyle::Solid, 0},
        {QBrush(QColor(10, 20, 30), Qt::HorPattern), brushstyle::Hatched, hatch::Horizontal},
        {QBrush(QColor(10, 20, 30), Qt::VerPattern), brushstyle::Hatched, hatch::Vertical},
        {QBrush(QColor(10, 20, 30), Qt::FDiagPattern), brushstyle::Hatched, hatch::FDiagonal},
        {QBrush(QColor(10, 20, 30), Qt::BDiagPattern), brushstyle::Hatched, hatch::BDiagonal},
        {QBrush(QColor(10, 20, 30), Qt::CrossPattern), brushstyle::Hatched, hatch::Cross},
        {QBrush(QColor(10, 20, 30), Qt::DiagCrossPattern), brushstyle::Hatched, hatch::DiagCross},
    };
    for (const BrushCase& c : cases) {
        SCOPED_TRACE(int(c.brush.style()));
        const Bytes file = emfOf([&](QPainter& p) {
            p.setBrush(c.brush);
            p.drawRect(0, 0, 50, 50);
        });
        const QVector<Record> records = emfRecords(file);
        const int at = ofType(records, emr::CreateBrushIndirect).last().offset;
        EXPECT_EQ(file.u32(at + 12), c.style);
        EXPECT_EQ(file.u32(at + 16), 0x1E140Au);
        EXPECT_EQ(file.u32(at + 20), c.hatchStyle);
        EXPECT_EQ(objectMisuse(file), "");
    }
}

// A created hollow brush makes some players fill with the last solid brush
// they created: empty brushes are the stock null brush, and our objects are
// swapped for stock ones before they are deleted at the end.
TEST(EmfWriter, ShapesWithoutFillSelectTheStockNullBrush)
{
    const Bytes file = emfOf([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::yellow);
        p.drawRect(0, 0, 200, 150);
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(40, 30, 120, 90);  // a frame over a picture
        p.setBrush(QColor(10, 20, 30, 0));
        p.drawEllipse(10, 10, 20, 20);
        p.setClipRect(0, 0, 100, 100);  // switched inside a saved context too
        p.setBrush(Qt::red);
        p.drawRect(5, 5, 10, 10);
        p.setBrush(Qt::NoBrush);
        p.drawRect(20, 20, 10, 10);
    });
    const std::vector<std::uint32_t> brushes = brushesOfShapes(file);
    ASSERT_EQ(brushes.size(), 5u);
    for (int i : {1, 2, 4})
        EXPECT_EQ(brushes[i], StockNullBrush) << "shape " << i;
    EXPECT_FALSE(isStock(brushes[0]));
    EXPECT_FALSE(isStock(brushes[3]));
    for (const Record& r : ofType(emfRecords(file), emr::CreateBrushIndirect))
        EXPECT_NE(file.u32(r.offset + 12), brushstyle::Null);
    EXPECT_EQ(objectMisuse(file), "");
}

TEST(EmfWriter, TextStaysTextWithFontStyleSizeColourAndAngle)
{
    const Bytes file = emfOf([](QPainter& p) {
        QFont font("Tahoma");
        font.setPointSize(12);  // 16 pixels at 96 per inch
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        p.setFont(font);
        p.setPen(QColor(200, 0, 100));
        p.translate(40, 120);
        p.rotate(-90);
        p.drawText(0, 0, QString::fromUtf8("Grain µm°"));
    });
    const QVector<Record> records = emfRecords(file);
    const QVector<Record> fonts = ofType(records, emr::ExtCreateFontIndirectW);
    ASSERT_EQ(fonts.size(), 1);
    const int f = fonts[0].offset + 12;
    EXPECT_EQ(file.i32(f), -16);
    EXPECT_EQ(file.i32(f + 8), 900);  // escapement: upwards
    EXPECT_EQ(file.i32(f + 16), 700);
    EXPECT_EQ(file.u8(f + 20), 1);  // italic
    EXPECT_EQ(file.u8(f + 21), 1);  // underline
    EXPECT_EQ(file.utf16(f + 28, 6), "Tahoma");

    const QVector<Record> colours = ofType(records, emr::SetTextColor);
    ASSERT_EQ(colours.size(), 1);
    EXPECT_EQ(file.u32(colours[0].offset + 8), 0x6400C8u);

    const QVector<Record> texts = ofType(records, emr::ExtTextOutW);
    ASSERT_EQ(texts.size(), 1);
    const int t = texts[0].offset;
    EXPECT_EQ(file.i32(t + 36), 40);   // reference point
    EXPECT_EQ(file.i32(t + 40), 120);
    // The bounds of text running upwards from there: narrow and tall.
    EXPECT_LT(file.i32(t + 8), 40);
    EXPECT_LT(file.i32(t + 12), 120 - 40);
    EXPECT_LE(file.i32(t + 16), 40 + 8);
    EXPECT_GE(file.i32(t + 20), 120);
    const int chars = int(file.u32(t + 44));
    EXPECT_EQ(file.utf16(t + int(file.u32(t + 48)), chars), QString::fromUtf8("Grain µm°"));
    int advance = 0;
    for (int i = 0; i < chars; ++i)
        advance += file.i32(t + int(file.u32(t + 72)) + 4 * i);
    EXPECT_GT(advance, 40);
    EXPECT_TRUE(ofType(records, emr::StretchDIBits).isEmpty());
}

TEST(EmfWriter, GradientIsBandsOfSolidColour)
{
    const Bytes file = emfOf([](QPainter& p) {
        QLinearGradient g(0, 0, 100, 0);
        g.setColorAt(0, QColor(255, 0, 0));
        g.setColorAt(1, QColor(0, 0, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(0, 0, 100, 50);
    });
    const QVector<Record> records = emfRecords(file);
    const QVector<Record> brushes = ofType(records, emr::CreateBrushIndirect);
    ASSERT_GE(brushes.size(), 10);
    const std::uint32_t first = file.u32(brushes[1].offset + 16);
    const std::uint32_t last = file.u32(brushes.last().offset + 16);
    EXPECT_GT(first & 0xFF, 200u);          // red first
    EXPECT_GT((last >> 16) & 0xFF, 200u);   // blue last
    EXPECT_GE(ofType(records, emr::Polygon).size() + ofType(records, emr::PolyPolygon).size(), 10);
    EXPECT_TRUE(ofType(records, emr::StretchDIBits).isEmpty());
    EXPECT_EQ(objectMisuse(file), "");
}

TEST(EmfWriter, EveryGradientKindRunsFromStartToEndColourInsideTheShape)
{
    const QColor start(255, 0, 0);
    const QColor end(0, 0, 255);
    const auto stops = [&](QGradient g) {
        g.setColorAt(0, start);
        g.setColorAt(1, end);
        return g;
    };
    QLinearGradient relative(0, 0, 1, 0);
    relative.setCoordinateMode(QGradient::ObjectBoundingMode);
    struct GradientCase {
        const char* name;
        QGradient gradient;
        QColor firstBand;  // radial fills start outside, with the end colour
        QColor lastBand;
    };
    const std::vector<GradientCase> cases = {
        {"linear", stops(QLinearGradient(100, 0, 200, 0)), start, end},
        {"linear in the shape's box", stops(relative), start, end},
        {"radial", stops(QRadialGradient(150, 40, 40)), end, start},
        {"conical", stops(QConicalGradient(150, 40, 0)), start, end},
    };
    for (const GradientCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = emfOf([&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(c.gradient);
            p.drawRect(100, 0, 100, 80);
        });
        const QVector<Record> records = emfRecords(file);
        const QVector<Record> brushes = ofType(records, emr::CreateBrushIndirect);
        ASSERT_GE(brushes.size(), 5);
        const auto colourOf = [&](const Record& r) {
            const std::uint32_t ref = file.u32(r.offset + 16);
            return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
        };
        const auto close = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
        };
        EXPECT_TRUE(close(colourOf(brushes[1]), c.firstBand)) << colourOf(brushes[1]).name().toStdString();
        EXPECT_TRUE(close(colourOf(brushes.last()), c.lastBand)) << colourOf(brushes.last()).name().toStdString();
        for (const Record& r : ofType(records, emr::Polygon)) {
            EXPECT_GE(file.i32(r.offset + 8), 100);  // bounds inside the rectangle
            EXPECT_LE(file.i32(r.offset + 16), 200);
        }
    }
}

TEST(EmfWriter, ClipRectangleIsSavedIntersectedAndRestored)
{
    const Bytes file = emfOf([](QPainter& p) {
        p.setClipRect(QRect(10, 20, 30, 40));
        p.setBrush(Qt::red);
        p.drawRect(0, 0, 100, 100);
        p.setBrush(Qt::blue);  // a brush replaced inside the clip
        p.drawRect(5, 5, 10, 10);
        p.setClipping(false);
        p.drawRect(50, 50, 10, 10);
    });
    const QVector<Record> records = emfRecords(file);
    const QVector<Record> clips = ofType(records, emr::IntersectClipRect);
    ASSERT_EQ(clips.size(), 1);
    EXPECT_EQ(file.i32(clips[0].offset + 8), 10);
    EXPECT_EQ(file.i32(clips[0].offset + 12), 20);
    EXPECT_EQ(file.i32(clips[0].offset + 16), 40);
    EXPECT_EQ(file.i32(clips[0].offset + 20), 60);
    ASSERT_EQ(ofType(records, emr::SaveDC).size(), 1);
    ASSERT_EQ(ofType(records, emr::RestoreDC).size(), 1);
    EXPECT_LT(ofType(records, emr::SaveDC)[0].offset, clips[0].offset);
    // The last rectangle is drawn after the restore, with the blue brush selected again.
    const int restore = ofType(records, emr::RestoreDC)[0].offset;
    EXPECT_LT(restore, ofType(records, emr::Rectangle).last().offset);
    EXPECT_EQ(objectMisuse(file), "");
}

TEST(EmfWriter, ChartIsVectorWithItsTexts)
{
    const Bytes file = emfOf(drawSampleChartWhole, QSize(400, 300));
    const QVector<Record> records = emfRecords(file);
    EXPECT_TRUE(ofType(records, emr::StretchDIBits).isEmpty());
    EXPECT_GE(ofType(records, emr::Rectangle).size(), 6);
    QStringList texts;
    for (const Record& r : ofType(records, emr::ExtTextOutW))
        texts << file.utf16(r.offset + int(file.u32(r.offset + 48)), int(file.u32(r.offset + 44)));
    EXPECT_TRUE(texts.contains(TitleText));
    EXPECT_TRUE(texts.contains(AxisTitleText));
    EXPECT_TRUE(texts.contains(BottomTitleText));
}

// Players carry transparency each their own way or not at all, so what a
// translucent fill lets through is written as what it makes over its
// ground: over one colour, a solid brush of the colour it makes; over more,
// a picture of the area it covers.
TEST(EmfWriter, TranslucentFillIsWrittenAsWhatItMakesOverItsGround)
{
    const QColor red40(255, 0, 0, 102);  // 60% transparent
    const Bytes plain = emfOf([&](QPainter& p) {
        p.fillRect(QRect(0, 0, 200, 150), QColor(0, 0, 200));
        p.fillRect(QRect(50, 40, 100, 70), red40);
    });
    const QVector<Record> plainRecords = emfRecords(plain);
    EXPECT_TRUE(ofType(plainRecords, emr::StretchDIBits).isEmpty());
    EXPECT_EQ(plain.u32(ofType(plainRecords, emr::CreateBrushIndirect).last().offset + 16), colorRef(qRgb(102, 0, 120)));
    EXPECT_EQ(objectMisuse(plain), "");

    const Bytes mixed = emfOf([&](QPainter& p) {
        p.fillRect(QRect(0, 0, 100, 150), QColor(0, 0, 200));
        p.fillRect(QRect(100, 0, 100, 150), Qt::white);
        p.fillRect(QRect(50, 40, 100, 70), red40);
    });
    const QVector<Record> dibs = ofType(emfRecords(mixed), emr::StretchDIBits);
    ASSERT_EQ(dibs.size(), 1);
    const int at = dibs[0].offset;
    EXPECT_EQ(mixed.i32(at + 24), 50);  // destination x, y
    EXPECT_EQ(mixed.i32(at + 28), 40);
    EXPECT_EQ(mixed.i32(at + 72), 100);  // destination width, height
    EXPECT_EQ(mixed.i32(at + 76), 70);
    const int bits = at + int(mixed.u32(at + 56));
    const auto pixel = [&](int x) {  // of the first row, blue green red
        return QColor(mixed.u8(bits + 3 * x + 2), mixed.u8(bits + 3 * x + 1), mixed.u8(bits + 3 * x));
    };
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 6;
    };
    EXPECT_TRUE(near(pixel(0), QColor(102, 0, 120))) << pixel(0).name().toStdString();
    EXPECT_TRUE(near(pixel(99), QColor(255, 153, 153))) << pixel(99).name().toStdString();
    EXPECT_EQ(objectMisuse(mixed), "");
}

// Far-away geometry (a log axis at zero, a value above a fixed maximum) is
// cut at a margin around the picture along its own lines before it becomes
// integers: what shows stays where it is, nothing overflows.
TEST(EmfWriter, GeometryFarOutsideIsCutAtAMarginAlongItsLines)
{
    const Bytes file = emfOf([](QPainter& p) {
        p.drawLine(QPointF(0, 0), QPointF(1e12, 1e12));
        p.setBrush(Qt::red);
        const QPointF pts[] = {{10, 100}, {50, -1e300}, {90, 100}};
        p.drawPolygon(pts, 3);
        p.drawRect(QRectF(-1e10, 10, 2e10, 20));
    });
    const QVector<Record> records = emfRecords(file);
    ASSERT_EQ(ofType(records, emr::Polyline).size(), 1);
    const int line = ofType(records, emr::Polyline).at(0).offset;
    ASSERT_EQ(file.u32(line + 24), 2u);
    EXPECT_EQ(file.i32(line + 28), 0);
    EXPECT_EQ(file.i32(line + 32), 0);
    const int endX = file.i32(line + 36);
    EXPECT_EQ(file.i32(line + 40), endX) << "still on the diagonal";
    EXPECT_GT(endX, 200);
    EXPECT_LE(endX, 200 + 512);

    ASSERT_EQ(ofType(records, emr::Polygon).size(), 1);
    const int polygon = ofType(records, emr::Polygon).at(0).offset;
    for (int k = 0; k < int(file.u32(polygon + 24)); ++k)
        EXPECT_GE(file.i32(polygon + 32 + 8 * k), -512);
    ASSERT_EQ(ofType(records, emr::Rectangle).size(), 1);
    const int rect = ofType(records, emr::Rectangle).at(0).offset;
    EXPECT_EQ(file.i32(rect + 8), -512);
    EXPECT_EQ(file.i32(rect + 16), 200 + 512);
}

// A huge font under a huge scale: character positions are kept within
// range, so every advance is a sound forward step.
TEST(EmfWriter, HugeTextKeepsForwardAdvances)
{
    const Bytes file = emfOf([](QPainter& p) {
        QFont font("DejaVu Sans");
        font.setPixelSize(1000);
        p.setFont(font);
        p.translate(10, 50);
        p.scale(1e7, 1e7);
        p.drawText(QPointF(0, 0), "WWWW");
    });
    const QVector<Record> texts = ofType(emfRecords(file), emr::ExtTextOutW);
    ASSERT_EQ(texts.size(), 1);
    const int at = texts[0].offset;
    const int count = int(file.u32(at + 44));
    const int dx = at + int(file.u32(at + 72));
    ASSERT_EQ(count, 4);
    for (int i = 0; i < count; ++i)
        EXPECT_GE(file.i32(dx + 4 * i), 0) << "advance " << i;
    EXPECT_EQ(file.i32(at + 36), 10);  // the origin, where the text starts
}

// Readers refuse bitmaps of more than a few thousand pixels a side: a large
// picture is written in tiles that cover its place exactly once.
TEST(EmfWriter, LargePictureIsWrittenInTiles)
{
    QImage picture(3000, 2500, QImage::Format_RGB32);
    picture.fill(QColor(0, 120, 0));
    const QRect place(10, 20, 4500, 2500);
    const Bytes file = emfOf([&](QPainter& p) { p.drawImage(place, picture); }, QSize(5000, 3000));
    const QVector<Record> dibs = ofType(emfRecords(file), emr::StretchDIBits);
    ASSERT_GT(dibs.size(), 1);
    qint64 covered = 0;
    QRect all;
    for (const Record& r : dibs) {
        const int info = r.offset + int(file.u32(r.offset + 48));
        EXPECT_LE(file.i32(info + 4), 1024) << "bitmap width";
        EXPECT_LE(std::abs(file.i32(info + 8)), 1024) << "bitmap height";
        const QRect dest(file.i32(r.offset + 24), file.i32(r.offset + 28), file.i32(r.offset + 72),
                         file.i32(r.offset + 76));
        covered += qint64(dest.width()) * dest.height();
        all |= dest;
    }
    EXPECT_EQ(all, place);
    EXPECT_EQ(covered, qint64(place.width()) * place.height());
    EXPECT_EQ(objectMisuse(file), "");
}
