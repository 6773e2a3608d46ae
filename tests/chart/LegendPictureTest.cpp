// The legend drawn into an image: each of its properties shows where the
// legend's reported rectangle says it stands.
#include "PictureProbe.h"
#include "chart/BarSeries.h"
#include "chart/Chart.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

using namespace chart;

namespace {

// The panel and bar colours are kept distinct from every colour a test sets on the legend, so
// counting pixels of one of them finds only that part.
const QColor kPanel(255, 255, 255);
const QColor kBar(0, 0, 200);

// A histogram of four classes with its legend on the right.
class LegendDrawing : public ::testing::Test {
protected:
    // With no bevel, no chart title and no legend shadow, the legend's symbols are the only kBar
    // pixels inside its rectangle besides any bars it covers; the four classes have X 0.25, 0.75,
    // 1.25 and 1.75.
    LegendDrawing()
    {
        c.Color = kPanel;
        c.BevelOuter = bvNone;
        c.Title.Visible = false;
        c.Legend.Shadow.Visible = false;
        bar = new TBarSeries;
        bar->SeriesColor = kBar;
        bar->ValueFormat = "###0.###";
        const double counts[] = {3, 8, 5, 1};
        for (int i = 0; i < 4; ++i)
            bar->AddXY(0.25 + 0.5 * i, counts[i]);
        c.AddSeries(bar);
    }

    // Each call draws the whole chart again, which also updates the legend rectangle that Legend()
    // reads, so Legend() is valid only after a Draw().
    QImage Draw() { return picture::Draw(c, QSize(600, 400), Qt::black); }

    QRect Legend() const { return c.Legend.RectLegend; }

    // Text is smoothed: its ink counts when near its colour.
    static int Count(const QImage& img, const QRect& r, const QColor& colour, int tolerance = 0)
    {
        return picture::Count(img, colour, r, tolerance);
    }

    // The most separate runs of colour met down any one column of r.
    static int RunsDown(const QImage& img, const QRect& r, const QColor& colour)
    {
        // A column reading kBar, white, kBar, kBar has two runs; the result is the largest count
        // over all columns of r.
        int most = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            int runs = 0;
            bool inside = false;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const bool now = img.pixelColor(x, y) == colour;
                // A run is counted where an exact match follows a non-match or the top of r.
                runs += now && !inside;
                inside = now;
            }
            most = std::max(most, runs);
        }
        return most;
    }

    // The bounding box of the pixels of colour inside r.
    static QRect Ink(const QImage& img, const QRect& r, const QColor& colour, int tolerance = 0)
    {
        return picture::Find(img, colour, r, tolerance);
    }

    TChart c;
    TBarSeries* bar = nullptr;
};

TEST_F(LegendDrawing, TheValuesStyleShowsOneLinePerClassAndTheSeriesStyleOne)
{
    c.Legend.LegendStyle = lsValues;
    QImage img = Draw();
    // In the values style the four class symbols sit one under another, so a column through them
    // meets four separate runs.
    EXPECT_EQ(RunsDown(img, Legend(), kBar), 4);
    const int valuesHeight = Legend().height();
    c.Legend.LegendStyle = lsSeries;
    img = Draw();
    EXPECT_EQ(RunsDown(img, Legend(), kBar), 1);
    EXPECT_LT(Legend().height(), valuesHeight);
}

TEST_F(LegendDrawing, SymbolsFollowTheirSettings)
{
    c.Legend.LegendStyle = lsValues;
    c.Legend.Symbol.WidthUnits = lcsPixels;
    c.Legend.Symbol.Width = 30;
    QImage img = Draw();
    // The top quarter of a four-line legend holds only the first line and its symbol.
    const QRect firstSymbol = Ink(img, Legend().adjusted(0, 0, 0, -Legend().height() * 3 / 4), kBar);
    EXPECT_NEAR(firstSymbol.width(), 28, 1) << "30 pixels less the border";
    EXPECT_LT(firstSymbol.center().x(), Legend().center().x()) << "on the left";

    c.Legend.Symbol.Squared = true;
    img = Draw();
    const QRect squared = Ink(img, Legend().adjusted(0, 0, 0, -Legend().height() * 3 / 4), kBar);
    EXPECT_NEAR(squared.height(), squared.width(), 1);

    c.Legend.Symbol.Squared = false;
    c.Legend.Symbol.Position = spRight;
    img = Draw();
    EXPECT_GT(Ink(img, Legend(), kBar).center().x(), Legend().center().x());

    c.Legend.Symbol.Continuous = true;
    img = Draw();
    // One band of colour down the legend, parted only by the symbols' borders.
    const QRect band = Ink(img, Legend(), kBar);
    for (int y = band.top(); y <= band.bottom(); ++y) {
        const QColor at = img.pixelColor(band.center().x(), y);
        // With continuous symbols only the bar colour and the black symbol borders may appear down
        // the centre of the band.
        EXPECT_TRUE(at == kBar || at == QColor(Qt::black)) << y;
    }
    // The band must be more than twice the default font's line height tall, so it spans several
    // lines rather than one symbol.
    EXPECT_GT(band.height(), 4 * QFontMetrics(QFont()).height() / 2);

    c.Legend.Symbol.DefaultPen = false;
    c.Legend.Symbol.Pen.Color = QColor(0, 180, 0);
    img = Draw();
    EXPECT_GT(Count(img, Legend(), QColor(0, 180, 0)), 20);

    c.Legend.Symbol.Visible = false;
    img = Draw();
    EXPECT_EQ(Count(img, Legend(), kBar), 0);
}

TEST_F(LegendDrawing, TheBoxTakesItsColourFrameDividingLinesAndSpacing)
{
    c.Legend.LegendStyle = lsValues;
    c.Legend.Color = QColor(255, 255, 0);
    c.Legend.Frame.Color = QColor(255, 0, 255);
    QImage img = Draw();
    const QRect box = Legend();
    EXPECT_EQ(img.pixelColor(box.left() + 2, box.bottom() - 2), QColor(255, 255, 0));
    EXPECT_EQ(img.pixelColor(box.left(), box.center().y()), QColor(255, 0, 255));
    // Before dividing lines are turned on, none of their colour is in the box.
    EXPECT_EQ(Count(img, box, QColor(0, 128, 128)), 0);

    c.Legend.DividingLines.Visible = true;
    c.Legend.DividingLines.Color = QColor(0, 128, 128);
    img = Draw();
    // Four lines have three gaps between them, so a column meets three teal runs.
    EXPECT_EQ(RunsDown(img, Legend(), QColor(0, 128, 128)), 3) << "between four lines";

    const int height = Legend().height();
    c.Legend.VertSpacing = 10;
    Draw();
    // Each of the four lines gains the 10 pixel spacing, so the legend grows by 40.
    EXPECT_EQ(Legend().height(), height + 4 * 10);

    c.Legend.Transparent = true;
    img = Draw();
    EXPECT_EQ(img.pixelColor(Legend().left() + 2, Legend().bottom() - 2), kPanel);
}

TEST_F(LegendDrawing, TextsTakeTheFontOrTheSeriesColourAndTheTitleItsAlignment)
{
    c.Legend.LegendStyle = lsValues;
    c.Legend.Symbol.Visible = false;
    c.Legend.Font.Color = QColor(200, 0, 0);
    QImage img = Draw();
    // A tolerance of 90 takes in the smoothed edges of the glyphs, and counting more than 20
    // pixels shows text was drawn in that colour.
    EXPECT_GT(Count(img, Legend(), QColor(200, 0, 0), 90), 20);
    EXPECT_EQ(Count(img, Legend(), kBar, 90), 0);
    c.Legend.FontSeriesColor = true;
    img = Draw();
    EXPECT_GT(Count(img, Legend(), kBar, 90), 20);

    c.Legend.Title.Text = QStringList{"Classes of the sample"};
    c.Legend.Title.Font.Color = QColor(0, 150, 0);
    c.Legend.Title.TextAlignment = taLeftJustify;
    img = Draw();
    // The title is the only text in its green, so the box of green ink is the title's.
    const QRect left = Ink(img, Legend(), QColor(0, 150, 0), 90);
    ASSERT_FALSE(left.isEmpty());
    EXPECT_LT(left.top(), Ink(img, Legend(), kBar, 90).top()) << "the title stands above the lines";
    // A short, small title leaves space beside it in the legend, so left and right alignment put
    // it at different places.
    c.Legend.Title.Font.Size = 6;  // narrower than the lines: room to align
    c.Legend.Title.Text = QStringList{"n"};
    img = Draw();
    const int leftX = Ink(img, Legend(), QColor(0, 150, 0), 90).left();
    c.Legend.Title.TextAlignment = taRightJustify;
    img = Draw();
    // Right alignment must move the title's ink more than 5 pixels to the right.
    EXPECT_GT(Ink(img, Legend(), QColor(0, 150, 0), 90).left(), leftX + 5);
    c.Legend.Title.Visible = false;
    img = Draw();
    EXPECT_EQ(Count(img, Legend(), QColor(0, 150, 0), 90), 0);
}

TEST_F(LegendDrawing, TheShadowIsHardOrSmooth)
{
    c.Legend.Shadow.Visible = true;
    c.Legend.Shadow.Color = QColor(0, 0, 0);
    c.Legend.Shadow.HorizSize = 6;
    c.Legend.Shadow.VertSize = 6;
    QImage img = Draw();
    const QRect box = Legend();
    // Below the box, inside the shadow's offset: solid shadow colour.
    const QPoint under(box.center().x(), box.bottom() + 3);
    EXPECT_EQ(img.pixelColor(under), QColor(0, 0, 0));
    const QPoint beyond(box.center().x(), box.bottom() + 7);
    EXPECT_EQ(img.pixelColor(beyond), kPanel);

    c.Legend.Shadow.Smooth = true;
    img = Draw();
    // Faded: part way between the shadow and the panel, on both sides of the edge.
    for (const QPoint& at : {under, beyond}) {
        // The shadow is black over a white panel, so the red channel serves as the grey level; a
        // fade leaves it strictly between 0 and 255.
        const int grey = img.pixelColor(at).red();
        EXPECT_GT(grey, 0) << at.y();
        EXPECT_LT(grey, 255) << at.y();
    }
}

TEST_F(LegendDrawing, MarginAndOffsetMoveTheBox)
{
    c.Legend.LegendStyle = lsSeries;
    Draw();
    const QRect usual = Legend();
    c.Legend.HorizMargin = 40;
    c.Legend.TopPos = 50;
    Draw();
    // The expectation takes the usual right margin to be 4 pixels, so a 40 pixel margin moves the
    // right edge in by 36.
    EXPECT_EQ(Legend().right(), usual.right() - (40 - 4)) << "40 pixels from the edge instead of 4";
    EXPECT_GT(Legend().top(), usual.top() + 100);
    c.Legend.ResizeChart = false;
    Draw();
    // Without ResizeChart the plot rectangle is not shrunk for the legend, so the two overlap.
    EXPECT_TRUE(c.ChartRect.intersects(Legend())) << "the plot keeps its width under the legend";
}

TEST_F(LegendDrawing, ALegendAcrossTheChartWrapsIntoRows)
{
    for (int i = 0; i < 20; ++i)
        bar->AddXY(2.25 + 0.5 * i, 2);
    c.Legend.LegendStyle = lsValues;
    c.Legend.Alignment = laBottom;
    const QImage img = Draw();
    EXPECT_TRUE(img.rect().contains(Legend()));
    EXPECT_GT(RunsDown(img, Legend(), kBar), 1) << "more than one row";
    EXPECT_GT(c.ChartRect.bottom(), 0);
    // The plot ends above the legend's top, so the legend takes its space from the plot's height.
    EXPECT_LT(c.ChartRect.bottom(), Legend().top());
}

}  // namespace
