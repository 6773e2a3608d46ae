// Every bar style and pointer style draws in the series' colour, inside the
// box the layout gives it.
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "chart/Chart.h"
#include "chart/LineSeries.h"
#include "chart/PointSeries.h"
#include "chart/RenderTools.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <vector>

using namespace chart;

namespace {

const QColor kSeries(0, 0, 230);

void PlainChart(TChart& c)
{
    c.Color = QColor(Qt::white);
    c.BevelOuter = bvNone;
    c.Legend.Visible = false;
    c.Title.Visible = false;
    c.BackWall.Visible = false;
    c.LeftAxis.Grid.Visible = false;
    c.BottomAxis.Grid.Visible = false;
}

QImage Render(TChart& c)
{
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    c.Draw(p, img.rect());
    return img;
}

// Pixels of the series' colour (shaded styles included: blue dominates).
QRect SeriesPixels(const QImage& img, const QRect& within)
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor px = img.pixelColor(x, y);
            if (px.blue() > 100 && px.blue() > px.red() + 60 && px.blue() > px.green() + 60)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

}  // namespace

class BarStyleTest : public ::testing::TestWithParam<int> {};

TEST_P(BarStyleTest, DrawsInsideTheBarRectangle)
{
    TChart c;
    PlainChart(c);
    auto* bar = new TBarSeries;
    bar->SeriesColor = kSeries;
    bar->BarPen.Visible = false;
    bar->BarStyle = static_cast<TBarStyle>(GetParam());
    bar->AddXY(1, 4);
    bar->AddXY(2, 10);
    bar->AddXY(3, 7);
    c.AddSeries(bar);
    const QImage img = Render(c);
    const QRectF r = bar->BarBounds(1);
    const QRect drawn = SeriesPixels(img, img.rect().adjusted(0, 0, -1, -1));
    const QRect outer = r.toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRect ofBar = SeriesPixels(img, outer);
    ASSERT_FALSE(ofBar.isEmpty()) << EnumNames<TBarStyle>()[GetParam()].toStdString();
    // The middle bar reaches from its value down to the origin.
    EXPECT_LE(ofBar.top(), r.top() + 3) << EnumNames<TBarStyle>()[GetParam()].toStdString();
    EXPECT_GE(ofBar.bottom(), r.bottom() - 4) << EnumNames<TBarStyle>()[GetParam()].toStdString();
    // Nothing of the series lies outside the three bars' columns.
    QRect all;
    for (int i = 0; i < bar->Count(); ++i)
        all |= bar->BarBounds(i).toAlignedRect().adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(all.contains(drawn)) << EnumNames<TBarStyle>()[GetParam()].toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllStyles, BarStyleTest, ::testing::Range(0, 13),
                         [](const auto& info) { return EnumNames<TBarStyle>()[info.param].toStdString(); });

class PointerStyleTest : public ::testing::TestWithParam<int> {};

TEST_P(PointerStyleTest, DrawsInsideThePointerBox)
{
    const auto style = static_cast<TSeriesPointerStyle>(GetParam());
    TChart c;
    PlainChart(c);
    auto* s = new TPointSeries;
    s->SeriesColor = kSeries;
    s->Pointer.Style = style;
    s->Pointer.HorizSize = 6;
    s->Pointer.VertSize = 5;
    s->Pointer.Pen.Color = kSeries;
    s->AddXY(1, 1);
    s->AddXY(2, 2);
    c.AddSeries(s);
    c.BottomAxis.SetMinMax(0, 3);
    c.LeftAxis.SetMinMax(0, 3);
    const QImage img = Render(c);
    const QPoint at(c.BottomAxis.CalcXPosValue(1), c.LeftAxis.CalcYPosValue(1));
    const QRect box(at.x() - 6, at.y() - 5, 13, 11);
    const QRect drawn = SeriesPixels(img, box.adjusted(-8, -8, 8, 8));
    if (style == psNothing) {
        EXPECT_TRUE(drawn.isEmpty());
        return;
    }
    ASSERT_FALSE(drawn.isEmpty()) << EnumNames<TSeriesPointerStyle>()[GetParam()].toStdString();
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(drawn)) << EnumNames<TSeriesPointerStyle>()[GetParam()].toStdString();
    if (style != psSmallDot) {
        EXPECT_GE(drawn.width(), 10) << EnumNames<TSeriesPointerStyle>()[GetParam()].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(AllStyles, PointerStyleTest, ::testing::Range(0, 13),
                         [](const auto& info) { return EnumNames<TSeriesPointerStyle>()[info.param].toStdString(); });

TEST(PointerVisibility, AHiddenPointerDrawsNoSymbol)
{
    const std::vector<std::pair<const char*, std::function<TChartSeries*(bool)>>> kinds = {
        {"point", [](bool visible) {
             auto* s = new TPointSeries;
             s->Pointer.Visible = visible;
             s->AddXY(1, 1);
             return s;
         }},
        {"line", [](bool visible) {
             auto* s = new TLineSeries;
             s->Pointer.Visible = visible;
             s->AddXY(1, 1);
             return s;
         }},
        {"bubble", [](bool visible) {
             auto* s = new TBubbleSeries;
             s->Pointer.Visible = visible;
             s->AddBubble(1, 1, 0.2);
             return s;
         }},
    };
    for (const auto& [name, make] : kinds) {
        for (bool visible : {true, false}) {
            TChart c;
            PlainChart(c);
            TChartSeries* s = make(visible);
            s->SeriesColor = kSeries;
            c.AddSeries(s);
            c.BottomAxis.SetMinMax(0, 2);
            c.LeftAxis.SetMinMax(0, 2);
            const QImage img = Render(c);
            const QPoint at(c.BottomAxis.CalcXPosValue(1), c.LeftAxis.CalcYPosValue(1));
            EXPECT_EQ(SeriesPixels(img, QRect(at, at).adjusted(-10, -10, 10, 10)).isEmpty(), !visible)
                << name << (visible ? " shown" : " hidden");
        }
    }
}

TEST(FontSizes, PointsBecomePixelsOfTheScreenAndSizeZeroIsTheUsualSize)
{
    struct Case {
        int points;
        int pixels;
    };
    for (const Case& k : {Case{8, 11}, Case{12, 16}, Case{0, 11}, Case{-12, 16}}) {
        TChartFont font(nullptr);
        font.Size = k.points;
        EXPECT_EQ(ToQFont(font).pixelSize(), k.pixels) << k.points;
    }
}

namespace {

struct ColourRun {
    int left;
    int right;
    double Centre() const { return (left + right) / 2.0; }
    int Width() const { return right - left + 1; }
};

// Runs of a colour along one pixel row.
std::vector<ColourRun> RunsOf(const QImage& img, int y, const QColor& colour)
{
    std::vector<ColourRun> runs;
    for (int x = 0; x < img.width(); ++x) {
        if (img.pixelColor(x, y) != colour)
            continue;
        if (!runs.empty() && runs.back().right == x - 1)
            runs.back().right = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

}  // namespace

TEST(BarGeometry, WidthOffsetSideMarginsAndBorderShapeTheDrawnBars)
{
    const QColor kBorder(255, 0, 0);
    struct Case {
        const char* name;
        int widthPercent;
        int offsetPercent;
        bool sideMargins;
        bool border;
        int borderWidth;
    };
    const Case cases[] = {
        {"plain", 70, 0, true, false, 1},
        {"narrow", 35, 0, true, false, 1},
        {"offset", 70, 50, true, false, 1},
        {"no side margins", 70, 0, false, false, 1},
        {"border", 70, 0, true, true, 1},
        {"wide border", 70, 0, true, true, 3},
    };
    for (const Case& k : cases) {
        TChart c;
        PlainChart(c);
        auto* bar = new TBarSeries;
        bar->SeriesColor = kSeries;
        bar->BarWidthPercent = k.widthPercent;
        bar->OffsetPercent = k.offsetPercent;
        bar->SideMargins = k.sideMargins;
        bar->BarPen.Visible = k.border;
        bar->BarPen.Color = kBorder;
        bar->BarPen.Width = k.borderWidth;
        for (double x : {1.0, 2.0, 3.0})
            bar->AddXY(x, 5);
        c.AddSeries(bar);
        const QImage img = Render(c);
        const TChartAxis& h = c.BottomAxis;
        const int y = c.LeftAxis.CalcYPosValue(2.5);
        const double spacing = h.CalcPosValue(2) - h.CalcPosValue(1);
        // The border, when drawn, lies on the bar's outline.
        const std::vector<ColourRun> edges = RunsOf(img, y, kBorder);
        EXPECT_EQ(edges.size(), k.border ? 6u : 0u) << k.name;
        for (const ColourRun& e : edges)
            EXPECT_NEAR(e.Width(), k.borderWidth, 1) << k.name;

        EXPECT_DOUBLE_EQ(h.IMinimum(), k.sideMargins ? 0.5 : 1.0) << k.name;
        const std::vector<ColourRun> fills = RunsOf(img, y, kSeries);
        ASSERT_EQ(fills.size(), 3u) << k.name;
        // The middle bar: its width a share of the spacing, shifted by a share of its width.
        const double width = spacing * k.widthPercent / 100;
        const double centre = h.CalcPosValue(2) + width * k.offsetPercent / 100;
        const int border = k.border ? k.borderWidth : 0;
        EXPECT_NEAR(fills[1].Width(), width - 2 * border + (k.border ? 1 : 0), 2) << k.name;
        EXPECT_NEAR(fills[1].Centre(), centre, 1.5) << k.name;
    }
}
