// The panel drawn into an image: gradient angle and middle colour, the
// shadow, bevels and border, and the background picture's four modes.
#include "chart/Chart.h"
#include "chart/metafile/ChartPictures.h"
#include "picture/Picture.h"
#include "picture/PictureLoader.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

using namespace chart;

namespace {

// White, so that every pixel the tests read from the panel stands apart from the black ground and
// from the red and blue gradient ends.
const QColor kPanel(255, 255, 255);
const QColor kStart(255, 0, 0);
const QColor kEnd(0, 0, 255);

// Unlike picture::Near, the tolerance bounds each channel on its own rather than their sum, so a
// mix halfway between red and blue is far from both ends.
bool Near(const QColor& a, const QColor& b, int tolerance = 30)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// An empty chart: only the panel shows.
class PanelDrawing : public ::testing::Test {
protected:
    // Everything but the panel is hidden or made transparent, so each pixel the tests read comes
    // from the panel's fill, gradient, shadow, bevels, border or background picture.
    PanelDrawing()
    {
        c.Color = kPanel;
        c.BevelOuter = bvNone;
        c.Title.Visible = false;
        c.Legend.Visible = false;
        c.BackWall.Visible = false;
        c.BackWall.Transparent = true;
        c.LeftAxis.Visible = false;
        c.BottomAxis.Visible = false;
    }
    QImage Draw()
    {
        QImage img(300, 200, QImage::Format_RGB32);
        // A black ground makes any pixel the chart leaves unpainted stand out against the white
        // panel.
        img.fill(Qt::black);
        QPainter p(&img);
        c.Draw(p, img.rect());
        return img;
    }
    TChart c;
};

TEST_F(PanelDrawing, TheGradientAngleTurnsItsDirection)
{
    c.Gradient.Visible = true;
    c.Gradient.Direction = gdTopBottom;  // StartColor at the bottom edge
    c.Gradient.StartColor = kStart;
    c.Gradient.EndColor = kEnd;
    // Corners one pixel in from the image's edges.
    const QPoint topLeft(1, 1), topRight(298, 1), bottomLeft(1, 198), bottomRight(298, 198);

    QImage img = Draw();
    EXPECT_TRUE(Near(img.pixelColor(topLeft), kEnd));
    EXPECT_TRUE(Near(img.pixelColor(topRight), kEnd));
    EXPECT_TRUE(Near(img.pixelColor(bottomLeft), kStart));

    c.Gradient.Angle = 90;  // a quarter turn counter-clockwise: StartColor at the right
    img = Draw();
    EXPECT_TRUE(Near(img.pixelColor(topLeft), kEnd));
    EXPECT_TRUE(Near(img.pixelColor(bottomLeft), kEnd));
    EXPECT_TRUE(Near(img.pixelColor(topRight), kStart));

    c.Gradient.Angle = 45;  // corner to corner
    img = Draw();
    EXPECT_TRUE(Near(img.pixelColor(topLeft), kEnd));
    EXPECT_TRUE(Near(img.pixelColor(bottomRight), kStart));
    // At 45 degrees the top-right corner lies halfway along the gradient: a mix such as (128, 0,
    // 128) is about 127 off in red or blue from each end, beyond the 60 allowed here.
    EXPECT_FALSE(Near(img.pixelColor(topRight), kEnd, 60));
    EXPECT_FALSE(Near(img.pixelColor(topRight), kStart, 60));

    c.Gradient.Angle = 0;
    c.Gradient.MidColor = QColor(0, 255, 0);
    img = Draw();
    // With the angle back at 0 and the top-to-bottom direction set above, the centre row is
    // halfway between the edges, where the middle colour stands.
    EXPECT_TRUE(Near(img.pixelColor(150, 100), QColor(0, 255, 0)));
}

TEST_F(PanelDrawing, TheShadowTakesItsTransparencyAndCanBeSmooth)
{
    c.Shadow.Visible = true;
    c.Shadow.Color = QColor(0, 0, 0);
    c.Shadow.HorizSize = 8;
    c.Shadow.VertSize = 8;
    QImage img(300, 200, QImage::Format_RGB32);
    auto draw = [&] {
        img.fill(Qt::white);
        QPainter p(&img);
        c.Draw(p, img.rect());
    };
    // With an 8 by 8 offset the shadow covers columns 292 to 299 and rows 192 to 199, beginning 8
    // pixels in from the left and top; x = 296 lies inside it.
    draw();
    // The panel gives up 8 pixels on the right and bottom to its shadow.
    EXPECT_EQ(img.pixelColor(296, 100), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(4, 196), QColor(Qt::white)) << "left of the offset shadow";
    c.Shadow.Transparency = 50;
    draw();
    // Black at transparency 50 over the white ground gives about 255 / 2, so near 128 in each
    // channel.
    EXPECT_TRUE(Near(img.pixelColor(296, 100), QColor(128, 128, 128), 3));
    c.Shadow.Transparency = 0;
    // Transparency goes back to 0 so that only the smoothing changes the outermost column.
    c.Shadow.Smooth = true;
    draw();
    // x = 299 is the shadow's outermost column: it is neither black, as the hard shadow was, nor
    // the white ground.
    const int outer = img.pixelColor(299, 100).red();
    EXPECT_GT(outer, 0) << "faded towards its edge";
    EXPECT_LT(outer, 255);
}

TEST_F(PanelDrawing, BevelsBorderAndSeparationNarrowThePlot)
{
    // Pixel margins keep the plot's inset from scaling with the image, so the frame's widths add
    // up exactly.
    c.MarginUnits = muPixels;
    // A first drawing with no frame gives the plot rectangle that the framed one is measured
    // against.
    Draw();
    const QRect plain = c.ChartRect;
    c.BevelOuter = bvRaised;
    c.BevelInner = bvLowered;
    c.BevelWidth = 3;
    c.BorderWidth = 5;
    c.Border.Visible = true;
    c.Border.Width = 2;
    c.Border.Color = QColor(0, 200, 0);
    const QImage img = Draw();
    // Border, outer bevel, separation, inner bevel.
    EXPECT_EQ(c.ChartRect.left(), plain.left() + 2 + 3 + 5 + 3);
    // Columns from the left: border 0 and 1, outer bevel 2 to 4, separation 5 to 9, inner bevel
    // from 10, which makes 13 pixels in all.
    EXPECT_EQ(img.pixelColor(0, 100), QColor(0, 200, 0));
    EXPECT_EQ(img.pixelColor(2, 100), QColor(Qt::white)) << "outer bevel's light side";
    EXPECT_EQ(img.pixelColor(297, 100), QColor(Qt::gray)) << "outer bevel's dark side, at its edge";
    EXPECT_EQ(img.pixelColor(10, 100), QColor(Qt::gray)) << "inner bevel, lowered";
}

// A picture 20 x 10: left half green, right half blue.
picture::PicturePtr TwoColourPicture()
{
    // Green fill, then columns 10 to 19 painted blue, so each half is 10 by 10.
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(QColor(0, 200, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            img.setPixelColor(x, y, QColor(0, 0, 200));
    return std::make_shared<picture::BitmapPicture>(img);
}

TEST_F(PanelDrawing, TheBackgroundPictureStandsAsItsModeSays)
{
    const QColor green(0, 200, 0), blue(0, 0, 200);
    c.BackImage.Graphic = ImageValue(TwoColourPicture());
    struct Case {
        TTeeBackImageMode mode;
        QPoint at;
        QColor expected;
    };
    // On the 300 by 200 image: stretched over the panel, the halves take x 0 to 149 and 150 to
    // 299. Tiled every 20 pixels, x = 25 and 265 fall 5 into a tile (green) and 35 falls 15 in
    // (blue). Centred, the picture spans x 140 to 159, so x = 100 shows the panel. Custom, it
    // starts at (30, 40), so 31 is green, 29 is the panel and 45 is blue.
    const Case cases[] = {
        {pbmStretch, {10, 100}, green},  {pbmStretch, {290, 100}, blue},
        {pbmTile, {25, 5}, green},       {pbmTile, {35, 5}, blue},     {pbmTile, {265, 195}, green},
        {pbmCenter, {145, 100}, green},  {pbmCenter, {155, 100}, blue}, {pbmCenter, {100, 100}, kPanel},
        {pbmCustom, {31, 41}, green},    {pbmCustom, {29, 41}, kPanel}, {pbmCustom, {45, 45}, blue},
    };
    // Set once for every case; only the pbmCustom positions above depend on this corner.
    c.BackImage.Left = 30;
    c.BackImage.Top = 40;
    for (const Case& k : cases) {
        c.BackImageMode = k.mode;
        EXPECT_EQ(Draw().pixelColor(k.at), k.expected) << EnumNames<TTeeBackImageMode>()[k.mode].toStdString() << " at "
                                                       << k.at.x() << "," << k.at.y();
    }
    // Transparent: the bottom-left pixel's colour (green) lets the panel through.
    c.BackImageMode = pbmStretch;
    c.BackImageTransp = true;
    const QImage img = Draw();
    EXPECT_EQ(img.pixelColor(10, 100), kPanel);
    EXPECT_EQ(img.pixelColor(290, 100), blue);
}

}  // namespace

// The largest pictures the Export page offers (5000 pixels a side), with a
// smooth shadow, which is drawn blurred through a bitmap: the program reads
// back each file it writes, the shadow where it was.
TEST_F(PanelDrawing, ASmoothShadowedChartOfTheLargestSizeReadsBack)
{
    // At this size the shadow is 40 pixels; the files are read back at a tenth of the size below.
    constexpr int kLargestSide = 5000;
    c.Shadow.Visible = true;
    c.Shadow.Smooth = true;
    c.Shadow.Color = QColor(0, 0, 0);
    c.Shadow.HorizSize = 40;
    c.Shadow.VertSize = 40;
    // One drawing routine is shared by the three writers, so every file holds the same chart.
    const metafile::ChartDrawer draw = [this](QPainter& p, const QRect& r) { c.Draw(p, r); };
    const QSize size(kLargestSide, kLargestSide);
    // The directory and the files written into it are removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    metafile::SaveToMetafileEnh(draw, size, dir.filePath("chart.emf"));
    metafile::SaveToMetafile(draw, size, dir.filePath("chart.wmf"));
    metafile::SaveToBitmapFile(draw, size, dir.filePath("chart.bmp"));
    for (const char* name : {"chart.emf", "chart.wmf", "chart.bmp"}) {
        SCOPED_TRACE(name);
        picture::PicturePtr read;
        // ASSERT ends the test if a file cannot be read, before read is used.
        ASSERT_NO_THROW(read = picture::LoadPictureFromFile(dir.filePath(name)));
        // At a tenth of the size, 497 lies in the last 4 columns and rows that hold the shadow,
        // and 250 is the panel's middle.
        const QImage shown = read->ToImage(QSize(500, 500));
        // The panel is checked at the default 30 per channel; the shadow checks allow 60 because a
        // smooth shadow is blurred.
        EXPECT_TRUE(Near(shown.pixelColor(250, 250), kPanel)) << "the panel";
        // The panel gives up 40 pixels (4 shown) to its shadow.
        EXPECT_TRUE(Near(shown.pixelColor(497, 250), QColor(0, 0, 0), 60)) << "its shadow on the right";
        EXPECT_TRUE(Near(shown.pixelColor(250, 497), QColor(0, 0, 0), 60)) << "its shadow at the bottom";
    }
}
