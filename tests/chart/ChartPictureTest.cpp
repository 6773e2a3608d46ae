// A bar chart drawn into an image: bars, marks and axis titles stand where
// the layout the renderer reports says they do.
#include "PictureProbe.h"
#include "chart/BarSeries.h"
#include "chart/Chart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

using namespace chart;

namespace {

// Four distinct colours, none of them white or black, so that Find can tell the bars, marks and
// the two axis titles apart from each other and from the panel.
const QColor kBarColour(200, 0, 0);
const QColor kMarkText(0, 160, 0);
const QColor kBottomTitle(0, 0, 255);
const QColor kLeftTitle(255, 0, 255);

// The histogram of 1, 2, 2, 3, 5 in four classes, as the graph window shows it.
class BarChartPicture : public ::testing::Test {
protected:
    // A white panel with no bevel, legend, title or grid and a clear back wall, so that only bars,
    // marks, axes and titles add colour. The data put 1 in the first class, the two 2s in the
    // second, 3 in the third and 5 in the fourth, hence counts 1, 2, 1, 1 at midpoints 1.5 to 4.5.
    BarChartPicture()
    {
        c.Color = QColor(Qt::white);
        c.BevelOuter = bvNone;
        c.Legend.Visible = false;
        c.Title.Visible = false;
        c.MarginTop = 10;
        c.MarginRight = 15;
        c.MarginBottom = 3;
        c.BackWall.Brush.Style = bsClear;
        c.LeftAxis.Grid.Visible = false;
        c.BottomAxis.Grid.Visible = false;
        c.BottomAxis.Title.Caption = "Diameter";
        c.BottomAxis.Title.Font.Color = kBottomTitle;
        c.LeftAxis.Title.Caption = "Count";
        c.LeftAxis.Title.Font.Color = kLeftTitle;
        bar = new TBarSeries;
        bar->SeriesColor = kBarColour;
        bar->ValueFormat = "###0.###";
        bar->Marks.Visible = true;
        bar->Marks.Font.Color = kMarkText;
        const double mids[] = {1.5, 2.5, 3.5, 4.5};
        const double counts[] = {1, 2, 1, 1};
        for (int i = 0; i < 4; ++i)
            bar->AddXY(mids[i], counts[i]);
        c.AddSeries(bar);
    }

    // On black, so that the white panel shows where the chart drew.
    QImage Draw() { return picture::Draw(c, QSize(442, 331), Qt::black); }

    // Bounding box of the pixels close to a colour.
    static QRect Find(const QImage& img, const QColor& colour, const QRect& within)
    {
        return picture::Find(img, colour, within, 89);
    }

    TChart c;
    // Points to the series the constructor adds to c. It is read in the tests to get bar bounds
    // and change marks.
    TBarSeries* bar = nullptr;
};

}  // namespace

TEST_F(BarChartPicture, BarsFillTheirReportedRectanglesAtTheClassMidpoints)
{
    const QImage img = Draw();
    for (int i = 0; i < bar->Count(); ++i) {
        const QRectF r = bar->BarBounds(i);
        // The bar's centre lies on its class midpoint, its top at its count and its bottom at zero
        // on the axes, each within one pixel.
        EXPECT_NEAR(r.center().x(), c.BottomAxis.CalcXPosValue(bar->XValues[i]), 1.0);
        EXPECT_NEAR(r.top(), c.LeftAxis.CalcYPosValue(bar->YValues[i]), 1.0);
        EXPECT_NEAR(r.bottom(), c.LeftAxis.CalcYPosValue(0), 1.0);
        // Shrinking by 3 pixels on each side keeps edge pixels out of the check; a 40x80 bar, for
        // example, gives a 34x74 inner rectangle. Every pixel of that rectangle must carry the bar
        // colour, so its bounding box equals it exactly.
        const QRect inside = r.toAlignedRect().adjusted(3, 3, -3, -3);
        EXPECT_EQ(Find(img, kBarColour, inside), inside) << "bar " << i;
        // Beside the bar, between classes, the back of the chart shows.
        const QPoint gap(static_cast<int>(r.right()) + 3, static_cast<int>(r.center().y()));
        EXPECT_EQ(img.pixelColor(gap), QColor(Qt::white)) << "bar " << i;
    }
    // Taller bars stand higher: the class with count 2 is twice as tall.
    EXPECT_NEAR(bar->BarBounds(1).height(), 2 * bar->BarBounds(0).height(), 1.5);
}

TEST_F(BarChartPicture, EachMarkStandsAboveItsBarInsideThePicture)
{
    const QImage img = Draw();
    for (int i = 0; i < bar->Count(); ++i) {
        const QRectF r = bar->BarBounds(i);
        // A column as wide as the bar, from the top of the image down to the bar's top.
        const QRect above(static_cast<int>(r.left()), 0, static_cast<int>(r.width()), static_cast<int>(r.top()));
        const QRect text = Find(img, kMarkText, above);
        ASSERT_FALSE(text.isEmpty()) << "mark " << i;
        EXPECT_NEAR(text.center().x(), r.center().x(), 2.0) << "mark " << i;
        // The whole mark lies above its bar and below the image's top row, so it is not clipped.
        EXPECT_LT(text.bottom(), r.top()) << "mark " << i;
        EXPECT_GT(text.top(), 0) << "mark " << i;
    }
}

TEST_F(BarChartPicture, AxisTitlesStandOutsideThePlotCentredOnTheirAxes)
{
    const QImage img = Draw();
    const QRect& plot = c.ChartRect;
    const QRect bottom = Find(img, kBottomTitle, img.rect());
    ASSERT_FALSE(bottom.isEmpty());
    EXPECT_GT(bottom.top(), plot.bottom());
    EXPECT_LT(bottom.bottom(), img.height());
    // Centred between the axis's start and end pixel positions.
    EXPECT_NEAR(bottom.center().x(), (c.BottomAxis.IStartPos + c.BottomAxis.IEndPos) / 2.0, 2.0);

    const QRect left = Find(img, kLeftTitle, img.rect());
    ASSERT_FALSE(left.isEmpty());
    EXPECT_LT(left.right(), plot.left());
    EXPECT_GT(left.left(), 0);
    EXPECT_GT(left.height(), left.width()) << "the left title reads upwards";
    EXPECT_NEAR(left.center().y(), (c.LeftAxis.IStartPos + c.LeftAxis.IEndPos) / 2.0, 2.0);
}

TEST_F(BarChartPicture, TitlesTakeTheirLinesAndAlignment)
{
    const QColor kTitle(0, 120, 255);
    // Titles stand inside the margins: 3 % left, 15 % right of 442 pixels.
    const int innerLeft = 442 * 3 / 100;
    const int innerRight = 442 - 442 * 15 / 100;
    c.Title.Visible = true;
    c.Title.Font.Color = kTitle;
    c.Foot.Font.Color = kTitle;
    c.Title.SetText("Frequency\nof the diameters");
    const QImage centred = Draw();
    // Only the band above the plot is searched, so the axis titles and marks do not count.
    const QRect twoLines = Find(centred, kTitle, QRect(0, 0, 442, c.ChartRect.top()));
    ASSERT_FALSE(twoLines.isEmpty());
    EXPECT_NEAR(twoLines.center().x(), (innerLeft + innerRight) / 2.0, 3);

    c.Title.SetText("Frequency");
    const QRect oneLine = Find(Draw(), kTitle, QRect(0, 0, 442, c.ChartRect.top()));
    // Two lines must be more than one and a half times the height of one line.
    EXPECT_GT(twoLines.height(), oneLine.height() * 3 / 2) << "the second line adds a line's height";

    c.Title.Alignment = taLeftJustify;
    const QRect left = Find(Draw(), kTitle, QRect(0, 0, 442, c.ChartRect.top()));
    c.Title.Alignment = taRightJustify;
    const QRect right = Find(Draw(), kTitle, QRect(0, 0, 442, c.ChartRect.top()));
    // Left justified, the title starts within 10 pixels inside x = 13; right justified, it ends
    // within 10 pixels inside x = 376.
    EXPECT_LT(left.left(), innerLeft + 10);
    EXPECT_GE(left.left(), innerLeft);
    EXPECT_GT(right.right(), innerRight - 10);
    EXPECT_LE(right.right(), innerRight);

    c.Title.Visible = false;
    // The title is hidden and the foot uses the same colour, so a search over the whole image
    // finds only the foot.
    c.Foot.SetText("Foot");
    const QImage footed = Draw();
    const QRect foot = Find(footed, kTitle, footed.rect());
    ASSERT_FALSE(foot.isEmpty());
    EXPECT_GT(foot.top(), c.ChartRect.bottom()) << "the foot stands under the plot";
}

TEST_F(BarChartPicture, HiddenMarksAndTitlesLeaveNoTrace)
{
    bar->Marks.Visible = false;
    c.BottomAxis.Title.Visible = false;
    c.LeftAxis.Title.Caption = "";
    const QImage img = Draw();
    EXPECT_TRUE(Find(img, kMarkText, img.rect()).isEmpty());
    EXPECT_TRUE(Find(img, kBottomTitle, img.rect()).isEmpty());
    EXPECT_TRUE(Find(img, kLeftTitle, img.rect()).isEmpty());
}

TEST_F(BarChartPicture, HooksRunBeforeTheSeriesAndAfterTheChart)
{
    std::vector<std::string> calls;
    // The hook is given the painter the chart draws with.
    c.OnBeforeDrawSeries = [&](QPainter& p) {
        calls.push_back("before");
        // The axes already know this drawing's layout here.
        EXPECT_EQ(c.BottomAxis.IEndPos, c.ChartRect.right());
        // Fills the plot yellow, so whatever is drawn afterwards shows over it.
        p.fillRect(c.ChartRect, Qt::yellow);
    };
    c.OnAfterDraw = [&](QPainter&) { calls.push_back("after"); };
    const QImage img = Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    const QRectF r = bar->BarBounds(0);
    // The centre pixel of bar 0 still shows the bar colour, so the series was drawn after the
    // hook.
    EXPECT_EQ(img.pixelColor(r.center().toPoint()), kBarColour) << "series drawn over the hook's fill";
}

TEST_F(BarChartPicture, PrintPartialCanvasLaysTheChartOutAtTheRectanglesSizeAndKeepsTheScreenLayout)
{
    const QImage screen = Draw();
    // Screen layout values, taken straight after drawing on the screen image.
    const QRect screenPlot = c.ChartRect;
    const int screenEnd = c.BottomAxis.IEndPos;
    const QRect screenTitle = Find(screen, kBottomTitle, screen.rect());
    // A page-like rectangle, much taller than the screen's.
    QImage page(442, 900, QImage::Format_RGB32);
    page.fill(Qt::black);
    {
        QPainter p(&page);
        c.PrintPartialCanvas(p, page.rect());
    }
    // After printing, ChartRect and the axis end are the values from the screen drawing.
    EXPECT_EQ(c.ChartRect, screenPlot);
    EXPECT_EQ(c.BottomAxis.IEndPos, screenEnd);
    // The text keeps its size and shape; the plot takes the height.
    const QRect pageTitle = Find(page, kBottomTitle, page.rect());
    EXPECT_NEAR(pageTitle.width(), screenTitle.width(), 1);
    EXPECT_NEAR(pageTitle.height(), screenTitle.height(), 1);
    // The bottom title lies in the lowest tenth of the page, below row 810, so the plot took the
    // extra height.
    EXPECT_GT(pageTitle.top(), page.height() * 9 / 10);
}

TEST(GradientPicture, BottomTopRunsFromTheStartColourAtTheTopToTheEndColourAtTheBottom)
{
    TChart c;
    TTeeGradient& g = c.Legend.Gradient;
    g.Direction = gdBottomTop;
    g.StartColor = QColor(Qt::red);
    g.EndColor = QColor(Qt::blue);
    g.MidColor = QColor(Qt::green);
    // 101 rows, so that row 0 is the top, row 50 the exact middle and row 100 the bottom.
    QImage img(20, 101, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        g.Draw(p, img.rect());
    }
    EXPECT_GT(img.pixelColor(10, 0).red(), 240);
    EXPECT_GT(img.pixelColor(10, 50).green(), 240);
    EXPECT_GT(img.pixelColor(10, 100).blue(), 240);

    // An invalid mid colour leaves a two-colour gradient. With both start and end red, every row
    // is pure red.
    g.MidColor = QColor();
    g.EndColor = QColor(Qt::red);
    {
        QPainter p(&img);
        g.Draw(p, img.rect());
    }
    for (int y : {0, 50, 100})
        EXPECT_EQ(img.pixelColor(10, y), QColor(Qt::red)) << "equal colours fill evenly";
}

TEST(LegendPicture, TheLegendStandsBesideThePlotOnItsSideWithASymbolPerSeries)
{
    struct Case {
        TLegendAlignment alignment;
        // Each predicate is strict, so a legend that overlaps the plot by a single pixel fails.
        std::function<bool(const QRect& legend, const QRect& plot)> beside;
    };
    const std::vector<Case> cases = {
        {laRight, [](const QRect& l, const QRect& p) { return l.left() > p.right(); }},
        {laLeft, [](const QRect& l, const QRect& p) { return l.right() < p.left(); }},
        {laTop, [](const QRect& l, const QRect& p) { return l.bottom() < p.top(); }},
        {laBottom, [](const QRect& l, const QRect& p) { return l.top() > p.bottom(); }},
    };
    const QColor colours[] = {QColor(220, 0, 0), QColor(0, 0, 220)};
    for (const Case& k : cases) {
        TChart c;
        c.Legend.Alignment = k.alignment;
        c.Legend.Shadow.Visible = false;
        for (const QColor& colour : colours) {
            auto* s = new TBarSeries;
            s->SeriesColor = colour;
            s->Title = "series";
            s->AddXY(1, 1);
            c.AddSeries(s);
        }
        QImage img(500, 400, QImage::Format_RGB32);
        {
            QPainter p(&img);
            c.Draw(p, img.rect());
        }
        const QRect legend = c.Legend.RectLegend;
        ASSERT_FALSE(legend.isEmpty()) << k.alignment;
        EXPECT_TRUE(img.rect().contains(legend)) << k.alignment;
        EXPECT_TRUE(k.beside(legend, c.ChartRect)) << k.alignment;
        for (const QColor& colour : colours) {
            // Counts the pixels in the legend rectangle that match the series colour exactly. More
            // than 10 means a symbol was drawn, not a stray pixel.
            int found = 0;
            for (int y = legend.top(); y <= legend.bottom(); ++y)
                for (int x = legend.left(); x <= legend.right(); ++x)
                    found += img.pixelColor(x, y) == colour;
            EXPECT_GT(found, 10) << "symbol of " << colour.name().toStdString() << " at " << k.alignment;
        }
    }
}

TEST(BackImagePicture, AStretchedPictureFillsThePanelOrLiesOnThePlotsWall)
{
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (bool inside : {false, true}) {
        TChart c;
        c.Legend.Visible = false;
        c.BevelOuter = bvNone;
        // A 10x10 red image, stretched over either the whole panel or the plot.
        c.BackImage.Graphic = ImageValue{red};
        c.BackImageMode = pbmStretch;
        c.BackImageInside = inside;
        QImage img(400, 300, QImage::Format_RGB32);
        {
            QPainter p(&img);
            c.Draw(p, img.rect());
        }
        // Most of the plot shows the picture (grid lines cross it) or none of it.
        const QRect plot = c.ChartRect.adjusted(3, 3, -3, -3);
        int redInPlot = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                redInPlot += img.pixelColor(x, y) == QColor(Qt::red);
        // Inside, more than 80% of the plot must be red; outside, none of it.
        if (inside)
            EXPECT_GT(redInPlot, plot.width() * plot.height() * 8 / 10);
        else
            EXPECT_EQ(redInPlot, 0);
        // Pixel (2,2) lies in the panel outside the plot, so it is red only when the picture fills
        // the panel.
        EXPECT_EQ(img.pixelColor(2, 2) == QColor(Qt::red), !inside) << "inside " << inside;
    }
}

TEST_F(BarChartPicture, MarksShowTheirFrameBackgroundAndArrowColours)
{
    const QColor kFrame(255, 0, 255);
    const QColor kBack(0, 255, 255);
    const QColor kArrow(255, 128, 0);
    bar->Marks.Frame.Color = kFrame;
    bar->Marks.Color = kBack;
    bar->Marks.Arrow.Color = kArrow;
    // The arrow of 10 pixels is checked below: its height is close to 10 and its end is at the
    // bar's top.
    bar->Marks.ArrowLength = 10;
    struct Case {
        const char* name;
        std::function<void()> change;
        bool frame, back, arrow;
    };
    // The changes add up, because each one is made on the same series and never undone. "no frame"
    // is still transparent, and "no arrow" has neither frame nor background.
    const std::vector<Case> cases = {
        {"all", [] {}, true, true, true},
        {"transparent: the text alone", [&] { bar->Marks.Transparent = true; }, false, false, true},
        {"no frame", [&] { bar->Marks.Frame.Visible = false; }, false, false, true},
        {"no arrow", [&] { bar->Marks.Arrow.Visible = false; }, false, false, false},
    };
    for (const Case& k : cases) {
        k.change();
        const QImage img = Draw();
        // Bar 1 has count 2, so its mark sits in the band above the tallest bar.
        const QRectF r = bar->BarBounds(1);
        const QRect above(static_cast<int>(r.left()), 0, static_cast<int>(r.width()), static_cast<int>(r.top()));
        EXPECT_EQ(!Find(img, kFrame, above).isEmpty(), k.frame) << k.name;
        EXPECT_EQ(!Find(img, kBack, above).isEmpty(), k.back) << k.name;
        const QRect arrow = Find(img, kArrow, above);
        EXPECT_EQ(!arrow.isEmpty(), k.arrow) << k.name;
        if (k.arrow) {
            EXPECT_NEAR(arrow.height(), 10, 2) << k.name;
            EXPECT_NEAR(arrow.bottom(), r.top(), 2.5) << k.name;
        }
    }
}

TEST_F(BarChartPicture, MarginsCountInPercentOfThePanelOrInPixels)
{
    // 100 pixels first, then 50 percent, which is 221 of the 442-pixel panel.
    c.MarginUnits = muPixels;
    c.MarginLeft = 100;
    // Only the layout is wanted: drawing updates ChartRect, and the image is discarded.
    Draw();
    const int pixelsLeft = c.ChartRect.left();
    c.MarginUnits = muPercent;
    c.MarginLeft = 50;
    Draw();
    const int percentLeft = c.ChartRect.left();
    // Half of a 442-pixel panel against 100 pixels: the axis labels and title add the same.
    EXPECT_EQ(percentLeft - pixelsLeft, 221 - 100);
}
