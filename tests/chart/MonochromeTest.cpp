// A chart whose Monochrome is set is drawn in black and white everywhere it
// is drawn: on screen, in bitmaps, in both metafiles and in prints.
#include "MetafileReader.h"
#include "PictureProbe.h"

#include "chart/BarSeries.h"
#include "chart/Chart.h"
#include "chart/ChartView.h"
#include "chart/MonochromePainter.h"
#include "chart/metafile/ChartPictures.h"
#include "chart/metafile/EmfRecorder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace chart;
using namespace metafile::test;
using picture::RunProgram;

namespace {

// A bar chart with coloured bars, marks, a title and a grey grid.
void FillChart(TChart& c)
{
    auto* bar = new TBarSeries;
    bar->SeriesColor = QColor(200, 30, 30);
    bar->Marks.Visible = true;
    bar->AddXY(1, 5);
    bar->AddXY(2, 7);
    bar->AddXY(3, 3);
    c.AddSeries(bar);
    c.Title.Visible = true;
    c.Title.SetText("Monochrome");
    c.Title.Font.Color = QColor(0, 0, 200);
    c.LeftAxis.Grid.Color = QColor(160, 160, 160);
    c.Color = QColor(230, 230, 200);
}

metafile::ChartDrawer Drawer(TChart& c)
{
    return [&c](QPainter& p, const QRect& r) { c.Draw(p, r); };
}

struct Counts {
    int black = 0;
    int white = 0;
    int other = 0;
};

Counts CountPixels(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Counts counts;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y) & 0xFFFFFF;
            if (c == 0)
                ++counts.black;
            else if (c == 0xFFFFFF)
                ++counts.white;
            else
                ++counts.other;
        }
    return counts;
}

// Black and white only, with enough of both to be a chart.
void ExpectBlackAndWhiteChart(const QImage& image)
{
    const Counts counts = CountPixels(image);
    EXPECT_EQ(counts.other, 0);
    EXPECT_GT(counts.black, image.width() * image.height() / 50);
    EXPECT_GT(counts.white, image.width() * image.height() / 2);
}

// The colours an SVG of an independent reader names.
QSet<QString> SvgColours(const QString& svgFile)
{
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(file.readAll());
    QSet<QString> colours;
    const QRegularExpression hex("#([0-9a-fA-F]{6})\\b");
    for (auto it = hex.globalMatch(svg); it.hasNext();)
        colours.insert(it.next().captured(1).toLower());
    const QRegularExpression rgb("rgb\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)");
    for (auto it = rgb.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        colours.insert(QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                           .name()
                           .mid(1));
    }
    // Colours by name ("black"; "none" is no colour).
    const QRegularExpression named("(?:fill|stroke)\\s*[:=]\\s*\"?([a-zA-Z]+)");
    for (auto it = named.globalMatch(svg); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (name != "none" && name != "url")
            colours.insert(QColor(name).isValid() ? QColor(name).name().mid(1) : name);
    }
    return colours;
}

}  // namespace

TEST(Monochrome, ColoursMapToBlackOrWhite)
{
    struct {
        QColor colour;
        QColor ink;
        QColor fill;
    } const cases[] = {
        {Qt::white, Qt::white, Qt::white},
        {QColor(230, 230, 230), Qt::white, Qt::white},
        {QColor(160, 160, 160), Qt::black, Qt::white},  // a grey grid stays visible
        {QColor(200, 30, 30), Qt::black, Qt::black},
        {QColor(255, 255, 0), Qt::black, Qt::white},
        {Qt::black, Qt::black, Qt::black},
        {QColor(0, 0, 0, 0), QColor(0, 0, 0, 0), QColor(0, 0, 0, 0)},  // transparency is kept
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonochromeInk(c.colour), c.ink) << c.colour.name(QColor::HexArgb).toStdString();
        EXPECT_EQ(MonochromeFill(c.colour), c.fill) << c.colour.name(QColor::HexArgb).toStdString();
    }
}

TEST(Monochrome, BitmapsAndTheScreenHoldOnlyBlackAndWhite)
{
    TChart c;
    FillChart(c);
    EXPECT_GT(CountPixels(metafile::ChartBitmap(Drawer(c), QSize(400, 300))).other, 1000);

    c.Monochrome = true;
    ExpectBlackAndWhiteChart(metafile::ChartBitmap(Drawer(c), QSize(400, 300)));

    ChartView view;
    FillChart(view.Chart());
    view.Chart().Monochrome = true;
    view.resize(400, 300);
    ExpectBlackAndWhiteChart(view.grab().toImage());
}

// Thousands of marks on a bitmap are stamped from images drawn once: in
// black and white the stamps are drawn as the marks themselves are, so the
// picture is the one drawing each mark makes. Drawn through a second black
// and white device, which no stamp sees through, the chart draws each mark.
TEST(Monochrome, StampedMarksLookAsDrawnMarks)
{
    TChart c;
    FillChart(c);
    auto* many = new TBarSeries;
    many->Marks.Visible = true;
    for (int i = 0; i < 6000; ++i)
        many->AddXY(4 + i / 1000.0, (i * 7919) % 1000 / 100.0);
    c.AddSeries(many);
    c.Monochrome = true;
    const QImage stamped = metafile::ChartBitmap(Drawer(c), QSize(600, 400));

    c.Monochrome = false;
    QImage drawn(600, 400, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter target(&drawn);
    MonochromeDevice inner(target);
    QPainter innerPainter(&inner);
    MonochromeDevice outer(innerPainter);
    QPainter outerPainter(&outer);
    c.Draw(outerPainter, drawn.rect());
    outerPainter.end();
    innerPainter.end();
    target.end();
    EXPECT_EQ(stamped.convertToFormat(QImage::Format_RGB32), drawn);
}

// A turned 3D box zoomed far in clips its series to the panel and to an
// outline reaching far beyond the picture: the clips are handed on as they
// are, not as a region of rows of pixels down the outline's whole height.
TEST(Monochrome, AClipOutlineFarBeyondThePictureIsHandedOnAsItIs)
{
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter target(&image);
    MonochromeDevice device(target);
    QPainter p(&device);
    QPainterPath outline;
    outline.addPolygon(QPolygonF({QPointF(-2e9, -2e9), QPointF(150, 75), QPointF(-2e9, 2e9)}));
    p.setClipRect(QRect(5, 5, 190, 140));
    p.setClipPath(outline, Qt::IntersectClip);
    p.fillRect(image.rect(), QColor(0, 0, 150));
    p.end();
    target.end();
    EXPECT_EQ(image.pixelColor(10, 75), QColor(Qt::black)) << "inside both";
    EXPECT_EQ(image.pixelColor(2, 75), QColor(Qt::white)) << "outside the rectangle";
    EXPECT_EQ(image.pixelColor(190, 75), QColor(Qt::white)) << "outside the outline";
}

TEST(Monochrome, EnhancedMetafilesUseOnlyBlackAndWhite)
{
    TChart c;
    FillChart(c);
    c.Monochrome = true;
    const QByteArray emf = metafile::ChartEnhancedMetafile(Drawer(c), QSize(400, 300));
    const Bytes file(emf);
    const QVector<Record> records = emfRecords(file);
    const auto blackOrWhite = [](std::uint32_t colour) { return colour == 0 || colour == 0xFFFFFF; };
    for (const Record& r : ofType(records, metafile::emr::CreatePen))
        EXPECT_TRUE(blackOrWhite(file.u32(r.offset + 24))) << std::hex << file.u32(r.offset + 24);
    for (const Record& r : ofType(records, metafile::emr::CreateBrushIndirect))
        EXPECT_TRUE(blackOrWhite(file.u32(r.offset + 16))) << std::hex << file.u32(r.offset + 16);
    for (const Record& r : ofType(records, metafile::emr::SetTextColor))
        EXPECT_TRUE(blackOrWhite(file.u32(r.offset + 8))) << std::hex << file.u32(r.offset + 8);
    EXPECT_FALSE(ofType(records, metafile::emr::SetTextColor).isEmpty());
}

// The independent readers find only black and white in both metafiles.
TEST(Monochrome, ReadersFindOnlyBlackAndWhiteInBothMetafiles)
{
    TChart c;
    FillChart(c);
    c.Monochrome = true;
    QTemporaryDir dir;
    const QString emf = dir.filePath("chart.emf");
    const QString wmf = dir.filePath("chart.wmf");
    metafile::SaveToMetafileEnh(Drawer(c), QSize(400, 300), emf);
    metafile::SaveToMetafile(Drawer(c), QSize(400, 300), wmf);
    ASSERT_TRUE(RunProgram("emf2svg-conv", {"-i", emf, "-o", dir.filePath("emf.svg")}));
    ASSERT_TRUE(RunProgram("wmf2svg", {"-o", dir.filePath("wmf.svg"), wmf}));
    for (const char* svg : {"emf.svg", "wmf.svg"}) {
        const QSet<QString> colours = SvgColours(dir.filePath(svg));
        EXPECT_FALSE(colours.isEmpty()) << svg;
        for (const QString& colour : colours)
            EXPECT_TRUE(colour == "000000" || colour == "ffffff") << svg << " " << colour.toStdString();
    }
}

TEST(Monochrome, PrintsAreBlackAndWhite)
{
    TChart c;
    FillChart(c);
    c.Monochrome = true;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("chart.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QPainter painter(&printer);
        const QRect page = painter.viewport();
        c.PrintPartialCanvas(painter, QRect(page.width() / 10, page.height() / 10, page.width() * 8 / 10,
                                            page.height() * 4 / 10));
    }
    const QString png = dir.filePath("page");
    ASSERT_TRUE(RunProgram("pdftoppm", {"-r", "50", "-aa", "no", "-aaVector", "no", "-png", "-singlefile", pdf, png}));
    const QImage printed(png + ".png");
    ASSERT_FALSE(printed.isNull());
    const Counts counts = CountPixels(printed);
    EXPECT_EQ(counts.other, 0);
    EXPECT_GT(counts.black, 500);
}
