/*
 * Tests that the chart picture functions make bitmaps, enhanced and standard metafiles and
 * clipboard data of the size asked for. Files are identified by their leading header bytes, not by
 * their extensions. Every test draws with one sample chart drawer and checks pixel colours against
 * the fixture's layout. The last test checks that a chart with a translucent part comes out byte
 * for byte as a writer used directly makes it.
 */
#include "ChartFixture.h"
#include "MetafileReader.h"

#include "chart/metafile/ChartPictures.h"
#include "chart/metafile/EmfRecorder.h"
#include "chart/metafile/EmfWriter.h"
#include "chart/metafile/WmfRecorder.h"
#include "chart/metafile/WmfWriter.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

using namespace metafile;
using namespace metafile::test;

namespace {

// The one drawer used by the save, clipboard and bitmap tests, so each of them checks the same
// picture.
const ChartDrawer sampleChart = [](QPainter& p, const QRect& r) { drawSampleChart(p, r); };

QByteArray readAll(const QString& fileName)
{
    QFile f(fileName);
    // A file that cannot be opened reads as empty, which every format check below rejects.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isEmf(const QByteArray& bytes)
{
    // The file must be longer than the header, start with a header record and carry the signature
    // at offset 40.
    return bytes.size() > EmfHeaderSize && Bytes(bytes).u32(0) == emr::Header && Bytes(bytes).u32(40) == EmfSignature;
}

bool isWmf(const QByteArray& bytes)
{
    // A standard metafile is accepted only with the placeable key in its first four bytes.
    return bytes.size() > PlaceableHeaderSize && Bytes(bytes).u32(0) == PlaceableKey;
}

bool isBmp(const QByteArray& bytes)
{
    return bytes.startsWith("BM");
}

}  // namespace

TEST(ChartPictures, BitmapHasTheChosenSizeAndTheChartFillsIt)
{
    const QSize size(321, 123);
    const QImage image = ChartBitmap(sampleChart, size);
    ASSERT_EQ(image.size(), size);
    const SampleChartLayout layout = sampleChartLayout(QRect(QPoint(0, 0), size));
    // A bar's centre has the bar colour and both corners have the panel colour, so the chart fills
    // the whole bitmap.
    EXPECT_EQ(image.pixelColor(layout.bars[0].center()), BarColors[0]);
    EXPECT_EQ(image.pixelColor(2, 2), PanelColor);
    EXPECT_EQ(image.pixelColor(size.width() - 2, size.height() - 2), PanelColor);
}

TEST(ChartPictures, SavesEachFormatUnderExactlyTheNameGiven)
{
    QTemporaryDir dir;
    struct SaveCase {
        const char* name;
        void (*save)(const ChartDrawer&, const QSize&, const QString&);
        bool (*isFormat)(const QByteArray&);
    };
    // The names have no extension or a misleading one, so a correct format can come only from the
    // save function chosen.
    const std::vector<SaveCase> cases = {
        {"picture", SaveToMetafileEnh, isEmf},
        {"chart.wmf.txt", SaveToMetafile, isWmf},
        {"chart.emf", SaveToBitmapFile, isBmp},  // the format follows the command, not the extension
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString fileName = dir.filePath(c.name);
        c.save(sampleChart, QSize(300, 200), fileName);
        EXPECT_TRUE(c.isFormat(readAll(fileName)));
    }
    // Exactly one file per case shows that no extension was added to any name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), int(cases.size()));
    const QImage bitmap(dir.filePath("chart.emf"), "BMP");
    EXPECT_EQ(bitmap.size(), QSize(300, 200));
    EXPECT_EQ(bitmap.depth(), 32);  // Qt reads a 24-bit file into 32-bit pixels
}

TEST(ChartPictures, UnwritableFileIsAnErrorWithItsName)
{
    const QString fileName = "/nonexistent-folder/chart.emf";
    try {
        SaveToMetafileEnh(sampleChart, QSize(100, 100), fileName);
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        // The message begins with the quoted file name and a full stop, and a reason follows.
        EXPECT_TRUE(QString(e.what()).startsWith("Cannot create file \"/nonexistent-folder/chart.emf\". ")) << e.what();
    }
}

TEST(ChartPictures, ClipboardHoldsMetafilesUnderTheirTypesAndBitmapsAsImages)
{
    QClipboard* clipboard = QGuiApplication::clipboard();

    CopyToClipboardMetafile(sampleChart, QSize(400, 300), true);
    EXPECT_TRUE(isEmf(clipboard->mimeData()->data(EmfMimeType)));
    // Copying the enhanced form leaves no standard metafile on the clipboard.
    EXPECT_FALSE(clipboard->mimeData()->hasFormat(WmfMimeType));
    // The right bound is inclusive: 400 pixels wide gives 399.
    EXPECT_EQ(Bytes(clipboard->mimeData()->data(EmfMimeType)).i32(16), 399);

    CopyToClipboardMetafile(sampleChart, QSize(1000, 700), false);
    EXPECT_TRUE(isWmf(clipboard->mimeData()->data(WmfMimeType)));
    // The 16-bit value at offset 10 of the placeable header is the width asked for, 1000.
    EXPECT_EQ(Bytes(clipboard->mimeData()->data(WmfMimeType)).i16(10), 1000);

    CopyToClipboardBitmap(sampleChart, QSize(250, 150));
    const QImage image = clipboard->image();
    EXPECT_EQ(image.size(), QSize(250, 150));
    EXPECT_EQ(image.pixelColor(2, 2), PanelColor);
}

// Charts are written without keeping a bitmap of the drawing beneath until
// a translucent part needs one: that chart is written again with it, and
// comes out as the writer alone makes it.
TEST(ChartPictures, ChartWithATranslucentPartIsWrittenAsWithTheBitmapBeneath)
{
    // An opaque blue ground with a 40% opaque red rectangle over part of it.
    const ChartDrawer draw = [](QPainter& p, const QRect& r) {
        p.fillRect(r, QColor(0, 0, 200));
        p.fillRect(QRect(50, 40, 100, 70), QColor(255, 0, 0, 102));
    };
    for (bool enhanced : {true, false}) {
        SCOPED_TRACE(enhanced ? "enhanced" : "standard");
        const QByteArray chart = enhanced ? ChartEnhancedMetafile(draw, QSize(200, 150))
                                          : ChartMetafile(draw, QSize(200, 150));
        std::unique_ptr<MetafileWriter> writer;
        if (enhanced)
            writer = std::make_unique<EmfWriter>(QSize(200, 150));
        else
            writer = std::make_unique<WmfWriter>(QSize(200, 150));
        // The reference is drawn through a bare writer of the same kind and size.
        QPainter painter(writer.get());
        draw(painter, QRect(0, 0, 200, 150));
        painter.end();
        // The two outputs must be identical byte for byte, not just similar.
        EXPECT_EQ(chart, writer->data());
    }
}
