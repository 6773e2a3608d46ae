/*
 * Draws shapes through TDrawCanvas onto a white image, using a chart whose axes are laid out by
 * hand, and reads which pixels took ink. Chart values map to pixels through each axis's start and
 * end positions. Rectangles and circles are held inside the axis lines, whose widths move the
 * bounds, while pixels, lines and ellipses are drawn wherever they fall. Polygons are held inside
 * the axes only once the chart is zoomed. Most cases read the result through the fixture's ink
 * box, and some also check the painter's pen and brush afterwards.
 */
#include "graph/DrawCanvas.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include <QImage>
#include <QPainter>

#include "chart/Chart.h"
#include "chart/LineSeries.h"

namespace {

const QColor kWhite(Qt::white);

// A chart laid out as a drawing of it would be: the bottom axis from 0 to
// 10 over x = 40..440 (40 pixels a unit), the left axis from 0 to 5 over
// y = 330..30 (60 pixels a unit); a line series on these two axes; and a
// white 500 x 360 canvas.
class DrawCanvasShapesTest : public ::testing::Test {
protected:
    DrawCanvasShapesTest()
    {
        chart.AddSeries(series);
        LayOut();
        image.fill(Qt::white);
        // The line widths are set after layout; cases that need other widths change them before
        // drawing.
        chart.LeftAxis.Axis.Width = 1;
        chart.BottomAxis.Axis.Width = 1;
    }

    // Sets the ranges and pixel spans directly, so no real layout pass is needed. The zoom test
    // calls it again after zooming.
    void LayOut()
    {
        chart.BottomAxis.SetMinMax(0, 10);
        chart.LeftAxis.SetMinMax(0, 5);
        chart.BottomAxis.SetDrawRange(0, 10);
        chart.LeftAxis.SetDrawRange(0, 5);
        chart.BottomAxis.IStartPos = 40;
        chart.BottomAxis.IEndPos = 440;
        chart.BottomAxis.IAxisSize = 400;
        // The left axis's maximum is at pixel 30 and its minimum at 330, so value 1 maps to 330 -
        // 60 = 270.
        chart.LeftAxis.IStartPos = 30;
        chart.LeftAxis.IEndPos = 330;
        chart.LeftAxis.IAxisSize = 300;
    }

    // The box around every pixel that is not white; empty for none.
    QRect Ink() const
    {
        // The union grows the box one pixel at a time; with no ink it stays null.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != kWhite)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    chart::TChart chart;
    chart::TLineSeries* series = new chart::TLineSeries;
    TDrawCanvas canvas;
    QImage image{500, 360, QImage::Format_RGB32};
};

// With red in the low byte, 0x0000FF is red and 0xFF0000 is blue.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;

struct RectCase {
    const char* name;
    double x, y, lx, ly;
    int leftWidth, bottomWidth;
    // nullopt means nothing is drawn; otherwise the rectangle gives the inclusive corners.
    std::optional<QRect> filled;  // corners of the filled pixels
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class AddRectTest : public DrawCanvasShapesTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(AddRectTest, FillsWithinTheAxes)
{
    const RectCase& c = GetParam();
    chart.LeftAxis.Axis.Width = c.leftWidth;
    chart.BottomAxis.Axis.Width = c.bottomWidth;
    {
        // The painter ends when the block closes, before the image is read.
        QPainter painter(&image);
        canvas.AddRect(chart, painter, *series, c.x, c.y, c.lx, c.ly, kRed);
        EXPECT_EQ(painter.pen().style(), Qt::NoPen);
        EXPECT_EQ(painter.brush().color(), QColor(Qt::red));
    }
    if (!c.filled) {
        EXPECT_TRUE(Ink().isNull());
        return;
    }
    EXPECT_EQ(Ink(), *c.filled);
    // The centre pixel checks the fill colour, not just that some ink landed.
    EXPECT_EQ(image.pixelColor(c.filled->center()), QColor(Qt::red));
}

// For "inside", x 1 and 3 map to 80 and 160, and y 1 and 2 to 270 and 210. In "left_of_minimum", x
// -1 is held at 40 + 3 = 43. In "above_and_below", a bottom line width of 2 moves the top to 32
// and the bottom to 328, so the last row filled is 327.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, AddRectTest,
    ::testing::Values(
        // (1, 1)-(3, 2): x 80..160, y 270 up to 210; the far edges are not filled.
        RectCase{"inside", 1, 1, 2, 1, 1, 1, QRect(QPoint(80, 210), QPoint(159, 269))},
        // Below the minimum: the left axis line plus its width.
        RectCase{"left_of_minimum", -1, 1, 2, 1, 3, 1, QRect(QPoint(43, 210), QPoint(79, 269))},
        RectCase{"right_of_maximum", 9, 1, 5, 1, 3, 1, QRect(QPoint(400, 210), QPoint(436, 269))},
        // Top and bottom move in by the bottom axis line's width.
        RectCase{"above_and_below", 1, -1, 1, 10, 1, 2, QRect(QPoint(80, 32), QPoint(119, 327))},
        RectCase{"wholly_beyond_maximum", 11, 1, 1, 1, 1, 1, std::nullopt},
        RectCase{"wholly_below_minimum", 1, -3, 1, 1, 1, 1, std::nullopt}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return std::string(info.param.name); });

TEST_F(DrawCanvasShapesTest, AddRectOnAnInvertedAxisDrawsNothing)
{
    // Each axis is inverted alone and restored before the other one is tried.
    for (chart::TChartAxis* axis : {&chart.LeftAxis, &chart.BottomAxis}) {
        axis->Inverted = true;
        // Each pass opens its own painter, which ends when the pass does.
        QPainter painter(&image);
        canvas.AddRect(chart, painter, *series, 1, 1, 2, 1, kRed);
        axis->Inverted = false;
    }
    EXPECT_TRUE(Ink().isNull());
}

TEST_F(DrawCanvasShapesTest, OutlinesStayInvisibleAfterAddRect)
{
    QPainter painter(&image);
    // After this, even a line across the whole plot from (0, 0) to (10, 5) leaves no ink.
    canvas.AddRect(chart, painter, *series, 20, 20, 1, 1, kRed);  // not drawn, pen cleared
    canvas.AddLine(chart, painter, *series, 0, 0, 10, 5, kBlue);
    painter.end();
    EXPECT_TRUE(Ink().isNull());
}

TEST_F(DrawCanvasShapesTest, PixelsLinesAndEllipsesAreNotClipped)
{
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // (-0.5, 5.25) maps to x 40 - 20 = 20 and y 30 - 15 = 15, outside the axes.
    canvas.AddPixels(chart, painter, *series, -0.5, 5.25, kRed);  // over the margins: (20, 15)
    // AddPixels leaves the pen as it was.
    EXPECT_EQ(painter.pen().color(), QColor(Qt::black));
    // The line runs from (0, 330) to (480, 30) and passes through (240, 180); afterwards the pen
    // is blue.
    canvas.AddLine(chart, painter, *series, -1, 0, 11, 5, kBlue);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
    painter.setPen(Qt::black);
    // x 10.5 and 11.5 map to 460 and 500, and y 1 and 2 map to 270 and 210.
    canvas.AddEllipse(chart, painter, *series, 10.5, 1, 11.5, 2);
    painter.end();

    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(0, 330), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(240, 180), QColor(Qt::blue));
    // The ellipse's box: x 460..500, y 210..270, beyond the bottom axis.
    QRect ellipse;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 450; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::black))
                ellipse |= QRect(x, y, 1, 1);
    EXPECT_EQ(ellipse, QRect(QPoint(460, 210), QPoint(499, 269)));
}

// An empty point list leaves no ink.
TEST_F(DrawCanvasShapesTest, PolygonOfNoPointsDrawsNothing)
{
    QPainter painter(&image);
    canvas.AddPolygon(chart, painter, *series, {}, kRed, kBlue, Qt::SolidPattern);
    painter.end();
    EXPECT_TRUE(Ink().isNull());
}

// The same polygon drawn straight at pixel points, for comparison.
QImage PolygonAt(const QSize& size, const QPolygon& points, Qt::BrushStyle style)
{
    // The blue pen and red brush match AddPolygon's kBlue outline and kRed fill.
    QImage reference(size, QImage::Format_RGB32);
    reference.fill(Qt::white);
    QPainter painter(&reference);
    painter.setBrush(QBrush(Qt::red, style));
    painter.setPen(Qt::blue);
    painter.drawPolygon(points);
    return reference;
}

TEST_F(DrawCanvasShapesTest, PolygonIsHeldInsideTheAxesOnlyWhenZoomed)
{
    // Both x ends lie past the bottom axis, and the apex is above the left maximum of 5.
    const TPointsXY triangle = {{-1, 1}, {5, 5.2L}, {11, 1}};
    {
        QPainter painter(&image);
        canvas.AddPolygon(chart, painter, *series, triangle, kRed, kBlue, Qt::SolidPattern);
        EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
        EXPECT_EQ(painter.brush().style(), Qt::SolidPattern);
    }
    // Unzoomed, the points fall beyond the axes.
    EXPECT_EQ(image, PolygonAt(image.size(), QPolygon({{0, 270}, {240, 18}, {480, 270}}), Qt::SolidPattern));

    image.fill(Qt::white);
    chart.ZoomRect(QRect(100, 100, 50, 50));
    // Zooming changes the axes, so the hand layout is applied again to restore the same mapping;
    // Zoomed() still reports true.
    LayOut();
    ASSERT_TRUE(chart.Zoomed());
    {
        QPainter painter(&image);
        canvas.AddPolygon(chart, painter, *series, triangle, kRed, kBlue, Qt::DiagCrossPattern);
    }
    // Zoomed, the points are held to the axis box: 0 becomes 40, 480 becomes 440 and 18 becomes
    // 30.
    EXPECT_EQ(image, PolygonAt(image.size(), QPolygon({{40, 270}, {240, 30}, {440, 270}}), Qt::DiagCrossPattern));
}

struct CircleCase {
    const char* name;
    long double radius;
    // The diameter is twice the rounded radius: 2.5 rounds to 2 and gives 4, and 4.6 rounds to 5
    // and gives 10.
    int diameter;  // pixels across
};

void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }

class AddCircleRadiusTest : public DrawCanvasShapesTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(AddCircleRadiusTest, RadiusRoundsHalvesToEven)
{
    const CircleCase& c = GetParam();
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        canvas.AddCircle(chart, painter, *series, 5, 2.5L, c.radius);  // centre (240, 180)
    }
    // With an even diameter, the ink spans centre - r to centre + r - 1. Radius 3.5 rounds to 4
    // and gives x 236 to 243.
    const int r = c.diameter / 2;
    EXPECT_EQ(Ink(), QRect(QPoint(240 - r, 180 - r), QPoint(240 + r - 1, 180 + r - 1)));
}

INSTANTIATE_TEST_SUITE_P(Radii, AddCircleRadiusTest,
                         ::testing::Values(CircleCase{"r2_5", 2.5L, 4}, CircleCase{"r3_5", 3.5L, 8},
                                           CircleCase{"r3", 3, 6}, CircleCase{"r4_6", 4.6L, 10}),
                         [](const ::testing::TestParamInfo<CircleCase>& info) {
                             return std::string(info.param.name);
                         });

struct CentreCase {
    const char* name;
    long double x, y;
    int leftWidth, bottomWidth;
    bool leftInverted;
    std::optional<QPoint> centre;
};

void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.name; }

class AddCircleCentreTest : public DrawCanvasShapesTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(AddCircleCentreTest, DrawnOnlyWithTheCentreInsideTheAxes)
{
    const CentreCase& c = GetParam();
    chart.LeftAxis.Axis.Width = c.leftWidth;
    chart.BottomAxis.Axis.Width = c.bottomWidth;
    chart.LeftAxis.Inverted = c.leftInverted;
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        canvas.AddCircle(chart, painter, *series, c.x, c.y, 2);
    }
    if (!c.centre) {
        EXPECT_TRUE(Ink().isNull());
        return;
    }
    // Radius 2 gives a 4-pixel box that starts 2 pixels left of and above the centre.
    EXPECT_EQ(Ink(), QRect(*c.centre - QPoint(2, 2), QSize(4, 4)));
}

// x 0 puts the centre at pixel 40, on the left line, and it is not drawn. x 12 maps to 520, past
// 440. Inverted, y 5 lands at 330 and is drawn, while y 0 is not.
INSTANTIATE_TEST_SUITE_P(
    Centres, AddCircleCentreTest,
    ::testing::Values(CentreCase{"inside", 5, 2.5L, 1, 1, false, QPoint(240, 180)},
                      CentreCase{"beyond_bottom_maximum", 12, 2.5L, 1, 1, false, std::nullopt},
                      CentreCase{"on_the_left_line", 0, 2.5L, 1, 1, false, std::nullopt},
                      // Clamped to the maximum's pixel plus the bottom line's width.
                      CentreCase{"beyond_left_maximum_equal_lines", 5, 6, 1, 1, false, std::nullopt},
                      CentreCase{"beyond_left_maximum_wider_bottom_line", 5, 6, 1, 2, false, QPoint(240, 32)},
                      // Inverted: the maximum lies at the bottom, and the bound adds the width.
                      CentreCase{"inverted_at_the_maximum", 5, 5, 1, 1, true, QPoint(240, 330)},
                      CentreCase{"inverted_at_the_minimum", 5, 0, 1, 1, true, std::nullopt}),
    [](const ::testing::TestParamInfo<CentreCase>& info) { return std::string(info.param.name); });

}  // namespace
