// The marks as the marks tabs set them: font name, size, colour and styles,
// shadow colour and offsets, arrow width.
#include "PictureProbe.h"
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "chart/Chart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <functional>
#include <vector>

using namespace chart;

namespace {

const QColor kText(0, 0, 200);
const QColor kBack(255, 255, 0);
const QColor kShadow(200, 0, 200);
const QColor kArrow(0, 200, 0);

class MarksStyle : public ::testing::Test {
protected:
    // Every mark part gets its own colour, while the chart stays white and the bar grey with no
    // back wall, grid, title or legend, so InkOf can find text, ground, shadow and arrow by exact
    // pixel match. The shadow's colour is set here, but whether it shows is left to each test. The
    // arrow length of 20 is what TheArrowTakesItsWidth measures against.
    MarksStyle()
    {
        c.Color = QColor(Qt::white);
        c.BevelOuter = bvNone;
        c.Legend.Visible = false;
        c.Title.Visible = false;
        c.BackWall.Visible = false;
        c.LeftAxis.Grid.Visible = false;
        bar = new TBarSeries;
        bar->SeriesColor = QColor(Qt::gray);
        bar->ValueFormat = "###0";
        bar->Marks.Visible = true;
        bar->Marks.Color = kBack;
        bar->Marks.Font.Name = "DejaVu Sans";
        bar->Marks.Font.Size = 12;
        bar->Marks.Font.Color = kText;
        bar->Marks.Arrow.Color = kArrow;
        bar->Marks.ArrowLength = 20;
        bar->Marks.Shadow.Color = kShadow;
        bar->AddXY(1, 1234);
        c.AddSeries(bar);
    }

    QImage Draw() { return picture::Draw(c, QSize(400, 300)); }

    // The pixels of a colour above the bar, relative to their bounding box.
    struct Ink {
        QRect box;
        std::vector<QPoint> points;
        // The longest run of the colour along a row of the box, by row.
        std::vector<int> rowRuns;
    };
    // Only rows above the bar's top are scanned, so the bar and the axes below it add no pixels.
    // The points are shifted to the box's top-left corner, so two drawings can be compared even if
    // the mark moves. rowRuns holds one entry for each row of the box.
    Ink InkOf(const QImage& img, const QColor& colour) const
    {
        Ink ink;
        const int top = static_cast<int>(bar->BarBounds(0).top());
        for (int y = 0; y < top; ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == colour) {
                    // QRect's union ignores a null rectangle, so the first pixel found starts the
                    // box at that pixel.
                    ink.box |= QRect(x, y, 1, 1);
                    ink.points.emplace_back(x, y);
                }
        for (QPoint& p : ink.points)
            p -= ink.box.topLeft();
        // With no pixel found, the box stays a null rectangle (top 0, bottom -1), this loop never
        // runs and rowRuns stays empty.
        for (int y = ink.box.top(); y <= ink.box.bottom(); ++y) {
            int best = 0;
            int run = 0;
            for (int x = ink.box.left(); x <= ink.box.right(); ++x) {
                // Any pixel of another colour restarts the run, so best is the longest unbroken
                // stretch in the row.
                run = img.pixelColor(x, y) == colour ? run + 1 : 0;
                best = std::max(best, run);
            }
            ink.rowRuns.push_back(best);
        }
        return ink;
    }

    // Whether a line nearly as long as the text crosses it between two
    // fractions of its height.
    static bool LineAcross(const Ink& ink, double from, double to)
    {
        // Rows are checked from floor(from*n) up to, but not including, floor(to*n). For example,
        // with n = 20 and the range 0.8 to 1.0, rows 16 to 19 are checked; with a box 50 wide, a
        // row counts when its run is at least 40.
        const int n = static_cast<int>(ink.rowRuns.size());
        for (int i = static_cast<int>(from * n); i < static_cast<int>(to * n) && i < n; ++i)
            if (ink.rowRuns[static_cast<size_t>(i)] >= ink.box.width() * 8 / 10)
                return true;
        return false;
    }

    TChart c;
    TBarSeries* bar = nullptr;
};

}  // namespace

TEST_F(MarksStyle, TheFontTakesItsNameSizeColourAndEachStyle)
{
    // This is the baseline for every case below. The checks that it has ink and no full-width line
    // make the underline and strikeout cases meaningful.
    const Ink plain = InkOf(Draw(), kText);
    ASSERT_GT(plain.points.size(), 20u);
    ASSERT_FALSE(LineAcross(plain, 0, 1));
    struct Case {
        const char* name;
        std::function<void(TChartFont&)> change;
        std::function<bool(const Ink& ink)> shows;
    };
    const std::vector<Case> cases = {
        {"name", [](TChartFont& f) { f.Name = "DejaVu Serif"; },
         [&](const Ink& ink) { return !ink.points.empty() && ink.points != plain.points; }},
        {"size", [](TChartFont& f) { f.Size = 24; },
         [&](const Ink& ink) { return ink.box.height() > plain.box.height() * 16 / 10; }},
        {"bold", [](TChartFont& f) { f.Style = TFontStyles{fsBold}; },
         [&](const Ink& ink) { return ink.points.size() > plain.points.size() * 115 / 100; }},
        {"italic", [](TChartFont& f) { f.Style = TFontStyles{fsItalic}; },
         [&](const Ink& ink) { return !ink.points.empty() && ink.points != plain.points && !LineAcross(ink, 0, 1); }},
        {"underline", [](TChartFont& f) { f.Style = TFontStyles{fsUnderline}; },
         [&](const Ink& ink) { return LineAcross(ink, 0.8, 1.0) && !LineAcross(ink, 0.3, 0.7); }},
        {"strikeout", [](TChartFont& f) { f.Style = TFontStyles{fsStrikeOut}; },
         [&](const Ink& ink) { return LineAcross(ink, 0.3, 0.7) && !LineAcross(ink, 0.8, 1.0); }},
    };
    // Name, size and style are reset before each change, so each case differs from plain in one
    // property only. Size 24 must give a box more than 1.6 times as tall as size 12, and bold must
    // give over 15% more pixels.
    for (const Case& k : cases) {
        TChartFont& font = bar->Marks.Font;
        font.Name = "DejaVu Sans";
        font.Size = 12;
        font.Style = TFontStyles{};
        k.change(font);
        EXPECT_TRUE(k.shows(InkOf(Draw(), kText))) << k.name;
    }
    // The style reset keeps the last case's strikeout out of the colour check.
    bar->Marks.Font.Style = TFontStyles{};
    bar->Marks.Font.Color = QColor(200, 0, 0);
    const QImage red = Draw();
    // No pixel is left in the old text colour, and the new colour covers exactly as many pixels as
    // plain did, so changing the colour leaves the glyphs' shape unchanged.
    EXPECT_TRUE(InkOf(red, kText).points.empty());
    EXPECT_EQ(InkOf(red, QColor(200, 0, 0)).points.size(), plain.points.size());
}

TEST_F(MarksStyle, TheShadowTakesItsColourAndOffsetsAndATransparentMarkHasNone)
{
    struct Case {
        bool visible, transparent;
        int horiz, vert;
    };
    // There are two offset pairs, then a hidden shadow, then a transparent mark whose shadow is
    // still set visible.
    for (const Case k : {Case{true, false, 6, 4}, Case{true, false, 2, 9}, Case{false, false, 6, 4},
                         Case{true, true, 6, 4}}) {
        bar->Marks.Shadow.Visible = k.visible;
        bar->Marks.Shadow.HorizSize = k.horiz;
        bar->Marks.Shadow.VertSize = k.vert;
        bar->Marks.Transparent = k.transparent;
        const QImage img = Draw();
        const Ink shadow = InkOf(img, kShadow);
        // A transparent mark loses both its shadow and its yellow ground, but its text stays.
        const bool drawn = k.visible && !k.transparent;
        EXPECT_EQ(!shadow.points.empty(), drawn) << k.visible << k.transparent;
        EXPECT_EQ(InkOf(img, kBack).points.empty(), k.transparent);
        EXPECT_FALSE(InkOf(img, kText).points.empty()) << "the text stays";
        if (!drawn)
            continue;
        // The shadow is the mark's box (its ground and one pixel of frame)
        // moved by the offsets, showing beside and below it.
        const QRect box = InkOf(img, kBack).box.adjusted(-1, -1, 1, 1);
        // With offsets 6,4, the shadow's right edge must lie 6 pixels right of the framed box's
        // right edge, and its bottom 4 pixels below the box's bottom.
        EXPECT_EQ(shadow.box.right(), box.right() + k.horiz) << k.horiz << "," << k.vert;
        EXPECT_EQ(shadow.box.bottom(), box.bottom() + k.vert) << k.horiz << "," << k.vert;
        EXPECT_EQ(shadow.box.left(), box.left() + k.horiz) << k.horiz << "," << k.vert;
    }
}

TEST_F(MarksStyle, TheArrowTakesItsWidth)
{
    // The arrow's bounding box must be exactly as wide as the pen and within 2 pixels of
    // ArrowLength in height.
    for (int width : {1, 5}) {
        bar->Marks.Arrow.Width = width;
        const Ink arrow = InkOf(Draw(), kArrow);
        ASSERT_FALSE(arrow.points.empty()) << width;
        EXPECT_EQ(arrow.box.width(), width);
        EXPECT_NEAR(arrow.box.height(), 20, 2);
    }
}

// A bubble at (2,2) with radius 1 has its top at the value 3. Both axes are fixed, so
// CalcYPosValue(3) gives the row to compare with.
TEST(BubbleMarks, ABubblesMarkStandsOnTheBubbleNotOnItsCentre)
{
    TChart c;
    c.Color = QColor(Qt::white);
    c.Legend.Visible = false;
    auto* s = new TBubbleSeries;
    s->SeriesColor = QColor(0, 0, 230);
    s->Marks.Visible = true;
    s->Marks.Color = kBack;
    s->Marks.Arrow.Color = kArrow;
    s->AddBubble(2, 2, 1);
    c.AddSeries(s);
    c.BottomAxis.SetMinMax(0, 4);
    c.LeftAxis.SetMinMax(-1, 6);
    const QImage img = picture::Draw(c, QSize(400, 300));
    const int bubbleTop = c.LeftAxis.CalcYPosValue(3);
    // The lowest rows of the mark's box and of its arrow (-1 where there is none).
    const int markBottom = picture::Find(img, kBack, img.rect(), 0).bottom();
    const int arrowBottom = picture::Find(img, kArrow, img.rect(), 0).bottom();
    // A missing mark would give -1, which would pass the next check falsely, so the mark's
    // presence is asserted first.
    ASSERT_GE(markBottom, 0);
    EXPECT_LT(markBottom, bubbleTop);
    EXPECT_NEAR(arrowBottom, bubbleTop, 2) << "the arrow starts at the bubble's top";
}

TEST(ManyMarks, ThousandsOfMarksOnABitmapLookAsMarksDrawnOneByOne)
{
    // Over 5000 marks a bitmap gets each distinct mark as a stamp, and marks
    // wholly under later ones are left out; a recorded picture replayed on
    // the bitmap draws every mark as text.
    struct Case {
        const char* name;
        std::function<void(TSeriesMarks&)> style;
    } cases[] = {
        {"plain", [](TSeriesMarks&) {}},
        {"with a shadow",
         [](TSeriesMarks& m) {
             m.Shadow.Visible = true;
             m.Shadow.HorizSize = 3;
             m.Shadow.VertSize = 3;
         }},
        {"transparent", [](TSeriesMarks& m) { m.Transparent = true; }},
    };
    for (const Case& k : cases) {
        TChart c;
        picture::PlainChart(c);
        auto* bar = new TBarSeries;
        bar->ValueFormat = "###0.###";
        bar->Marks.Visible = true;
        k.style(bar->Marks);
        // 6000 points are over the 5000 that switch the bitmap drawing to stamps. Multiplying by
        // 7919 modulo 1000 spreads the heights over 0 to 999, so marks overlap in many ways.
        for (int i = 0; i < 6000; ++i)
            bar->AddXY(i, (i * 7919) % 1000);
        c.AddSeries(bar);
        const QImage stamped = picture::Draw(c);
        QPicture recorded;
        {
            QPainter p(&recorded);
            c.Draw(p, stamped.rect());
        }
        QImage oneByOne(stamped.size(), QImage::Format_RGB32);
        oneByOne.fill(Qt::white);
        {
            QPainter p(&oneByOne);
            p.drawPicture(0, 0, recorded);
        }
        int differing = 0;
        for (int y = 0; y < stamped.height(); ++y)
            for (int x = 0; x < stamped.width(); ++x)
                differing += !picture::Near(stamped.pixelColor(x, y), oneByOne.pixelColor(x, y), 120);
        // A pixel differs when the two colours are not Near each other within 120. Fewer than
        // 1/200 of all pixels may differ, which leaves room for small rendering differences while
        // a missing or misplaced stamp would exceed it.
        EXPECT_LT(differing, stamped.width() * stamped.height() / 200) << k.name;
    }
}
