// The picture loader: each kind of file by its extension, our own metafiles
// drawn back like the chart they came from, and the errors that leave
// nothing loaded.
#include "picture/PictureLoader.h"

#include "chart/BarSeries.h"
#include "chart/Chart.h"
#include "chart/metafile/ChartPictures.h"
#include "runtime/Errors.h"

#include "PictureFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

const QColor kRed(255, 0, 0);

// Compares red, green and blue separately and ignores alpha: (255,0,0) and (240,10,5) are near at
// the default tolerance of 24, since every channel differs by 15 or less.
bool Near(QRgb a, QRgb b, int tolerance = 24)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The white fill shows through wherever the picture draws nothing, and the picture is drawn
// stretched over the whole image.
QImage DrawnAt(const picture::Picture& pic, const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    pic.Draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

// A red 1 x 1 GIF (Qt writes no GIF).
const unsigned char kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02,
                              0x02, 0x44, 0x01, 0x00, 0x3B};

TEST(PictureLoader, EachBitmapKindLoadsByItsExtension)
{
    QTemporaryDir dir;
    QImage source(6, 4, QImage::Format_RGB32);
    source.fill(kRed);
    struct Case {
        const char* name;
        const char* format;
    };
    // The same red 6 x 4 image is saved by Qt in each format. "a.JPEG" shows that an upper-case
    // extension is matched as well.
    for (const Case& c : {Case{"a.bmp", "BMP"}, Case{"a.ico", "ICO"}, Case{"a.jpg", "JPEG"}, Case{"a.JPEG", "JPEG"},
                          Case{"a.png", "PNG"}, Case{"a.tif", "TIFF"}, Case{"a.tiff", "TIFF"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(source.save(dir.filePath(c.name), c.format));
        const picture::PicturePtr pic = picture::LoadPictureFromFile(dir.filePath(c.name));
        EXPECT_FALSE(pic->IsDrawing());
        EXPECT_EQ(pic->Size(), QSize(6, 4));
        // Pixel (3,2) lies inside the image, and the tolerance absorbs JPEG's lossy colours.
        EXPECT_TRUE(Near(pic->ToImage().pixel(3, 2), kRed.rgb()));
    }
    const QString gif = WriteBytes(dir, "a.gif", QByteArray(reinterpret_cast<const char*>(kGif), sizeof kGif));
    const picture::PicturePtr pic = picture::LoadPictureFromFile(gif);
    EXPECT_EQ(pic->Size(), QSize(1, 1));
    EXPECT_TRUE(Near(pic->ToImage().pixel(0, 0), kRed.rgb()));
}

// A histogram as the graph window shows it, saved as our own metafiles.
class OwnMetafiles : public ::testing::Test {
protected:
    // Builds a five-bar chart once per test. It saves that chart as an enhanced and a plain
    // metafile through the same drawer, then keeps a reference bitmap at the same size.
    OwnMetafiles()
    {
        chart.Color = QColor(Qt::white);
        chart.Title.SetText("Settling velocity");
        bar = new chart::TBarSeries;
        bar->SeriesColor = QColor(0, 0, 200);
        const double counts[] = {2, 5, 9, 4, 1};
        for (int i = 0; i < 5; ++i)
            bar->AddXY(0.5 + i, counts[i]);
        chart.AddSeries(bar);
        // The drawer captures this, so it stays valid only while the fixture lives; both saves and
        // the bitmap use it within the constructor.
        const metafile::ChartDrawer draw = [this](QPainter& p, const QRect& r) { chart.Draw(p, r); };
        emf = dir.filePath("chart.emf");
        wmf = dir.filePath("chart.wmf");
        metafile::SaveToMetafileEnh(draw, kSize, emf);
        metafile::SaveToMetafile(draw, kSize, wmf);
        // BarBounds and ChartRect read by the tests come from this layout at kSize, so it must run
        // before any test reads them.
        reference = metafile::ChartBitmap(draw, kSize);  // also lays the chart out at this size
    }

    // Share of pixels that look like the chart's own bitmap.
    double Likeness(const QImage& drawn) const
    {
        int same = 0;
        for (int y = 0; y < kSize.height(); ++y)
            for (int x = 0; x < kSize.width(); ++x)
                same += Near(drawn.pixel(x, y), reference.pixel(x, y), 40) ? 1 : 0;
        return static_cast<double>(same) / (kSize.width() * kSize.height());
    }

    static constexpr QSize kSize{400, 300};
    QTemporaryDir dir;
    chart::TChart chart;
    chart::TBarSeries* bar = nullptr;
    QString emf, wmf;
    QImage reference;
};

TEST_F(OwnMetafiles, LoadBackAtTheirOwnSizeLookingLikeTheChart)
{
    for (const QString& file : {emf, wmf}) {
        SCOPED_TRACE(file.toStdString());
        const picture::PicturePtr pic = picture::LoadPictureFromFile(file);
        EXPECT_TRUE(pic->IsDrawing());
        EXPECT_EQ(pic->Size(), kSize);
        const QImage drawn = DrawnAt(*pic, kSize);
        for (int i = 0; i < bar->Count(); ++i) {
            // The centre of each bar's laid-out bounds must carry the bar colour in the
            // played-back metafile.
            const QPoint centre = bar->BarBounds(i).center().toPoint();
            EXPECT_TRUE(Near(drawn.pixel(centre), bar->SeriesColor->rgb())) << "bar " << i;
        }
        // Pixel (2,150) on the left border is compared with the reference bitmap to check the
        // chart's outer edge.
        EXPECT_TRUE(Near(drawn.pixel(2, kSize.height() / 2), reference.pixel(2, kSize.height() / 2)));
        // Dotted grid lines come out a little different, nothing else.
        EXPECT_GT(Likeness(drawn), 0.88);
    }
}

// Pixels in a row that are neither white, black nor the bar's colour: what
// scaling a bitmap up smoothly leaves at its edges.
int BlendedPixels(const QImage& image, int y, int fromX, int toX, QRgb bar)
{
    // Counts pixels from fromX to toX inclusive that match none of white, black or the bar colour
    // within 8.
    int blended = 0;
    for (int x = fromX; x <= toX; ++x) {
        const QRgb c = image.pixel(x, y);
        blended += Near(c, qRgb(255, 255, 255), 8) || Near(c, qRgb(0, 0, 0), 8) || Near(c, bar, 8) ? 0 : 1;
    }
    return blended;
}

TEST_F(OwnMetafiles, AStretchedMetafileIsDrawnAfreshNotBlurred)
{
    for (const QString& file : {emf, wmf}) {
        SCOPED_TRACE(file.toStdString());
        const picture::PicturePtr pic = picture::LoadPictureFromFile(file);
        // Drawn at three times the saved size, 1200 x 900, so bar bounds measured at kSize are
        // scaled by 3 below.
        const QImage drawn = DrawnAt(*pic, kSize * 3);
        // Across the left edge of the tallest bar (white, black frame, bar
        // colour) at most the frame's two edges are smoothed.
        const QRectF tallest = bar->BarBounds(2);
        const int y = static_cast<int>(tallest.center().y() * 3);
        const int x = static_cast<int>(tallest.left() * 3);
        // A 19-pixel window centred on the bar's left edge; a bitmap stretched smoothly would
        // blend more than the frame's two edges.
        EXPECT_LE(BlendedPixels(drawn, y, x - 9, x + 9, bar->SeriesColor->rgb()), 2);
    }
}

// The rows the title's ink covers above the plot, centre columns only.
std::pair<int, int> TitleRows(const QImage& img, int plotTop)
{
    // Stay -1 when no dark pixel is found, and the caller's assertion on the reference relies on
    // that.
    int first = -1;
    int last = -1;
    for (int y = 0; y < plotTop - 2; ++y)
        for (int x = img.width() / 4; x < img.width() * 3 / 4; ++x)
            if (qGray(img.pixel(x, y)) < 100) {
                first = first < 0 ? y : first;
                last = y;
                // One dark pixel is enough for the row, so the scan moves on to the next row.
                break;
            }
    return {first, last};
}

TEST_F(OwnMetafiles, TextsStandWhereTheChartPutThem)
{
    // The reference must show a title above the plot, or there is nothing to compare against.
    const std::pair<int, int> expected = TitleRows(reference, chart.ChartRect.top());
    ASSERT_GE(expected.first, 0);
    for (const QString& file : {emf, wmf}) {
        SCOPED_TRACE(file.toStdString());
        const std::pair<int, int> rows = TitleRows(DrawnAt(*picture::LoadPictureFromFile(file), kSize), chart.ChartRect.top());
        // Both the first and last inked rows of the title may drift by at most two pixels from the
        // reference.
        EXPECT_NEAR(rows.first, expected.first, 2);
        EXPECT_NEAR(rows.second, expected.second, 2);
    }
}

TEST_F(OwnMetafiles, LoadBackAsAChartsBackgroundPictureStretchedOverItsPanel)
{
    for (const QString& file : {emf, wmf}) {
        SCOPED_TRACE(file.toStdString());
        // Hides the title, legend, walls, axes and bevel so that only the background picture can
        // colour the panel.
        chart::TChart shown;
        shown.Title.Visible = false;
        shown.Legend.Visible = false;
        shown.BackWall.Visible = false;
        shown.BackWall.Transparent = true;
        shown.LeftAxis.Visible = false;
        shown.BottomAxis.Visible = false;
        shown.BevelOuter = chart::bvNone;
        shown.BackImage.Graphic = chart::ImageValue(picture::LoadPictureFromFile(file));
        shown.BackImageMode = chart::pbmStretch;
        // Twice the saved size on a black fill, so the bar centres are scaled by 2 and any undrawn
        // area would show black.
        QImage img(kSize * 2, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        shown.Draw(p, img.rect());
        p.end();
        for (int i = 0; i < bar->Count(); ++i) {
            const QPoint centre = (bar->BarBounds(i).center() * 2).toPoint();
            EXPECT_TRUE(Near(img.pixel(centre), bar->SeriesColor->rgb())) << "bar " << i;
        }
    }
}

TEST(PictureLoaderErrors, UnknownEmptyAndDamagedFilesLoadNothingAndSayWhy)
{
    QTemporaryDir dir;
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(kRed);
    // A whole PNG is written and read back so that its first half can serve as a truncated file.
    png.save(dir.filePath("whole.png"));
    QFile whole(dir.filePath("whole.png"));
    whole.open(QIODevice::ReadOnly);
    const QByteArray pngBytes = whole.readAll();

    struct Case {
        QString name;
        QByteArray bytes;
        QString message;
    };
    // "noextension" shows that a name without a dot reports "(.)" as its extension.
    const Case cases[] = {
        {"notes.txt", "text", "Unknown picture file extension (.txt)"},
        {"noextension", "text", "Unknown picture file extension (.)"},
        {"empty.png", "", "Cannot load the picture empty.png: the file is empty."},
        {"empty.emf", "", "Cannot load the picture empty.emf: the file is empty."},
        {"cut.png", pngBytes.left(pngBytes.size() / 2), "Cannot load the picture cut.png: it is damaged or not a PNG file"},
        {"text.bmp", "not a bitmap at all", "Cannot load the picture text.bmp: it is damaged or not a BMP file"},
        {"text.emf", QByteArray(200, 'x'), "Cannot load the picture text.emf: it is not an enhanced metafile."},
        {"text.wmf", QByteArray(200, 'x'), "Cannot load the picture text.wmf: the metafile is damaged."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = WriteBytes(dir, c.name, c.bytes);
        try {
            picture::LoadPictureFromFile(path);
            ADD_FAILURE() << "loaded";
        } catch (const rt::Error& e) {
            // A prefix match, so a message may carry more text after the expected reason.
            EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(c.message)) << e.what();
        }
    }
}

TEST_F(OwnMetafiles, ACutShortMetafileIsRefused)
{
    for (const QString& file : {emf, wmf}) {
        SCOPED_TRACE(file.toStdString());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray whole = f.readAll();
        f.close();
        // The cut copy keeps the original's suffix, so it is loaded as the same kind of metafile.
        const QString cut = WriteBytes(dir, "cut." + QFileInfo(file).suffix(), whole.left(whole.size() / 2));
        EXPECT_THROW(picture::LoadPictureFromFile(cut), rt::Error);
    }
}

TEST_F(OwnMetafiles, AnEnhancedMetafileWithoutItsEndRecordIsRefused)
{
    QFile f(emf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray cut = f.readAll();
    f.close();
    // The end record (20 bytes) removed and the file's size put right.
    cut.chop(20);
    const quint32 size = static_cast<quint32>(cut.size());
    // Rewrites the 4-byte file size at offset 48 to the shortened length, so the only fault left
    // is the missing end record.
    cut.replace(48, 4, QByteArray(reinterpret_cast<const char*>(&size), 4));
    try {
        picture::LoadPictureFromFile(WriteBytes(dir, "noend.emf", cut));
        ADD_FAILURE() << "loaded";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "Cannot load the picture noend.emf: the enhanced metafile has no end record.");
    }
}

TEST(PictureLoader, AMetafileFramedHugeIsPlayedAtTheSizeItIsShown)
{
    QTemporaryDir dir;
    // 32767 square, so the played-back size must survive untouched while the bitmap made from it
    // is capped.
    const QSize huge(32767, 32767);
    const metafile::ChartDrawer draw = [](QPainter& p, const QRect& r) { p.fillRect(r, Qt::blue); };
    for (const QString& name : {QStringLiteral("huge.emf"), QStringLiteral("huge.wmf")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(name);
        if (name.endsWith("emf"))
            metafile::SaveToMetafileEnh(draw, huge, path);
        else
            metafile::SaveToMetafile(draw, huge, path);
        const picture::PicturePtr pic = picture::LoadPictureFromFile(path);
        EXPECT_EQ(pic->Size(), huge);
        const QImage shown = DrawnAt(*pic, QSize(120, 90));
        // Drawn at only 120 x 90, the centre must still be blue, so the metafile is played at the
        // shown size.
        EXPECT_TRUE(Near(shown.pixel(60, 45), QColor(Qt::blue).rgb()));
        // ToImage caps each side at 4096 however large the frame is.
        EXPECT_EQ(pic->ToImage().size(), QSize(4096, 4096));
    }
}

TEST(PictureLoader, TheDialogFilterOffersEveryKindFirstAllTogether)
{
    // The filter's entries are separated by ";;"; there are nine, and the first lists all ten
    // extensions together.
    const QStringList entries = picture::OpenPictureFilter().split(";;");
    ASSERT_EQ(entries.size(), 9);
    EXPECT_EQ(entries[0], "All pictures (*.bmp *.ico *.jpg *.jpeg *.png *.gif *.tif *.tiff *.wmf *.emf)");
    EXPECT_TRUE(entries.contains("Metafiles (*.wmf)"));
    EXPECT_TRUE(entries.contains("Enhanced Metafiles (*.emf)"));
}

}  // namespace
