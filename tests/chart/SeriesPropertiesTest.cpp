// What the series pages set shows in the drawing: colour each point, shown in
// the legend, active, the value orders, date-time axes and the bubble's and
// the arrow's own sizes.
#include "DrawnTexts.h"
#include "PictureProbe.h"

#include "chart/ArrowSeries.h"
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "chart/Chart.h"
#include "chart/ChartDefaults.h"
#include "chart/LineSeries.h"
#include "chart/PointSeries.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <functional>
#include <set>

using namespace chart;

namespace {

// A blue whose channels differ, so ColoursIn keeps it; the tests compare against this exact value.
const QColor kSeries(0, 0, 230);

using picture::PlainChart;

// Every picture here is this size.
QImage Render(TChart& c) { return picture::Draw(c, QSize(400, 300)); }

// The colours drawn inside a rectangle, greys (frames, axes, ground) left out.
std::set<QRgb> ColoursIn(const QImage& img, const QRect& within)
{
    std::set<QRgb> colours;
    const QRect r = within & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor px = img.pixelColor(x, y);
            // Any pixel with three equal channels counts as grey, which leaves out white and black
            // too; the set holds each remaining colour once, however many pixels show it.
            if (px.red() != px.green() || px.green() != px.blue())
                colours.insert(px.rgb());
        }
    return colours;
}

QPoint At(const TChart& c, double x, double y)
{
    // Every caller here uses it only after Render, reading positions off the drawn axes.
    return QPoint(c.BottomAxis.CalcXPosValue(x), c.LeftAxis.CalcYPosValue(y));
}

// Whether a pixel or one next to it shows the colour.
bool Inked(const QImage& img, const QPoint& at, const QColor& colour)
{
    // Exact equality, so an antialiased pixel does not count; the 3 by 3 neighbourhood allows for
    // a thin line being one pixel off.
    return picture::Around(img, at, [&](const QColor& px) { return px == colour; });
}

}  // namespace

TEST(SeriesProperties, ColorEachPointGivesEveryPointItsOwnColourInEveryKind)
{
    // Each maker gives three items: three bars, points, bubbles or arrows, or a line through four
    // points from 0 to 3.
    const std::vector<std::pair<const char*, std::function<TChartSeries*()>>> kinds = {
        {"bar", [] {
             auto* s = new TBarSeries;
             s->BarPen.Visible = false;
             for (int i = 1; i <= 3; ++i)
                 s->AddXY(i, i);
             return s;
         }},
        {"point", [] {
             auto* s = new TPointSeries;
             for (int i = 1; i <= 3; ++i)
                 s->AddXY(i, i);
             return s;
         }},
        {"line", [] {
             auto* s = new TLineSeries;
             for (int i = 0; i <= 3; ++i)
                 s->AddXY(i, i);
             return s;
         }},
        {"bubble", [] {
             auto* s = new TBubbleSeries;
             for (int i = 1; i <= 3; ++i)
                 s->AddBubble(i, i, 0.3);
             return s;
         }},
        {"arrow", [] {
             auto* s = new TArrowSeries;
             s->ArrowWidth = 10;
             s->ArrowHeight = 10;
             for (int i = 1; i <= 3; ++i)
                 s->AddArrow(i, i, i + 0.5, i);
             return s;
         }},
    };
    // Each kind is drawn twice on a fresh chart, with ColorEachPoint off and then on.
    for (const auto& [name, make] : kinds) {
        for (bool each : {false, true}) {
            TChart c;
            PlainChart(c);
            TChartSeries* s = make();
            s->SeriesColor = kSeries;
            s->ColorEachPoint = each;
            c.AddSeries(s);
            const QImage img = Render(c);
            const std::set<QRgb> drawn = ColoursIn(img, c.ChartRect);
            if (!each) {
                // With ColorEachPoint off, the series colour is the only non-grey colour inside
                // the plot.
                EXPECT_EQ(drawn, std::set<QRgb>{kSeries.rgb()}) << name;
                continue;
            }
            // With it on, the series colour is gone and exactly three colours show, each one of
            // palette entries 0 to 3.
            EXPECT_EQ(drawn.count(kSeries.rgb()), 0u) << name;
            EXPECT_EQ(drawn.size(), 3u) << name;
            for (QRgb colour : drawn) {
                bool fromPalette = false;
                for (int i = 0; i <= 3; ++i)
                    fromPalette |= colour == ChartDefaults::PaletteColor(i).rgb();
                EXPECT_TRUE(fromPalette) << name;
            }
        }
    }
}

TEST(SeriesProperties, AnInactiveSeriesLeavesNoTraceAndShowInLegendPicksTheLegendsRows)
{
    const QColor kOther(230, 0, 0);
    struct Case {
        bool active, inLegend;
    };
    // Three cases: active and listed, inactive but listed, and active but left out of the legend.
    for (const Case k : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        TChart c;
        PlainChart(c);
        c.Legend.Visible = true;
        c.Legend.Shadow.Visible = false;
        auto* shown = new TBarSeries;
        shown->SeriesColor = kOther;
        shown->Title = "shown";
        shown->AddXY(1, 5);
        auto* s = new TBarSeries;
        s->SeriesColor = kSeries;
        s->Title = "edited";
        s->Marks.Visible = true;
        // Yellow marks give a second colour that can only show if the series is drawn.
        s->Marks.Color = QColor(255, 255, 0);
        // X = 10 lies well past the other series' X = 1, so whether the bottom axis reaches beyond
        // 5 tells whether this series counted in its range.
        s->AddXY(10, 50);
        s->Active = k.active;
        s->ShowInLegend = k.inLegend;
        c.AddSeries(shown);
        c.AddSeries(s);
        const QImage img = Render(c);
        // The plot rectangle is widened 40 pixels upward so that marks above the bar's top fall
        // inside it.
        const std::set<QRgb> plot = ColoursIn(img, c.ChartRect.adjusted(0, -40, 0, 0));
        EXPECT_EQ(plot.count(kSeries.rgb()), k.active ? 1u : 0u) << k.active << k.inLegend;
        EXPECT_EQ(plot.count(QColor(255, 255, 0).rgb()), k.active ? 1u : 0u) << "marks " << k.active;
        // An inactive series takes no part in the axes' ranges.
        EXPECT_EQ(c.BottomAxis.IMaximum() > 5, k.active) << k.active << k.inLegend;
        const std::set<QRgb> legend = ColoursIn(img, c.Legend.RectLegend);
        EXPECT_EQ(legend.count(kSeries.rgb()), k.inLegend ? 1u : 0u) << k.active << k.inLegend;
        // The other series is listed in every case, so its colour in the legend shows that the
        // legend was drawn.
        EXPECT_EQ(legend.count(kOther.rgb()), 1u);
    }
}

TEST(SeriesProperties, TheValueOrdersDecideWhichPointsALineJoinsAndHowPointsAreCounted)
{
    struct Case {
        TChartListOrder x, y;
        bool flat, falling, rising;  // segments through (2.5, 1), (2.5, 2), (1.5, 2)
    };
    // Added as (3, 1), (1, 1), (2, 3).
    const Case cases[] = {
        {loNone, loNone, true, false, true},
        {loAscending, loNone, false, true, true},
        {loNone, loDescending, true, true, false},
    };
    // No order joins (3,1), (1,1), (2,3): flat through (2.5, 1), then rising through (1.5, 2).
    // Ascending X gives (1,1), (2,3), (3,1): rising, then falling through (2.5, 2). Descending Y
    // gives (2,3), (3,1), (1,1): falling, then flat.
    for (const Case& k : cases) {
        TChart c;
        PlainChart(c);
        auto* s = new TLineSeries;
        s->SeriesColor = kSeries;
        // The order is none while the points are added, so they keep the order they were added in;
        // the order under test is set only afterwards.
        s->XValues.Order = loNone;
        s->AddXY(3, 1);
        s->AddXY(1, 1);
        s->AddXY(2, 3);
        s->XValues.Order = k.x;
        s->YValues.Order = k.y;
        c.AddSeries(s);
        // Fixed axis ranges map the probe points to the same pixels whatever the order.
        c.BottomAxis.SetMinMax(0, 4);
        c.LeftAxis.SetMinMax(0, 4);
        const QImage img = Render(c);
        const std::string name = EnumNames<TChartListOrder>()[k.x].toStdString() + " / " +
                                 EnumNames<TChartListOrder>()[k.y].toStdString();
        EXPECT_EQ(Inked(img, At(c, 2.5, 1), kSeries), k.flat) << name;
        EXPECT_EQ(Inked(img, At(c, 2.5, 2), kSeries), k.falling) << name;
        EXPECT_EQ(Inked(img, At(c, 1.5, 2), kSeries), k.rising) << name;
    }

    // Colour each point counts the points in their order: the bars at X = 1
    // and 3, added as 2, 3, 1, take the colours of these positions.
    struct Colours {
        TChartListOrder order;
        int left, right;
    };
    // With no order, X = 2, 3, 1 keep positions 0, 1, 2, so X = 1 takes palette 2 and X = 3
    // palette 1. Ascending puts X = 1 first and X = 3 third (0 and 2); descending gives the
    // reverse (2 and 0).
    for (const Colours k : {Colours{loNone, 2, 1}, Colours{loAscending, 0, 2}, Colours{loDescending, 2, 0}}) {
        TChart c;
        PlainChart(c);
        auto* bar = new TBarSeries;
        bar->ColorEachPoint = true;
        bar->XValues.Order = loNone;
        for (double x : {2.0, 3.0, 1.0})
            bar->AddXY(x, 5);
        bar->XValues.Order = k.order;
        c.AddSeries(bar);
        const QImage img = Render(c);
        const std::string name = EnumNames<TChartListOrder>()[k.order].toStdString();
        // Y = 2.5 is halfway up bars 5 high, so the pixel lies inside each bar.
        EXPECT_EQ(img.pixelColor(At(c, 1, 2.5)), ChartDefaults::PaletteColor(k.left)) << name;
        EXPECT_EQ(img.pixelColor(At(c, 3, 2.5)), ChartDefaults::PaletteColor(k.right)) << name;
    }
}

TEST(SeriesProperties, DateTimeValuesAreLabelledAsDatesOnTheirAxis)
{
    const double kDays = 45000;  // 15 March 2023
    // The expected first label: the day count added to the base date and written in the current
    // locale's short format, so the expectation follows the machine's locale.
    const QString date = QLocale().toString(QDate(1899, 12, 30).addDays(static_cast<qint64>(kDays)), QLocale::ShortFormat);
    struct Case {
        bool xDates, yDates;
    };
    for (const Case k : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        TChart c;
        PlainChart(c);
        auto* s = new TLineSeries;
        for (int i = 0; i <= 4; ++i)
            s->AddXY(kDays + i, kDays + i);
        s->XValues.DateTime = k.xDates;
        s->YValues.DateTime = k.yDates;
        c.AddSeries(s);
        // The capture gives back each drawn text with its position, so the labels are compared as
        // strings rather than as pixels.
        charttest::TextCapture device(400, 300);
        {
            QPainter p(&device);
            c.Draw(p, QRect(0, 0, 400, 300));
        }
        // The first label of each axis: the first day, as a date or as a number.
        bool dateBelow = false;
        bool dateLeft = false;
        bool numberBelow = false;
        bool numberLeft = false;
        for (const charttest::DrawnText& t : device.Texts()) {
            // (The lowest label of the left axis stands level with the plot's bottom.)
            const bool below = t.at.y() > c.ChartRect.bottom() + 10;
            // Below means more than 10 pixels under the plot; left means to the left of the plot
            // and not below it.
            const bool left = !below && t.at.x() < c.ChartRect.left();
            if (t.text == date) {
                dateBelow |= below;
                dateLeft |= left;
            }
            // The same first value written as a number with a thousands separator.
            if (t.text == "45,000") {
                numberBelow |= below;
                numberLeft |= left;
            }
        }
        // Each axis shows its first value in one form only: as a date when its values are
        // date-times, otherwise as the number.
        EXPECT_EQ(dateBelow, k.xDates) << k.xDates << k.yDates;
        EXPECT_EQ(numberBelow, !k.xDates) << k.xDates << k.yDates;
        EXPECT_EQ(dateLeft, k.yDates) << k.xDates << k.yDates;
        EXPECT_EQ(numberLeft, !k.yDates) << k.xDates << k.yDates;
    }
}

TEST(SeriesProperties, ABubbleTakesItsRadiusInValuesAndItsPointerStyle)
{
    struct Case {
        double radius;
        TSeriesPointerStyle style;
        bool edge, corner;  // inked at 0.8 of the large radius across, and at its corner
    };
    const Case cases[] = {
        {0.5, psCircle, true, false},
        {0.25, psCircle, false, false},
        {0.5, psRectangle, true, true},
    };
    for (const Case& k : cases) {
        TChart c;
        PlainChart(c);
        auto* s = new TBubbleSeries;
        s->SeriesColor = kSeries;
        s->Pointer.Style = k.style;
        s->AddBubble(2, 2, k.radius);
        c.AddSeries(s);
        c.BottomAxis.SetMinMax(0, 4);
        c.LeftAxis.SetMinMax(0, 4);
        const QImage img = Render(c);
        const QPoint centre = At(c, 2, 2);
        // r is the pixel length of 0.5 on the left axis. Probes at 0.8 r fall inside a bubble of
        // radius 0.5 but outside one of 0.25, whose edge is at 0.5 r.
        const int r = centre.y() - c.LeftAxis.CalcYPosValue(2.5);
        EXPECT_EQ(img.pixelColor(centre), kSeries);
        EXPECT_EQ(img.pixelColor(centre + QPoint(r * 8 / 10, 0)) == kSeries, k.edge) << k.radius << k.style;
        EXPECT_EQ(img.pixelColor(centre - QPoint(0, r * 8 / 10)) == kSeries, k.edge) << k.radius << k.style;
        // The diagonal probe is 0.8 × 1.41, about 1.13 r, from the centre: outside a circle of
        // radius r but inside a square of half-side r.
        EXPECT_EQ(img.pixelColor(centre + QPoint(r * 8 / 10, r * 8 / 10)) == kSeries, k.corner) << k.radius << k.style;
    }
}

TEST(SeriesProperties, AnArrowsHeadTakesItsWidthAndHeightInPixels)
{
    struct Case {
        int width, height;
    };
    // The cases change the width alone, the height alone, and both together.
    for (const Case k : {Case{20, 30}, Case{8, 30}, Case{20, 12}, Case{40, 20}}) {
        TChart c;
        PlainChart(c);
        auto* s = new TArrowSeries;
        s->SeriesColor = kSeries;
        s->ArrowWidth = k.width;
        s->ArrowHeight = k.height;
        s->AddArrow(1, 2, 3, 2);
        c.AddSeries(s);
        c.BottomAxis.SetMinMax(0, 4);
        c.LeftAxis.SetMinMax(0, 4);
        const QImage img = Render(c);
        const QPoint tip = At(c, 3, 2);
        // Near its base the head is about its width across; behind it only the shaft.
        const int back = k.height - 3;
        // By similar triangles, this is the head's half-width at back pixels behind the tip. For
        // 20 by 30, back = 27 and half = 20 × 27 / 60 = 9, so offsets of ±7 lie inside the head
        // and 12 lies outside.
        const int half = k.width * back / (2 * k.height);
        // The arrow points right, from X = 1 to X = 3, so dx counts pixels back from the tip
        // toward the tail.
        auto inked = [&](int dx, int dy) { return img.pixelColor(tip + QPoint(-dx, dy)) == kSeries; };
        EXPECT_TRUE(inked(back, half - 2)) << k.width << "x" << k.height;
        EXPECT_TRUE(inked(back, -(half - 2))) << k.width << "x" << k.height;
        EXPECT_FALSE(inked(back, half + 3)) << k.width << "x" << k.height;
        // Past the head's base, 3 pixels off the arrow's line is outside the shaft, while the line
        // itself stays inked.
        EXPECT_FALSE(inked(k.height + 3, 3)) << k.width << "x" << k.height;
        EXPECT_TRUE(inked(k.height + 3, 0)) << "the shaft " << k.width << "x" << k.height;
    }
}
