// The axis drawn into an image: its line, ticks and grid and where they stand.
#include "PictureProbe.h"
#include "chart/BarSeries.h"
#include "chart/Chart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace chart;

namespace {

// Red is given only to the ticks, so any red pixel near the axis is a tick.
const QColor kTick(255, 0, 0);

// Whether a tick of the left axis is drawn at the height of value.
bool LeftTickAt(const QImage& img, const TChart& c, double value, const QColor& colour = kTick)
{
    // The scan covers 12 pixels left of the axis line and one row above and below y, to absorb
    // rounding of the tick's position.
    const int y = c.LeftAxis.CalcYPosValue(value);
    for (int x = c.LeftAxis.PosAxis - 12; x < c.LeftAxis.PosAxis; ++x)
        for (int dy = -1; dy <= 1; ++dy)
            if (img.pixelColor(x, y + dy) == colour)
                return true;
    return false;
}

// Hides the legend, adds one bar of height 4 at x = 1, and draws onto a white 400x300 image.
QImage DrawBars(TChart& c)
{
    c.Legend.Visible = false;
    auto* bar = new TBarSeries;
    bar->AddXY(1, 4);
    c.AddSeries(bar);
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    c.Draw(p, img.rect());
    return img;
}

}  // namespace

TEST(AxisPicture, TicksAtLabelsOnlyLeaveTheBareAxisEndsWithoutTicks)
{
    struct Case {
        bool labelsOnAxis;
        bool tickOnLabelsOnly;
        bool tickAtEnd;
    };
    // Table: with labels on the axis, 10 is labelled and gets a tick. Without them and with ticks
    // only at labels, 10 has no tick. With neither setting, 10 still gets a tick.
    for (const Case& k : {Case{true, true, true}, Case{false, true, false}, Case{false, false, true}}) {
        TChart c;
        c.Legend.Visible = false;
        c.LeftAxis.Grid.Visible = false;
        c.LeftAxis.MinorTicks.Visible = false;
        c.LeftAxis.Ticks.Color = kTick;
        c.LeftAxis.TickLength = 8;
        c.LeftAxis.LabelsOnAxis = k.labelsOnAxis;
        c.LeftAxis.TickOnLabelsOnly = k.tickOnLabelsOnly;
        c.LeftAxis.SetMinMax(0, 10);
        auto* bar = new TBarSeries;
        bar->AddXY(1, 4);
        c.AddSeries(bar);
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            c.Draw(p, img.rect());
        }
        const std::string name = std::to_string(k.labelsOnAxis) + std::to_string(k.tickOnLabelsOnly);
        // 6 is a labelled value, so it has a tick in every case.
        EXPECT_TRUE(LeftTickAt(img, c, 6)) << name;
        EXPECT_EQ(LeftTickAt(img, c, 10), k.tickAtEnd) << name;
    }
}

TEST(AxisPicture, MinorTicksOfALogarithmicAxisDivideTheValuesBetweenPowers)
{
    const QColor kMinor(0, 0, 255);
    TChart c;
    c.LeftAxis.Logarithmic = true;
    c.LeftAxis.SetMinMax(1, 1000);
    c.LeftAxis.Ticks.Visible = false;
    c.LeftAxis.MinorTicks.Color = kMinor;
    // Eight minor ticks split each decade at 2..9 times its power, so 2, 5, 9, 30 and 700 have
    // minor ticks but 1.5 does not.
    c.LeftAxis.MinorTickCount = 8;
    c.LeftAxis.MinorTickLength = 6;
    const QImage img = DrawBars(c);
    for (double v : {2.0, 5.0, 9.0, 30.0, 700.0})
        EXPECT_TRUE(LeftTickAt(img, c, v, kMinor)) << v;
    EXPECT_FALSE(LeftTickAt(img, c, 1.5, kMinor));
}

TEST(AxisPicture, TheAxisLineAndGridTakeTheirPensAndVanishWithTheAxis)
{
    const QColor kLine(0, 160, 0);
    const QColor kGrid(255, 0, 255);
    struct Case {
        const char* name;
        bool axisVisible, gridVisible;
        int lineWidth;
    };
    for (const Case& k : {Case{"shown", true, true, 3}, Case{"thin line, no grid", true, false, 1},
                          Case{"axis hidden", false, true, 3}}) {
        TChart c;
        c.LeftAxis.Axis.Color = kLine;
        c.LeftAxis.Axis.Width = k.lineWidth;
        c.LeftAxis.Visible = k.axisVisible;
        c.LeftAxis.SetMinMax(0, 10);
        c.LeftAxis.Grid.Color = kGrid;
        c.LeftAxis.Grid.Style = psSolid;
        c.LeftAxis.Grid.Visible = k.gridVisible;
        const QImage img = DrawBars(c);
        const int y = c.LeftAxis.CalcYPosValue(6);
        int line = 0;
        for (int x = c.ChartRect.left() - 6; x <= c.ChartRect.left() + 6; ++x)
            line += img.pixelColor(x, y + 3) == kLine;
        EXPECT_EQ(line, k.axisVisible ? k.lineWidth : 0) << k.name;
        int grid = 0;
        for (int x = c.ChartRect.left() + 5; x < c.ChartRect.right(); ++x)
            grid += img.pixelColor(x, y) == kGrid;
        // More than a quarter of the plot's width in magenta means a grid line was drawn; a hidden
        // axis takes its grid with it even when the grid is visible.
        EXPECT_EQ(grid > c.ChartRect.width() / 4, k.axisVisible && k.gridVisible) << k.name;
    }
}

TEST(AxisPicture, TheLabelStyleChoosesWhereTheBottomAxisPutsLabelsAndGridLines)
{
    const QColor kGrid(255, 0, 255);
    struct Case {
        TAxisLabelStyle style;
        bool withTexts;
        std::vector<double> lines;  // x of the grid lines
    };
    // Table: talMark puts a grid line at every bar; talText puts them only at bars that have a
    // text (indexes 1 and 3, at 2.5 and 4.5); talText with no texts draws none; talAuto with texts
    // acts as talText.
    const std::vector<Case> cases = {
        {talMark, false, {1.5, 2.5, 3.5, 4.5}},  // each bar's mark
        {talText, true, {2.5, 4.5}},             // the points that have a text
        {talText, false, {}},                    // no texts, no labels
        {talAuto, true, {2.5, 4.5}},
    };
    for (const Case& k : cases) {
        TChart c;
        c.Legend.Visible = false;
        c.LeftAxis.Grid.Visible = false;
        c.BottomAxis.Grid.Color = kGrid;
        c.BottomAxis.Grid.Style = psSolid;
        c.BottomAxis.LabelStyle = k.style;
        auto* bar = new TBarSeries;
        bar->BarPen.Visible = false;
        bar->SeriesColor = QColor(0, 0, 200);
        const double mids[] = {1.5, 2.5, 3.5, 4.5};
        for (int i = 0; i < 4; ++i)
            bar->AddXY(mids[i], 1, k.withTexts && i % 2 == 1 ? QStringLiteral("class") : QString());
        c.AddSeries(bar);
        c.LeftAxis.SetMinMax(0, 4);
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            c.Draw(p, img.rect());
        }
        // Grid lines show above the low bars, near the top of the plot.
        std::vector<int> found;
        const int y = c.ChartRect.top() + 3;
        for (int x = c.ChartRect.left() + 1; x < c.ChartRect.right(); ++x)
            if (img.pixelColor(x, y) == kGrid && (found.empty() || found.back() != x - 1))
                found.push_back(x);
        // The enum's name labels the failure messages.
        const std::string name = EnumNames<TAxisLabelStyle>()[k.style].toStdString() + (k.withTexts ? " texts" : "");
        ASSERT_EQ(found.size(), k.lines.size()) << name;
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], c.BottomAxis.CalcPosValue(k.lines[i]), 1.0) << name;
    }
}

TEST(AxisPicture, MarkLabelsOfManyClassesThinOutInsteadOfPilingUp)
{
    TChart c;
    c.Legend.Visible = false;
    c.BottomAxis.LabelStyle = talMark;
    c.BottomAxis.LabelsFont.Color = QColor(255, 0, 0);
    auto* bar = new TBarSeries;
    // 5000 classes at half-integer x, with heights from 100 to 999.
    for (int i = 0; i < 5000; ++i)
        bar->AddXY(i + 0.5, 100 + i % 900);
    c.AddSeries(bar);
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        c.Draw(p, img.rect());
    }
    // Along a row through the labels, labels that stand apart leave gaps in
    // the red text; labels piled one on another make a single red block.
    int best = 0;
    // Each row below the plot is scanned, and the row with the most gaps is kept.
    for (int y = c.ChartRect.bottom() + 1; y < img.height(); ++y) {
        int gaps = 0;
        bool inText = false;
        for (int x = 0; x < img.width(); ++x) {
            // The red test has thresholds rather than an exact colour, so antialiased edges of the
            // text still count.
            const bool red = img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 120;
            // A gap is counted at each step from red to not red.
            if (inText && !red)
                ++gaps;
            inText = red;
        }
        best = std::max(best, gaps);
    }
    // More than 10 gaps means the labels stand apart, and fewer than 150 means they were thinned
    // out rather than drawn one per class.
    EXPECT_GT(best, 10) << "labels stand apart: " << best << " gaps";
    EXPECT_LT(best, 150) << "a few dozen labels, not one per class: " << best << " gaps";
}

TEST(AxisPicture, TicksTakeTheirLengthsAndPens)
{
    const QColor kInner(0, 0, 255);
    struct Case {
        const char* name;
        bool ticks;
        int tickLength;
        bool inner;
        int innerLength;
    };
    // Table: in "no ticks" inner ticks are still on, so only the outer count drops to zero.
    for (const Case& k : {Case{"usual", true, 4, false, 0}, Case{"long, with inner ticks", true, 12, true, 10},
                          Case{"no ticks", false, 4, true, 3}}) {
        TChart c;
        picture::PlainBars(c, QColor(200, 200, 200));
        c.LeftAxis.SetMinMax(0, 10);
        c.LeftAxis.Increment = 2;
        c.LeftAxis.MinorTicks.Visible = false;
        c.LeftAxis.Ticks.Color = kTick;
        c.LeftAxis.Ticks.Visible = k.ticks;
        c.LeftAxis.TickLength = k.tickLength;
        c.LeftAxis.TicksInner.Color = kInner;
        c.LeftAxis.TicksInner.Visible = k.inner;
        c.LeftAxis.TickInnerLength = k.innerLength;
        const QImage img = picture::Draw(c);
        // At 6, above the bars.
        const int y = c.LeftAxis.CalcYPosValue(6);
        const int x = c.LeftAxis.PosAxis;
        // Outer ticks lie left of the axis line and inner ticks lie right of it; each row count
        // must equal the set length, or zero when that kind of tick is hidden.
        EXPECT_EQ(picture::RowCount(img, kTick, y, x - 30, x), k.ticks ? k.tickLength : 0) << k.name;
        EXPECT_EQ(picture::RowCount(img, kInner, y, x, x + 30), k.inner ? k.innerLength : 0) << k.name;
    }
}

TEST(AxisPicture, MinorTicksCountAndLengthBetweenTheTicks)
{
    const QColor kMinor(0, 160, 0);
    for (int count : {1, 4}) {
        TChart c;
        picture::PlainBars(c, QColor(200, 200, 200));
        c.LeftAxis.SetMinMax(0, 10);
        c.LeftAxis.Increment = 2;
        c.LeftAxis.Ticks.Color = kTick;
        c.LeftAxis.MinorTicks.Color = kMinor;
        c.LeftAxis.MinorTickCount = count;
        c.LeftAxis.MinorTickLength = 7;
        const QImage img = picture::Draw(c);
        const int x = c.LeftAxis.PosAxis;
        const int from = c.LeftAxis.CalcYPosValue(6);
        const int to = c.LeftAxis.CalcYPosValue(4);
        // The region lies strictly between the ticks at 6 and 4 and 10 pixels left of the axis, so
        // it holds only the minor ticks of that one step.
        const std::vector<double> minor = picture::Bands(img, kMinor, QRect(x - 10, from + 1, 10, to - from - 1), false, 0);
        EXPECT_EQ(minor.size(), static_cast<size_t>(count));
        // The length is measured on the row of the first minor tick found.
        EXPECT_EQ(picture::RowCount(img, kMinor, static_cast<int>(minor[0]), x - 20, x), 7);
    }
}

TEST(AxisPicture, GridLinesStandAtTheLabelsEveryNthOrBetweenThem)
{
    const QColor kGrid(255, 0, 255);
    struct Case {
        const char* name;
        bool centered;
        int every;
        std::vector<double> lines;
    };
    // Table: with increment 2 the labels stand at 0..10; the line at 0 lies on the left axis,
    // which the row skips. Every second label gives 4 and 8, and centered lines fall halfway
    // between labels, at 1..9.
    const std::vector<Case> cases = {
        {"every label", false, 1, {2, 4, 6, 8, 10}},
        {"every second", false, 2, {4, 8}},
        {"centered", true, 1, {1, 3, 5, 7, 9}},
    };
    for (const Case& k : cases) {
        TChart c;
        picture::PlainBars(c, QColor(200, 200, 200));
        c.LeftAxis.SetMinMax(0, 10);
        c.BottomAxis.SetMinMax(0, 10);
        c.BottomAxis.Increment = 2;
        c.BottomAxis.Grid.Visible = true;
        c.BottomAxis.Grid.Color = kGrid;
        c.BottomAxis.Grid.Style = psSolid;
        c.BottomAxis.Grid.Centered = k.centered;
        c.BottomAxis.Grid.DrawEvery = k.every;
        const QImage img = picture::Draw(c);
        // A row above the bars, right of the left axis.
        const QRect row(c.ChartRect.left() + 2, c.ChartRect.top() + 3, c.ChartRect.width(), 1);
        const std::vector<double> found = picture::Bands(img, kGrid, row, true, 0);
        ASSERT_EQ(found.size(), k.lines.size()) << k.name;
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], c.BottomAxis.CalcPosValue(k.lines[i]), 1.0) << k.name;
    }
}

TEST(AxisPicture, TheAxisStandsAtItsPositionBetweenItsStartAndEnd)
{
    const QColor kLine(0, 160, 0);
    struct Case {
        const char* name;
        double position;
        TTeeUnits units;
        double start, end;
    };
    for (const Case& k : {Case{"usual", 0, muPercent, 0, 100}, Case{"half-way", 50, muPercent, 0, 100},
                          Case{"30 pixels in", 30, muPixels, 0, 100}, Case{"the middle half", 0, muPercent, 25, 75}}) {
        TChart c;
        picture::PlainBars(c, QColor(200, 200, 200));
        // Nothing covers the left axis' line.
        c.SeriesList()[0]->Active = false;
        c.BottomAxis.Axis.Visible = false;
        c.LeftAxis.Axis.Color = kLine;
        c.LeftAxis.Axis.Width = 1;
        c.LeftAxis.PositionPercent = k.position;
        c.LeftAxis.PositionUnits = k.units;
        c.LeftAxis.StartPosition = k.start;
        c.LeftAxis.EndPosition = k.end;
        const QImage img = picture::Draw(c);
        const QRect line = picture::Find(img, kLine, img.rect(), 0);
        const QRect& plot = c.ChartRect;
        // Pixel units are taken as they are, while percent is of the plot's width, rounded; for
        // example, 50 percent of a 300-pixel plot gives 150.
        const int offset = k.units == muPixels ? static_cast<int>(k.position)
                                               : static_cast<int>(k.position * plot.width() / 100 + 0.5);
        EXPECT_EQ(line.left(), plot.left() + offset) << k.name;
        EXPECT_EQ(line.width(), 1) << k.name;
        const int length = plot.bottom() - plot.top();
        // Start and end are percentages of the plot's height measured from its top, so 25..75
        // spans the middle half.
        EXPECT_NEAR(line.top(), plot.top() + k.start * length / 100, 1) << k.name;
        EXPECT_NEAR(line.bottom(), plot.top() + k.end * length / 100, 1) << k.name;
    }
}

TEST(AxisPicture, MinorTicksGoOnBetweenTheEndLabelsAndTheAxisEnds)
{
    const QColor kMinor(0, 160, 0);
    TChart c;
    picture::PlainBars(c, QColor(200, 200, 200));
    // Labels 0, 2, ... 10; minor ticks every 0.4, so -0.4 and 10.4 lie on the axis.
    c.LeftAxis.SetMinMax(-0.5, 10.5);
    c.LeftAxis.Increment = 2;
    c.LeftAxis.MinorTicks.Color = kMinor;
    c.LeftAxis.MinorTickCount = 4;
    c.LeftAxis.MinorTickLength = 7;
    const QImage img = picture::Draw(c);
    const int x = c.LeftAxis.PosAxis;
    const int top = c.LeftAxis.CalcYPosValue(10);
    const int bottom = c.LeftAxis.CalcYPosValue(0);
    const auto minorBetween = [&](int y0, int y1) {
        return picture::Bands(img, kMinor, QRect(x - 10, y0, 10, y1 - y0 + 1), false, 0);
    };
    // Exactly one minor tick lies above the label at 10 (at 10.4) and one below the label at 0 (at
    // -0.4); the next steps, 10.8 and -0.8, lie beyond the axis ends.
    const std::vector<double> above = minorBetween(c.ChartRect.top(), top - 1);
    const std::vector<double> below = minorBetween(bottom + 1, c.ChartRect.bottom());
    ASSERT_EQ(above.size(), 1u);
    EXPECT_NEAR(above[0], c.LeftAxis.CalcYPosValue(10.4), 1);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_NEAR(below[0], c.LeftAxis.CalcYPosValue(-0.4), 1);
}

TEST(AxisPicture, TicksAtLabelsOnlyLeaveOutTheTicksOfLabelsLeftOutForRoom)
{
    const QColor kText(0, 0, 255);
    for (bool atLabelsOnly : {true, false}) {
        TChart c;
        picture::PlainBars(c, QColor(200, 200, 200));
        auto* bar = static_cast<TBarSeries*>(c.SeriesList()[0]);
        // PlainBars' own data is cleared so the ten labelled classes below are the only bars.
        bar->Clear();
        // Ten classes whose long texts cannot all stand side by side.
        for (int i = 0; i < 10; ++i)
            bar->AddXY(i + 0.5, 1, QStringLiteral("Classnumber%1").arg(i));
        c.BottomAxis.LabelStyle = talText;
        c.BottomAxis.LabelsFont.Color = kText;
        c.BottomAxis.Ticks.Color = kTick;
        c.BottomAxis.MinorTicks.Visible = false;
        c.BottomAxis.TickOnLabelsOnly = atLabelsOnly;
        const QImage img = picture::Draw(c);
        const int y = c.BottomAxis.PosAxis;
        // The tick row lies 3 pixels below the axis line and the label rows start 8 pixels below
        // it, so ticks and text are counted apart.
        const QRect tickRow(0, y + 3, img.width(), 1);
        const QRect labelRows(0, y + 8, img.width(), 20);
        const size_t ticks = picture::Bands(img, kTick, tickRow, true, 0).size();
        const size_t labels = picture::Bands(img, kText, labelRows, true).size();
        EXPECT_LT(labels, 10u);
        EXPECT_GE(labels, 2u);
        // With ticks only at labels, the ticks match the labels actually drawn; otherwise each of
        // the ten classes gets a tick.
        EXPECT_EQ(ticks, atLabelsOnly ? labels : 10u) << "at labels only: " << atLabelsOnly;
    }
}
