// The chart model: defaults, change notification, series lists and names.
#include "chart/ArrowSeries.h"
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "chart/Chart.h"
#include "chart/LineSeries.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

using namespace chart;

TEST(ChartModelTest, DefaultsDescribeAPlainTwoDimensionalChart)
{
    TChart c;
    // A bar series that belongs to no chart, so its defaults are the ones it has before AddSeries.
    TBarSeries bar;
    // The members assigned with = in the other tests are read here by calling them.
    EXPECT_FALSE(c.View3D());
    EXPECT_TRUE(c.ClipPoints());
    EXPECT_TRUE(c.Zoom.Allow());
    EXPECT_EQ(c.Zoom.Direction(), tzdBoth);
    EXPECT_EQ(c.Title.Text(), QStringList{"TChart"});
    EXPECT_TRUE(c.Legend.Visible());
    // All four axes share the same defaults: automatic range, base 10 for log scales, and an end
    // position of 100 percent.
    for (TChartAxis* a : {&c.LeftAxis, &c.RightAxis, &c.TopAxis, &c.BottomAxis}) {
        EXPECT_TRUE(a->Automatic());
        EXPECT_EQ(a->LogarithmicBase(), 10.0);
        EXPECT_EQ(a->EndPosition(), 100.0);
    }
    // The left axis title is turned by 90 degrees, which the picture test relies on when it
    // expects that title to be taller than it is wide.
    EXPECT_EQ(c.LeftAxis.Title.Angle(), 90);
    EXPECT_EQ(bar.BarStyle(), bsRectangle);
    EXPECT_EQ(bar.BarWidthPercent(), 70);
    EXPECT_EQ(bar.XValues.Order(), loAscending);
    EXPECT_FALSE(bar.Marks.Visible());
    // Compare the test below: after AddSeries the same property is valid.
    EXPECT_FALSE(bar.SeriesColor->isValid()) << "a new series takes its colour from the chart";
}

TEST(ChartModelTest, EveryKindOfEditNotifiesOnceAndAnUnchangedValueNotAtAll)
{
    TChart c;
    auto* bar = new TBarSeries;
    c.AddSeries(bar);
    // The spy records every Changed emission from the chart. Clearing it before each edit makes
    // each count belong to one edit only.
    QSignalSpy spy(&c, &TChart::Changed);
    // The edits reach down to different depths: the chart itself, an axis title and its font, pens
    // inside the grid, legend symbol, zoom and marks, a value list, and the point data. Each must
    // reach the chart's Changed signal exactly once.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"chart colour", [&] { c.Color = QColor(Qt::white); }},
        {"margin", [&] { c.MarginTop = 10; }},
        {"axis title", [&] { c.LeftAxis.Title.Caption = "Count"; }},
        {"axis title font style", [&] { c.LeftAxis.Title.Font.Style = TFontStyles{fsItalic}; }},
        {"axis minimum", [&] { c.BottomAxis.Minimum = 2.5; }},
        {"grid pen", [&] { c.LeftAxis.Grid.Visible = false; }},
        {"title text", [&] { c.Title.SetText("a\nb"); }},
        {"legend symbol pen", [&] { c.Legend.Symbol.Pen.Width = 3; }},
        {"zoom pen", [&] { c.Zoom.Pen.Color = QColor(Qt::red); }},
        {"series marks arrow", [&] { bar->Marks.Arrow.Width = 4; }},
        {"series value order", [&] { bar->XValues.Order = loNone; }},
        {"bar style", [&] { bar->BarStyle = bsPyramid; }},
        {"a point", [&] { bar->AddXY(1, 2); }},
    };
    for (const auto& [name, edit] : edits) {
        spy.clear();
        edit();
        EXPECT_EQ(spy.count(), 1) << name;
    }
    // Second pass: each value equals what the first pass set, so none of these three assignments
    // may emit.
    spy.clear();
    c.Color = QColor(Qt::white);
    c.LeftAxis.Title.Caption = "Count";
    bar->BarStyle = bsPyramid;
    EXPECT_EQ(spy.count(), 0);
}

TEST(ChartModelTest, AssigningAPenCopiesItsSettings)
{
    TChart c;
    c.LeftAxis.Axis.Color = QColor(Qt::blue);
    c.LeftAxis.Axis.Width = 5;
    c.LeftAxis.Axis.Style = psDash;
    QSignalSpy spy(&c, &TChart::Changed);
    // Assigning a whole pen copies its colour, width and style into the bottom axis pen. The test
    // asks for at least one notification, since each copied setting may send its own.
    c.BottomAxis.Axis = c.LeftAxis.Axis;
    EXPECT_EQ(c.BottomAxis.Axis.Color(), QColor(Qt::blue));
    EXPECT_EQ(c.BottomAxis.Axis.Width(), 5);
    EXPECT_EQ(c.BottomAxis.Axis.Style(), psDash);
    EXPECT_GE(spy.count(), 1);
}

TEST(ChartModelTest, ANegativePenWidthLeavesThePenAsItWas)
{
    TChart c;
    TBarSeries* bar = new TBarSeries;
    c.AddSeries(bar);
    // Four pens with different owners: zoom, grid, bar outline and mark arrow. Each is set to 3
    // first, so that the rejected -1 has a known value to leave in place.
    for (TChartPen* pen : std::vector<TChartPen*>{&c.Zoom.Pen, &c.LeftAxis.Grid, &bar->BarPen, &bar->Marks.Arrow}) {
        pen->Width = 3;
        // Created after the width is set to 3, so only the -1 assignment is counted.
        QSignalSpy spy(&c, &TChart::Changed);
        pen->Width = -1;
        EXPECT_EQ(pen->Width(), 3);
        EXPECT_EQ(spy.count(), 0);
        // 0 is accepted, so 0 is the lowest width allowed.
        pen->Width = 0;
        EXPECT_EQ(pen->Width(), 0) << "a width of 0 is the thinnest line";
    }
}

TEST(ChartModelTest, AFreeStandingPenHoldsSettingsToCopyIntoTheChart)
{
    // A pen with a null parent. Setting it notifies no chart, and copying it into the legend
    // symbol pen makes that chart emit Changed.
    TChartPen saved(nullptr);
    saved.Width = 4;
    saved.Style = psDot;
    TChart c;
    QSignalSpy spy(&c, &TChart::Changed);
    c.Legend.Symbol.Pen = saved;
    EXPECT_EQ(c.Legend.Symbol.Pen.Width(), 4);
    EXPECT_EQ(c.Legend.Symbol.Pen.Style(), psDot);
    EXPECT_GE(spy.count(), 1);
}

TEST(ChartModelTest, ASeriesNotifiesOnlyWhileInTheChartAndLeavesItWhenDeleted)
{
    TChart c;
    // The unique_ptr owns the series, so bar.reset() below destroys it while the chart still lists
    // it. The chart must learn of the deletion.
    auto bar = std::make_unique<TBarSeries>();
    QSignalSpy spy(&c, &TChart::Changed);
    bar->Marks.Visible = true;
    // Before AddSeries, a series change reaches no chart.
    EXPECT_EQ(spy.count(), 0);

    c.AddSeries(bar.get());
    EXPECT_EQ(c.SeriesCount(), 1);
    EXPECT_EQ(bar->ParentChart(), &c);
    // AddSeries links the series to its chart and gives it the left and bottom axes.
    EXPECT_EQ(bar->GetVertAxis(), &c.LeftAxis);
    EXPECT_EQ(bar->GetHorizAxis(), &c.BottomAxis);
    // A colour is given on adding, unlike the invalid colour of the free bar in the defaults test.
    EXPECT_TRUE(bar->SeriesColor->isValid());
    spy.clear();
    bar->Marks.Visible = false;
    EXPECT_EQ(spy.count(), 1);

    bar.reset();
    EXPECT_EQ(c.SeriesCount(), 0);
}

TEST(ChartModelTest, PointsKeepTheOrderTheirXListAsksFor)
{
    struct Case {
        TChartListOrder order;
        std::vector<double> expected;
    };
    // Bubbles are added with x 5, 1, 3. Ascending and descending order sort them; loNone keeps the
    // order in which they were added.
    for (const Case& k : {Case{loAscending, {1, 3, 5}}, Case{loDescending, {5, 3, 1}}, Case{loNone, {5, 1, 3}}}) {
        TBubbleSeries s;
        s.XValues.Order = k.order;
        for (double x : {5.0, 1.0, 3.0})
            s.AddBubble(x, 10 * x, 100 * x, QString::number(x));
        EXPECT_EQ(s.XValues.Values(), k.expected);
        for (int i = 0; i < s.Count(); ++i) {
            EXPECT_EQ(s.YValues[i], 10 * s.XValues[i]);
            EXPECT_EQ(s.RadiusValues[i], 100 * s.XValues[i]) << "radii follow their points";
            EXPECT_EQ(s.Label(i), QString::number(s.XValues[i]));
        }
    }
}

TEST(ChartModelTest, ChangingAnOrderSortsThePointsAndNoneRestoresTheOrderTheyWereAddedIn)
{
    using Point = std::pair<double, double>;
    struct Case {
        TChartListOrder x, y;
        std::vector<Point> expected;
    };
    // One series, its orders changed case after case.
    const Case cases[] = {
        {loAscending, loNone, {{1, 30}, {1, 10}, {3, 10}, {5, 20}}},
        {loDescending, loNone, {{5, 20}, {3, 10}, {1, 30}, {1, 10}}},
        {loAscending, loAscending, {{1, 10}, {1, 30}, {3, 10}, {5, 20}}},
        {loNone, loAscending, {{3, 10}, {1, 10}, {5, 20}, {1, 30}}},
        {loNone, loDescending, {{1, 30}, {5, 20}, {3, 10}, {1, 10}}},
        {loNone, loNone, {{5, 20}, {1, 30}, {3, 10}, {1, 10}}},
    };
    // The x order is none before adding, so the points are stored as added: (5,20), (1,30),
    // (3,10), (1,10). Each case then changes the orders of this same series. Ties keep the order
    // in which the points were added; for example, ascending x gives (1,30) before (1,10).
    TBubbleSeries s;
    s.XValues.Order = loNone;
    for (const Point& p : std::vector<Point>{{5, 20}, {1, 30}, {3, 10}, {1, 10}})
        s.AddBubble(p.first, p.second, p.first * 100 + p.second, QString::number(p.second));
    for (const Case& k : cases) {
        s.XValues.Order = k.x;
        s.YValues.Order = k.y;
        std::vector<Point> points;
        for (int i = 0; i < s.Count(); ++i) {
            points.emplace_back(s.XValues[i], s.YValues[i]);
            EXPECT_EQ(s.RadiusValues[i], s.XValues[i] * 100 + s.YValues[i]) << "radii follow their points";
            EXPECT_EQ(s.Label(i), QString::number(s.YValues[i])) << "labels follow their points";
        }
        // EnumNames gives the order names so that a failure shows which pair of orders went wrong.
        EXPECT_EQ(points, k.expected) << EnumNames<TChartListOrder>()[k.x].toStdString() << " / "
                                      << EnumNames<TChartListOrder>()[k.y].toStdString();
    }
    // A point added later takes its place in the order.
    s.XValues.Order = loDescending;
    // The last case restored the added order 5, 1, 3, 1, and descending x gives 5, 3, 1, 1.
    // AddBubble returns the new point's index, and x = 2 falls after 5 and 3, at index 2.
    EXPECT_EQ(s.AddBubble(2, 0, 200), 2);
}

TEST(ChartModelTest, APointWithTheAutomaticColourTakesItsSeriesColour)
{
    TBarSeries s;
    s.SeriesColor = QColor(Qt::green);
    s.AddXY(1, 1);
    // Point 1 has an explicit blue; point 0 has none, so it takes the series colour.
    s.AddXY(2, 1, QString(), QColor(Qt::blue));
    EXPECT_EQ(s.ValueColor(0), QColor(Qt::green));
    EXPECT_EQ(s.ValueColor(1), QColor(Qt::blue));
    // With a colour for each point, point 0 no longer shows the series colour.
    s.ColorEachPoint = true;
    EXPECT_NE(s.ValueColor(0), QColor(Qt::green));
}

TEST(ChartModelTest, KindsReportTheirClassNames)
{
    const std::vector<std::pair<std::shared_ptr<TChartSeries>, QString>> kinds = {
        {std::make_shared<TLineSeries>(), "TLineSeries"},   {std::make_shared<TPointSeries>(), "TPointSeries"},
        {std::make_shared<TBarSeries>(), "TBarSeries"},     {std::make_shared<TBubbleSeries>(), "TBubbleSeries"},
        {std::make_shared<TArrowSeries>(), "TArrowSeries"},
    };
    for (const auto& [series, name] : kinds)
        EXPECT_EQ(series->ClassName(), name);
    // kinds[3] is the bubble series and kinds[4] the arrow series.
    EXPECT_NE(dynamic_cast<TPointSeries*>(kinds[3].first.get()), nullptr) << "a bubble series is a point series";
    EXPECT_NE(dynamic_cast<TPointSeries*>(kinds[4].first.get()), nullptr) << "an arrow series is a point series";
}

TEST(ChartModelTest, EnumerationNamesStandAtTheirOrdinals)
{
    // Sizes and single names are checked at the ordinals given by the enumerators, so a name list
    // that falls out of step with its enumeration fails here.
    EXPECT_EQ(EnumNames<TSeriesPointerStyle>().size(), 13);
    EXPECT_EQ(EnumNames<TSeriesPointerStyle>()[psHexagon], "Hexagon");
    EXPECT_EQ(EnumNames<TPenStyle>().size(), 9);
    EXPECT_EQ(EnumNames<TPenStyle>()[psDashDot], "DashDot");
    EXPECT_EQ(EnumNames<TBarStyle>().size(), 13);
    EXPECT_EQ(EnumNames<TBarStyle>()[bsInvCone], "InvCone");
    EXPECT_EQ(EnumNames<TLegendTextStyle>()[ltsXAndPercent], "XAndPercent");
    EXPECT_EQ(EnumNames<TGradientDirection>()[gdDiagonalDown], "DiagonalDown");
    EXPECT_EQ(EnumNames<TPixelFormat>()[pf32bit], "32bit");
    EXPECT_EQ(EnumNames<TBevelCut>()[bvSpace], "Space");
    // The lists of the other enumerations, with their sizes.
    struct Case {
        const QStringList& names;
        int size;
        int ordinal;
        const char* name;
    };
    const Case cases[] = {
        {EnumNames<TAxisLabelStyle>(), 5, talText, "Text"},
        {EnumNames<TTeeUnits>(), 2, muPixels, "Pixels"},
        {EnumNames<TAlignment>(), 3, taCenter, "Center"},
        {EnumNames<TLegendStyle>(), 5, lsSeriesGroups, "SeriesGroups"},
        {EnumNames<TLegendSymbolSize>(), 2, lcsPixels, "Pixels"},
        {EnumNames<TLegendSymbolPosition>(), 2, spRight, "Right"},
        {EnumNames<TLegendAlignment>(), 4, laBottom, "Bottom"},
        {EnumNames<TChartListOrder>(), 3, loNone, "None"},
        {EnumNames<TTeeZoomDirection>(), 3, tzdBoth, "Both"},
        {EnumNames<TPanningMode>(), 4, pmBoth, "Both"},
        {EnumNames<TMouseButton>(), 3, mbMiddle, "Middle"},
        {EnumNames<TTeeBackImageMode>(), 4, pbmCustom, "Custom"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.names.size(), k.size) << k.name;
        // QList::value returns an empty string for an ordinal out of range, so a wrong ordinal
        // fails the comparison instead of reading past the list.
        EXPECT_EQ(k.names.value(k.ordinal), k.name);
    }
}

TEST(ChartModelTest, TitleTextSplitsIntoLines)
{
    TChart c;
    c.Title.SetText("Frequency\nof diameters");
    EXPECT_EQ(c.Title.Text(), (QStringList{"Frequency", "of diameters"}));
    // An empty text gives an empty list, not a list holding one empty line.
    c.Title.SetText("");
    EXPECT_TRUE(c.Title.Text->isEmpty());
}
