/*
 * Tests TDrawCanvas's colour legend against a white 500 by 200 picture of a chart.
 * ChartMargineRight builds the label texts from the scale and reserves a right margin for them.
 * DrawColorLegend paints the bar, its division lines and the labels from those texts, and
 * ColorLegendGeometry reports where they went. The fixture calls these three in that order. Each
 * test then checks the label strings, the margin, the geometry or single pixels against colours
 * and positions worked out from the scale.
 */
#include "graph/DrawCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "chart/Chart.h"
#include "runtime/NumberText.h"

namespace {

// Packs red into the low byte, green into the next and blue above it. For example, Rgb(255, 0, 0)
// is 255 and Rgb(0, 0, 255) is 255 << 16.
constexpr TColor Rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }

// A 500 pixels wide chart whose plot area runs from y = 30 down to y = 30 +
// barHeight, and a white picture of it to paint the legend on.
class DrawCanvasTest : public ::testing::Test {
protected:
    DrawCanvasTest() { LayOut(100); }

    void LayOut(int barHeight)
    {
        chart.Width = 500;
        chart.Height = 200;
        chart.ChartRect = QRect(QPoint(40, 30), QPoint(400, 30 + barHeight));
    }

    void Scale(double from, double to, int divisions)
    {
        canvas.OdBroja = from;
        canvas.DoBroja = to;
        canvas.PodijeliNa = divisions;
    }

    // Paints the legend the way the graph window does: margin, then legend.
    TColorLegendGeometry Paint()
    {
        QPainter painter(&image);
        canvas.ChartMargineRight(chart, painter);
        canvas.DrawColorLegend(chart, painter);
        // A legend that reports no geometry leaves every field of the returned value at its
        // default, so later pixel checks look at coordinates near zero.
        const std::optional<TColorLegendGeometry> g = canvas.ColorLegendGeometry(chart, painter.fontMetrics());
        return g ? *g : TColorLegendGeometry{};
    }

    int Width(const std::string& text) const
    {
        return QFontMetrics(QFont(), &image).horizontalAdvance(QString::fromStdString(text));
    }

    QColor At(int x, int y) const { return image.pixelColor(x, y); }

    // True when not one pixel differs from white, meaning nothing at all was painted.
    bool Blank() const
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(x, y) != QColor(Qt::white))
                    return false;
        return true;
    }

    // True when any pixel inside the box, edges included, is not white. The expectation flags a
    // box that reaches outside the picture.
    bool InkIn(const QRect& box) const
    {
        EXPECT_TRUE(image.rect().contains(box));
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (At(x, y) != QColor(Qt::white))
                    return true;
        return false;
    }

    chart::TChart chart;
    TDrawCanvas canvas;
    // Has the same size as chart.Width and chart.Height, so chart coordinates are pixel
    // coordinates. The white fill makes every non-white pixel ink.
    QImage image = [] {
        QImage i(500, 200, QImage::Format_RGB32);
        i.fill(Qt::white);
        return i;
    }();
};

struct LabelCase {
    const char* name;
    char separator;
    double from, to;
    int divisions;
    std::vector<std::string> labels;
};

// Makes gtest print only the case name, not the label vector.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class DrawCanvasLabelTest : public DrawCanvasTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(DrawCanvasLabelTest, MarginBuildsTheLabels)
{
    const LabelCase& c = GetParam();
    // The decimal separator is global state. It is restored before the expectation so that a
    // failing case cannot leave a comma behind for later tests.
    const char saved = rt::DecimalSeparator();
    rt::SetDecimalSeparator(c.separator);
    Scale(c.from, c.to, c.divisions);
    QPainter painter(&image);
    canvas.ChartMargineRight(chart, painter);
    rt::SetDecimalSeparator(saved);
    EXPECT_EQ(canvas.Text, c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, DrawCanvasLabelTest,
    ::testing::Values(LabelCase{"quarters", '.', 0, 1, 4, {"0", "0.25", "0.5", "0.75", "1"}},
                      LabelCase{"quarters_comma", ',', 0, 1, 4, {"0", "0,25", "0,5", "0,75", "1"}},
                      LabelCase{"falling", '.', 10, 0, 2, {"10", "5", "0"}},
                      LabelCase{"three_digits", '.', 0, 1, 3, {"0", "0.333", "0.667", "1"}},
                      LabelCase{"four_digits_go_scientific", '.', 0, 1000, 2, {"0", "500", "1E03"}},
                      LabelCase{"one_division", '.', -2.5, 2.5, 1, {"-2.5", "2.5"}},
                      LabelCase{"plain_down_to_1E_5", '.', 0.00001, 0.00003, 2, {"0.00001", "0.00002", "0.00003"}},
                      LabelCase{"below_1E_5_scientific", '.', 0, 0.00001, 2, {"0", "5E-06", "0.00001"}}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

// The labels 0, 0.25, 0.5, 0.75 and 1 make "0.25" the longest. The margin must equal its width
// plus 70, and it replaces the percent margin with a pixel margin.
TEST_F(DrawCanvasTest, MarginReservesTheLongestLabelPlus70Pixels)
{
    chart.MarginUnits = chart::muPercent;
    chart.MarginRight = 15;
    Scale(0, 1, 4);
    QPainter painter(&image);
    const int margin = canvas.ChartMargineRight(chart, painter);
    painter.end();
    EXPECT_EQ(margin, Width("0.25") + 70);
    EXPECT_EQ(chart.MarginRight(), margin);
    EXPECT_EQ(chart.MarginUnits(), chart::muPixels);
}

// The scale -1 to 10 in one division gives exactly the two labels "-1" and "10".
TEST_F(DrawCanvasTest, LongestLabelIsTheFirstWithTheMostCharacters)
{
    // "-1" and "10" have two characters each; the narrower first one counts.
    ASSERT_LT(Width("-1"), Width("10"));
    Scale(-1, 10, 1);
    QPainter painter(&image);
    EXPECT_EQ(canvas.ChartMargineRight(chart, painter), Width("-1") + 70);
}

// Division counts of zero and below must clear old labels, reserve no margin, keep the chart's
// margin settings and leave the picture untouched.
TEST_F(DrawCanvasTest, NoDivisionsNoScale)
{
    chart.MarginUnits = chart::muPercent;
    chart.MarginRight = 15;
    canvas.Text = {"old", "labels"};
    for (int divisions : {0, -2}) {
        Scale(0, 1, divisions);
        QPainter painter(&image);
        EXPECT_EQ(canvas.ChartMargineRight(chart, painter), 0);
        canvas.DrawColorLegend(chart, painter);
        EXPECT_TRUE(canvas.Text.empty());
        EXPECT_EQ(chart.MarginRight(), 15);
        EXPECT_EQ(chart.MarginUnits(), chart::muPercent);
    }
    EXPECT_TRUE(Blank());
}

// Labels 0, 1, 2 and 3 are all one character, so "0" is the first longest one. The bar sits that
// width plus ColorBarGap and ColorBarWidth left of the right edge, and it spans the plot area from
// 30 to 130.
TEST_F(DrawCanvasTest, GeometryOfTheBarAndItsDivisions)
{
    Scale(0, 3, 3);
    const TColorLegendGeometry g = Paint();
    const int w = Width("0");
    EXPECT_EQ(g.X0, 500 - w - ColorBarWidth - ColorBarGap);
    EXPECT_EQ(g.X1, 500 - w - ColorBarGap);
    EXPECT_EQ(g.Y0, 30);
    EXPECT_EQ(g.Y1, 130);
    // A 100 pixels high bar in three divisions: lines 33 apart, the last at Y0 + 99.
    EXPECT_EQ(g.Step, 33);
    // LineY(i) is Y0 + i * Step, so 30 + 3 * 33 = 129.
    EXPECT_EQ(g.LineY(3), 129);
    EXPECT_EQ(g.LabelX, g.X1 + 4);
}

TEST_F(DrawCanvasTest, SolidFieldsShowTheColourListFromItsLastEntry)
{
    // The bar becomes 101 rows high. Three fields of 33 rows cover rows 30 to 128, and the frame's
    // bottom line is row 130, so row 129 stays white.
    LayOut(101);  // one pixel row more than three divisions fill
    Scale(0, 3, 3);
    canvas.TypeColorRect = clField;
    canvas.StartColor = Rgb(0, 0, 0);
    canvas.MidColor = clNone;
    canvas.EndColor = Rgb(255, 0, 0);
    const TColorLegendGeometry g = Paint();
    // Samples the middle column 16 rows below each division line, inside the field that line
    // starts. Fields are listed from the top, which shows EndColor.
    const int x = (g.X0 + g.X1) / 2;
    EXPECT_EQ(At(x, g.LineY(0) + 16), QColor(255, 0, 0));
    EXPECT_EQ(At(x, g.LineY(1) + 16), QColor(85, 0, 0));
    EXPECT_EQ(At(x, g.LineY(2) + 16), QColor(0, 0, 0));
    // Black lines across the bar at the inner divisions, and the frame.
    EXPECT_EQ(At(x, g.LineY(1)), QColor(Qt::black));
    EXPECT_EQ(At(g.X0, g.Y0 + 5), QColor(Qt::black));
    EXPECT_EQ(At(g.X1 - 1, g.Y0 + 5), QColor(Qt::black));
    EXPECT_EQ(At(x, g.Y1 - 1), QColor(Qt::black));
    EXPECT_EQ(At(g.X1, g.Y0 + 5), QColor(Qt::white));
    // The strip below the last field stays unpainted inside the frame.
    EXPECT_EQ(At(x, g.Y0 + 99), QColor(Qt::white));
}

// With a middle colour and three fields, the top field is EndColor, the middle one MidColor and
// the bottom one StartColor.
TEST_F(DrawCanvasTest, SolidFieldsWithAMiddleColour)
{
    Scale(0, 3, 3);
    canvas.TypeColorRect = clField;
    canvas.StartColor = Rgb(0, 0, 255);
    canvas.MidColor = Rgb(0, 255, 0);
    canvas.EndColor = Rgb(255, 0, 0);
    const TColorLegendGeometry g = Paint();
    const int x = (g.X0 + g.X1) / 2;
    EXPECT_EQ(At(x, g.LineY(0) + 16), QColor(255, 0, 0));
    EXPECT_EQ(At(x, g.LineY(1) + 16), QColor(0, 255, 0));
    EXPECT_EQ(At(x, g.LineY(2) + 16), QColor(0, 0, 255));
}

// One division leaves no room for a middle field, so the legend paints nothing at all.
TEST_F(DrawCanvasTest, SolidFieldsRefuseOneDivisionWithAMiddleColour)
{
    Scale(0, 1, 1);
    canvas.TypeColorRect = clField;
    canvas.MidColor = Rgb(0, 255, 0);
    Paint();
    EXPECT_TRUE(Blank());
}

// Sum of the absolute channel differences, used as a tolerance for gradient pixels.
int Distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

TEST_F(DrawCanvasTest, GradientRunsFromEndColourAtTheTopToStartColour)
{
    // The bar runs from y = 30 to y = 170, which leaves room below it.
    LayOut(200 - 60);
    Scale(0, 4, 4);
    canvas.TypeColorRect = clGradient;
    canvas.StartColor = Rgb(0, 0, 255);
    canvas.MidColor = Rgb(0, 255, 0);
    canvas.EndColor = Rgb(255, 0, 0);
    const TColorLegendGeometry g = Paint();
    const int x = (g.X0 + g.X1) / 2;
    EXPECT_LT(Distance(At(x, g.Y0 + 1), QColor(255, 0, 0)), 20);
    EXPECT_LT(Distance(At(x, (g.Y0 + g.Y1) / 2), QColor(0, 255, 0)), 20);
    EXPECT_LT(Distance(At(x, g.Y1 - 2), QColor(0, 0, 255)), 20);
    // Short ticks into the bar at the inner divisions only.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(At(g.X0 + 3, g.LineY(i)), QColor(Qt::black)) << i;
        EXPECT_EQ(At(g.X1 - 4, g.LineY(i)), QColor(Qt::black)) << i;
        EXPECT_NE(At(g.X0 + 4, g.LineY(i)), QColor(Qt::black)) << i;
        EXPECT_NE(At(x, g.LineY(i)), QColor(Qt::black)) << i;
    }
}

TEST_F(DrawCanvasTest, GradientWithOneDivisionHasNoTicks)
{
    Scale(0, 1, 1);
    // Equal start and end colours with no middle colour make the inside of the bar one flat grey,
    // so any tick or line would show up as a different pixel.
    canvas.StartColor = canvas.EndColor = Rgb(200, 200, 200);
    canvas.MidColor = clNone;
    const TColorLegendGeometry g = Paint();
    for (int y = g.Y0 + 1; y < g.Y1 - 1; ++y)
        for (int x = g.X0 + 1; x < g.X1 - 1; ++x)
            ASSERT_EQ(At(x, y), QColor(200, 200, 200)) << x << "," << y;
}

// Each label lies within 3 rows of its line. The rows between two lines, leaving 9 rows next to
// each line, hold no text. The units text "mm" appears from 10 rows below the bar.
TEST_F(DrawCanvasTest, LabelsBesideTheirLinesAndTheUnitsBelow)
{
    Scale(0, 1, 4);
    canvas.TextJedinice = "mm";
    const TColorLegendGeometry g = Paint();
    for (int i = 0; i <= 4; ++i)
        EXPECT_TRUE(InkIn(QRect(g.LabelX, g.LineY(i) - 3, 30, 7))) << i;
    // Between two lines there is no text.
    EXPECT_FALSE(InkIn(QRect(g.LabelX, g.LineY(0) + 9, 500 - g.LabelX, g.Step - 18)));
    // The longest label ends 6 pixels before the chart's right edge.
    EXPECT_FALSE(InkIn(QRect(500 - 5, 0, 5, 200)));
    EXPECT_TRUE(InkIn(QRect(g.X0, g.Y1 + 10, 20, 12)));
}

// Width of the ink beside division line i, where its label stands.
int LabelInkWidth(const QImage& image, const TColorLegendGeometry& g, int i)
{
    // Scans the rows within HalfTextHeight of line i, from LabelX to the right edge, and measures
    // from the leftmost to the rightmost ink.
    int left = image.width(), right = -1;
    for (int y = g.LineY(i) - g.HalfTextHeight; y <= g.LineY(i) + g.HalfTextHeight; ++y)
        for (int x = g.LabelX; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

TEST_F(DrawCanvasTest, LastLabelAtTheTopAsTheScaleComes)
{
    // "0" is narrow, "1E03" wide: a rising scale shows 1E03 at the top, a
    // falling one 0.
    for (const bool rising : {true, false}) {
        image.fill(Qt::white);
        Scale(rising ? 0 : 1000, rising ? 1000 : 0, 2);
        const TColorLegendGeometry g = Paint();
        const int top = LabelInkWidth(image, g, 0);
        const int bottom = LabelInkWidth(image, g, 2);
        if (rising)
            EXPECT_GT(top, 2 * bottom);
        else
            EXPECT_GT(bottom, 2 * top);
    }
}

TEST_F(DrawCanvasTest, NothingToPaintWithoutTwoLabels)
{
    // Sets Text directly without ChartMargineRight. An empty list, a single label and two empty
    // labels each leave the picture blank.
    for (const TStringDynArray& labels : {TStringDynArray{}, TStringDynArray{"1"}, TStringDynArray{"", ""}}) {
        canvas.Text = labels;
        QPainter painter(&image);
        canvas.DrawColorLegend(chart, painter);
    }
    EXPECT_TRUE(Blank());
}

}  // namespace
