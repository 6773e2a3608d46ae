// Damaged and hostile picture files: each ends in the error box or in a
// picture drawn no larger than it is shown, the program itself never
// crashes, freezes or grows.
#include "picture/PictureLoader.h"
#include "picture/ReaderProcess.h"

#include "chart/Chart.h"
#include "picture/PictureError.h"
#include "runtime/Errors.h"

#include "PictureFiles.h"
#include "ProcessMemory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <string>

namespace {

using testmemory::PeakResidentKb;
using testmemory::ResidentKb;

QByteArray Le32(qint64 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(quint32(v), b.data());
    return b;
}

QByteArray Le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// An enhanced metafile record: kind, size, then the fields after them.
QByteArray EmfRecord(quint32 kind, const QByteArray& fields)
{
    return Le32(kind) + Le32(8 + fields.size()) + fields;
}

// A 100 x 100 pixel enhanced metafile holding records; the frame's corners
// given in hundredths of a millimetre.
QByteArray Emf(const QByteArray& records, qint64 frameLeft = 0, qint64 frameRight = 2646)
{
    QByteArray h;
    h += Le32(0) + Le32(0) + Le32(99) + Le32(99);                                // bounds
    h += Le32(frameLeft) + Le32(0) + Le32(frameRight) + Le32(2646);              // frame
    h += Le32(0x464D4520) + Le32(0x10000);                                       // signature, version
    const QByteArray eofless = EmfRecord(1, h + Le32(0) + Le32(0) + Le16(1) + Le16(0) + Le32(0) + Le32(0) + Le32(0) +
                                                Le32(1024) + Le32(768) + Le32(320) + Le32(240)) +
                               records;
    QByteArray file = eofless;
    qToLittleEndian<quint32>(quint32(file.size()), file.data() + 48);
    return file;
}

QByteArray EmfEof()
{
    return EmfRecord(14, Le32(0) + Le32(16) + Le32(20));
}

// An EXTTEXTOUTW record of count characters whose string lies at offString.
QByteArray EmfText(qint64 count, qint64 offString)
{
    QByteArray f = Le32(0) + Le32(0) + Le32(99) + Le32(99) + Le32(1) + Le32(0) + Le32(0);  // bounds, mode, scales
    f += Le32(10) + Le32(10) + Le32(count) + Le32(offString) + Le32(0);                  // reference, count, options
    f += Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0);                                // rectangle, no advances
    return EmfRecord(84, f + QByteArray("H\0i\0", 4));
}

// A Windows metafile: the standard header, records and (when eof) the end record.
QByteArray Wmf(const QByteArray& records, bool eof = true)
{
    QByteArray body = records + (eof ? Le32(3) + Le16(0) : QByteArray());
    return Le16(1) + Le16(9) + Le16(0x300) + Le32((18 + body.size()) / 2) + Le16(0) + Le32(6) + Le16(0) + body;
}

// The file from a user's report whose rotated text crashes libwmf's drawing
// with some escapements (the font's escapement is the 16-bit word at 50).
const char* const kRotatedTextWmf =
    "d7cdc69a0000fcfffcda000025ff6000000000008e57010009000003ad020000030015000000000010000000fb0280fe0000008000009001"
    "000000020002001053796d626f6c000008000000320a0002df09010000002b00030000000000";

// One STRETCHDIBITS record with a 16 x 1 4-bit run-length bitmap whose one
// run of 255 pixels overruns its row: it once made the reader pad gigabytes.
const char* const kRunawayRleEmf =
    "010000006c0000000000000000000000270000001d0000000000000000000000210400001903000020454d46000001003c01000003000000"
    "0c00000000000000000000000000000080070000a0050000fc0100007d01000000000000000000000000000060c0070048d0050051000000"
    "bc0000000000000000000000270000001d0000000000000000000000000000000000000010000000010000005000000068000000b8000000"
    "02000000000000002000cc00280000001e000000280000001000000001000000010004000200000002000000000000000000000010000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000ff1100000e00000014000000000000000000000014000000";

// The error box's text for the file, or "" when it loads.
std::string LoadError(const QString& path)
{
    try {
        picture::LoadPictureFromFile(path);
        return "";
    } catch (const rt::Error& e) {
        return e.what();
    }
}

TEST(HostileFiles, DamagedMetafilesEndInTheErrorBoxWithTheReason)
{
    QByteArray rotatedCrashing = Hex(kRotatedTextWmf);
    rotatedCrashing.replace(50, 2, Le16(740));
    QByteArray description = Emf(EmfEof());
    description.replace(60, 8, Le32(12) + Le32(512));  // a header text far past the header
    QByteArray unended = Emf(EmfEof());
    unended.replace(60, 8, Le32(0) + Le32(88));  // a text without length or null in the header
    QByteArray unsized = Hex(kRunawayRleEmf);
    unsized.replace(160, 4, Le32(0));  // the bitmap header's size: the decoder never looks
    const QByteArray shortText = Wmf(Le32(6) + Le16(0x0521) + Le16(1000) + Le16(0) + Le16(0));
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"rle.emf", Hex(kRunawayRleEmf), "an embedded bitmap is damaged"},
        {"unsized.emf", unsized, "an embedded bitmap is damaged"},
        {"noend.emf", Emf(EmfRecord(27, Le32(1) + Le32(1))), "the enhanced metafile has no end record"},
        {"short.emf", Emf(EmfRecord(81, Le32(0)) + EmfEof()), "the enhanced metafile has a record shorter than its contents"},
        {"past.emf", Emf(Le32(27) + Le32(4000) + Le32(1) + Le32(1) + EmfEof()),
         "the enhanced metafile has a record that does not fit in the file"},
        {"text.emf", Emf(EmfText(0x40000000, 76) + EmfEof()), "the enhanced metafile has a record shorter than its contents"},
        {"description.emf", description, "the enhanced metafile has a damaged header"},
        {"unended.emf", unended, "the enhanced metafile has a damaged header"},
        {"frame.emf", Emf(EmfEof(), INT_MIN, INT_MAX), "the enhanced metafile has no valid size"},
        {"room.wmf", Hex("d7cdc69a00000005d7cdc603e800e805000000007a0001000900000330040000040000ce47726169030000000000"),
         "the metafile has a damaged header"},  // asks for gigabytes for its largest record
        {"noend.wmf", Wmf(Le32(4) + Le16(0x012E) + Le16(0), false), "the metafile has no end record"},
        {"past.wmf", Wmf(Le32(400) + Le16(0x012E) + Le16(0)), "the metafile has a record that does not fit in the file"},
        {"text.wmf", shortText, "the metafile has a record shorter than its contents"},
        {"rotated.wmf", rotatedCrashing, nullptr},  // the error box or a picture, whatever the fonts
        {"report.wmf", Hex(kRotatedTextWmf), nullptr},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = LoadError(WriteBytes(dir, c.name, c.bytes));
        if (c.reason != nullptr)
            EXPECT_EQ(error, "Cannot load the picture " + std::string(c.name) + ": " + c.reason + ".");
        else if (!error.empty()) {
            EXPECT_EQ(error.rfind("Cannot load the picture " + std::string(c.name) + ": ", 0), 0u) << error;
        }
    }
}

// The reader program's end, whatever it is, becomes a reason.
TEST(HostileFiles, TheReadersCrashTimeOutAndExcessBecomeReasons)
{
    struct Case {
        const char* script;
        int timeoutMs;
        qint64 maxOutput;
        const char* reason;
    };
    const Case cases[] = {
        {"kill -SEGV $$", 5000, 1000, "it is damaged (its reader stopped)"},
        {"sleep 60", 300, 1000, "reading it takes too long"},
        {"head -c 100000 /dev/zero", 5000, 1000, "it needs too much memory"},
        {"echo 'the metafile is damaged' >&2; exit 1", 5000, 1000, "the metafile is damaged"},
        {"echo '==1==ERROR: a runtime report' >&2; echo more >&2; exit 1", 5000, 1000, "it is damaged (its reader failed)"},
        // Warnings without end: the time limit holds.
        {"exec yes warning >&2", 500, 1000, "reading it takes too long"},
        // A reason after a flood of warnings is no single line of its own.
        {"yes warning | head -c 3000000 >&2; echo 'the metafile is damaged' >&2; exit 1", 5000, 1000,
         "it is damaged (its reader failed)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            picture::RunReader("/bin/sh", {"-c", c.script}, "input", c.timeoutMs, c.maxOutput);
            ADD_FAILURE() << "no error";
        } catch (const picture::PictureError& e) {
            EXPECT_STREQ(e.what(), c.reason);
        }
    }
    EXPECT_EQ(picture::RunReader("/bin/cat", {}, "the input"), "the input");
    // Output and a flood of warnings at once, and an input larger than a pipe holds.
    EXPECT_EQ(picture::RunReader("/bin/sh", {"-c", "yes warning | head -c 3000000 >&2; echo done"}, ""), "done\n");
    const QByteArray large(8 << 20, 'x');
    EXPECT_EQ(picture::RunReader("/bin/cat", {}, large), large);
    EXPECT_EQ(picture::RunReader("/bin/true", {}, large), "");
    EXPECT_THROW(picture::RunReader("/nonexistent/reader", {}, ""), picture::PictureError);
}

TEST(HostileFiles, AReaderWritingWarningsWithoutEndCostsNoMemory)
{
    const qint64 before = PeakResidentKb();
    EXPECT_THROW(picture::RunReader("/bin/sh", {"-c", "exec yes warning >&2"}, "input", 1000), picture::PictureError);
    EXPECT_LT(PeakResidentKb() - before, 16 * 1024);
}

TEST(HostileFiles, RepeatedFailedLoadsDoNotGrowTheProgram)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer holds freed memory in quarantine, so the resident size says nothing here";
#endif
    // A sound structure the metafile library refuses: it selects an object
    // that was never made.
    QTemporaryDir dir;
    const QString path = WriteBytes(dir, "object.wmf", Wmf(Le32(4) + Le16(0x012D) + Le16(5)));
    ASSERT_EQ(LoadError(path), "Cannot load the picture object.wmf: the metafile is damaged.");
    for (int i = 0; i < 20; ++i)
        LoadError(path);
    const qint64 before = ResidentKb();
    for (int i = 0; i < 300; ++i)
        LoadError(path);
    EXPECT_LT(ResidentKb() - before, 8 * 1024);
}

// A picture claiming a huge size that records the largest bitmap it is drawn into.
class HugePicture : public picture::Picture {
public:
    QSize Size() const override { return {32768, 32768}; }
    void Draw(QPainter& painter, const QRectF&) const override
    {
        largest = std::max(largest, qint64(painter.device()->width()) * painter.device()->height());
    }
    bool IsDrawing() const override { return true; }
    mutable qint64 largest = 0;
};

TEST(HostileFiles, AChartsBackgroundPictureIsDrawnNoLargerThanShownInEveryMode)
{
    const QSize shown(400, 300);
    for (const chart::TTeeBackImageMode mode : {chart::pbmStretch, chart::pbmTile, chart::pbmCenter, chart::pbmCustom})
        for (const bool transparent : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << (transparent ? " transparent" : ""));
            auto huge = std::make_shared<HugePicture>();
            chart::TChart c;
            c.BackImage.Graphic = chart::ImageValue(huge);
            c.BackImageMode = mode;
            c.BackImageTransp = transparent;
            QImage img(shown, QImage::Format_RGB32);
            QPainter p(&img);
            c.Draw(p, img.rect());
            p.end();
            const qint64 limit = transparent && mode != chart::pbmTile
                                     ? qint64(picture::Picture::kMaxImageSide) * picture::Picture::kMaxImageSide
                                     : qint64(shown.width()) * shown.height();
            EXPECT_LE(huge->largest, limit);
        }
}

TEST(HostileFiles, AHugeFrameIsMadeIntoABitmapNoLargerThanTheSaneMaximum)
{
    QTemporaryDir dir;
    // 32768 pixels wide, 100 high.
    const QString path = WriteBytes(dir, "wide.emf", Emf(EmfEof(), 0, 866987));
    const picture::PicturePtr pic = picture::LoadPictureFromFile(path);
    EXPECT_EQ(pic->Size(), QSize(32768, 100));
    EXPECT_EQ(pic->ToImage().size(), QSize(4096, 12));
}

}  // namespace
