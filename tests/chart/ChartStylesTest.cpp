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
