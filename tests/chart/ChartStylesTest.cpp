// Every bar style and pointer style draws in the series' colour, inside the
// box the layout gives it.
#include "PictureProbe.h"
#include "chart/ArrowSeries.h"
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "chart/Chart.h"
#include "chart/LineSeries.h"
#include "chart/PointSeries.h"
#include "chart/RenderTools.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <vector>

using namespace chart;

namespace {

const QColor kSeries(0, 0, 230);

using picture::PlainChart;

// Every picture here is this size.
QImage Render(TChart& c) { return picture::Draw(c, QSize(400, 300)); }

// Pixels of the series' colour (shaded styles included: blue dominates).
QRect SeriesPixels(const QImage& img, const QRect& within)
{
    // box starts as a null QRect, and each OR with a 1×1 rect grows it to the bounding rectangle
    // of every match, so scattered pixels give one covering box. If no pixel passes, the result
    // stays empty, which callers test with isEmpty().
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            // A pixel counts when blue is above 100 and beats red and green by more than 60 each:
            // kSeries (0,0,230) passes, a darker shade like (40,40,160) passes, and the red border
            // colours used below fail.
            const QColor px = img.pixelColor(x, y);
            if (px.blue() > 100 && px.blue() > px.red() + 60 && px.blue() > px.green() + 60)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

}  // namespace

// The parameter is the integer index of a TBarStyle; each test casts it and looks its name up in
// EnumNames for failure messages.
class BarStyleTest : public ::testing::TestWithParam<int> {};

TEST_P(BarStyleTest, DrawsInsideTheBarRectangle)
{
    // Each case builds a fresh chart, so no style's settings carry over into the next.
    TChart c;
    PlainChart(c);
    auto* bar = new TBarSeries;
    bar->SeriesColor = kSeries;
    // With the pen hidden, the pixels found come from the bar's fill and shading alone.
    bar->BarPen.Visible = false;
    bar->BarStyle = static_cast<TBarStyle>(GetParam());
    // Three bars with the middle one tallest; index 1 in BarBounds below is this middle point, as
    // indices follow the order of AddXY.
    bar->AddXY(1, 4);
    bar->AddXY(2, 10);
    bar->AddXY(3, 7);
    c.AddSeries(bar);
    const QImage img = Render(c);
    const QRectF r = bar->BarBounds(1);
    // Scans every pixel of the image except its last column and row, to catch series colour drawn
    // anywhere.
    const QRect drawn = SeriesPixels(img, img.rect().adjusted(0, 0, -1, -1));
    // toAlignedRect rounds outward to whole pixels, and the extra pixel on each side allows for
    // antialiased edges.
    const QRect outer = r.toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRect ofBar = SeriesPixels(img, outer);
    // ASSERT stops this style's case here, since the extent checks below mean nothing on an empty
    // box.
    ASSERT_FALSE(ofBar.isEmpty()) << EnumNames<TBarStyle>()[GetParam()].toStdString();
    // The middle bar reaches from its value down to the origin.
    EXPECT_LE(ofBar.top(), r.top() + 3) << EnumNames<TBarStyle>()[GetParam()].toStdString();
    // The tolerances of 3 pixels at the value end and 4 at the origin let styles with rounded or
    // pointed ends still pass.
    EXPECT_GE(ofBar.bottom(), r.bottom() - 4) << EnumNames<TBarStyle>()[GetParam()].toStdString();
    // Nothing of the series lies outside the three bars' columns.
    QRect all;
    // Because |= gives a bounding rectangle, all spans from the first bar's left edge to the last
    // bar's right edge, gaps included.
    for (int i = 0; i < bar->Count(); ++i)
        all |= bar->BarBounds(i).toAlignedRect().adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(all.contains(drawn)) << EnumNames<TBarStyle>()[GetParam()].toStdString();
}

// Range(0, 13) yields 0 to 12, one instance per bar style, and the name generator labels each
// instance with the style's name.
INSTANTIATE_TEST_SUITE_P(AllStyles, BarStyleTest, ::testing::Range(0, 13),
                         [](const auto& info) { return EnumNames<TBarStyle>()[info.param].toStdString(); });

namespace {

// The same colour rule as SeriesPixels, for single pixels.
bool IsSeriesColour(const QColor& px)
{
    return px.blue() > 100 && px.blue() > px.red() + 60 && px.blue() > px.green() + 60;
}

// Whether the series' colour lies at a pixel or next to it.
bool Inked(const QImage& img, const QPoint& at)
{
    return picture::Around(img, at, IsSeriesColour);
}

// One bar of a style, a quarter of its slot wide, drawn alone.
struct OneBar {
    // img is the whole rendered picture and bounds the bar's rectangle in its pixel coordinates.
    QImage img;
    QRectF bounds;

    // The pixel at u across the bar (0 left, 1 right) and v along it (0 at
    // the origin, 1 at the value).
    QColor At(const QPointF& uv) const
    {
        // u runs left to right across the width; v is measured up from the bottom edge because
        // screen y grows downwards. With bounds (100,50,40,200), uv (.5,.1) gives x = 120 and y =
        // 250 − 20 = 230, rounded by toPoint.
        return img.pixelColor(
            QPointF(bounds.left() + uv.x() * bounds.width(), bounds.bottom() - uv.y() * bounds.height()).toPoint());
    }
};

// Draws a single bar of value 10 in the given style, alone on a plain 400×300 chart.
OneBar DrawOneBar(TBarStyle style)
{
    TChart c;
    PlainChart(c);
    auto* bar = new TBarSeries;
    bar->SeriesColor = kSeries;
    bar->BarPen.Visible = false;
    bar->BarWidthPercent = 25;
    bar->BarStyle = style;
    bar->AddXY(1, 10);
    c.AddSeries(bar);
    const QImage img = Render(c);
    // The bounds are read while the chart c still exists, since it is destroyed when this function
    // returns.
    return {img, bar->BarBounds(0)};
}

}  // namespace

TEST(BarStyles, EachStyleHasItsOwnShapeAndShading)
{
    // Probes across the bar (0 left, 1 right) and along it (0 at the origin,
    // 1 at the value): the middle, the corners at the origin and at the
    // value, the middle near the value and near the origin, the middle of the
    // left side, left of the middle near the value and near the origin.
    const QPointF shape[] = {{.5, .5}, {.12, .05}, {.15, .95}, {.5, .9}, {.5, .1}, {.04, .5}, {.2, .76}, {.2, .24}};
    // Where a flat style shows exactly the series' colour: the middle, the
    // left edge, near the value.
    const QPointF flat[] = {{.5, .5}, {.02, .5}, {.5, .93}};
    // Expected outcomes are written as strings so a failure prints the whole probe pattern at
    // once.
    struct Case {
        TBarStyle style;
        const char* inked;  // one letter per shape probe: x inked, . not
        const char* exact;  // one letter per flat probe: x the series' colour
    };
    // Each letter matches the probe at the same index. For example, bsPyramid reads "xx.xx..x":
    // (.15,.95) and (.2,.76) near the value are blank while (.2,.24) near the origin is inked. The
    // shaded styles expect "..." in exact, as no probe there is precisely kSeries.
    const Case cases[] = {
        {bsRectangle, "xxxxxxxx", "xxx"},   {bsPyramid, "xx.xx..x", "x.x"},   {bsInvPyramid, "x.xxx.x.", "x.x"},
        {bsCilinder, "xxxxxxxx", "..."},    {bsEllipse, "x..xxxxx", "xxx"},   {bsArrow, "x..xx.x.", "x.x"},
        {bsRectGradient, "xxxxxxxx", "..."}, {bsCone, "xx.xx..x", "..."},     {bsBevel, "xxxxxxxx", "x.x"},
        {bsSlantCube, "xxxxxxxx", "xx."},   {bsDiamond, "x..xxx..", "xxx"},   {bsInvArrow, "x..xx..x", "x.x"},
        {bsInvCone, "x.xxx.x.", "..."},
    };
    for (const Case& k : cases) {
        const OneBar bar = DrawOneBar(k.style);
        std::string inked;
        for (const QPointF& probe : shape)
            inked += IsSeriesColour(bar.At(probe)) ? 'x' : '.';
        std::string exact;
        for (const QPointF& probe : flat)
            exact += bar.At(probe) == kSeries ? 'x' : '.';
        const std::string name = EnumNames<TBarStyle>()[k.style].toStdString();
        EXPECT_EQ(inked, k.inked) << name;
        EXPECT_EQ(exact, k.exact) << name;
    }
    // Shading: the round styles darken towards their sides, the gradient
    // pales towards the value, the bevel lights its left side.
    auto blueAt = [](TBarStyle style, double u, double v) {
        const QColor px = DrawOneBar(style).At(QPointF(u, v));
        return std::make_pair(px.blue(), px.red());
    };
    // A cylinder is over 30 levels bluer near its middle (u .4) than near its left side (u .05);
    // the cones are checked the same way near their wide ends.
    EXPECT_GT(blueAt(bsCilinder, .4, .5).first, blueAt(bsCilinder, .05, .5).first + 30);
    EXPECT_GT(blueAt(bsCone, .4, .1).first, blueAt(bsCone, .1, .1).first + 30);
    EXPECT_GT(blueAt(bsInvCone, .4, .9).first, blueAt(bsInvCone, .1, .9).first + 30);
    // Paler means more red mixed in, so the gradient's red channel at v .95 must beat that at v
    // .05 by more than 30.
    EXPECT_GT(blueAt(bsRectGradient, .5, .95).second, blueAt(bsRectGradient, .5, .05).second + 30);
    // The bevel's lit left edge (u .01) must be redder, that is lighter, than the bar's middle.
    EXPECT_GT(blueAt(bsBevel, .01, .5).second, blueAt(bsBevel, .5, .5).second + 30);
}

class PointerStyleTest : public ::testing::TestWithParam<int> {};

TEST_P(PointerStyleTest, DrawsInsideThePointerBox)
{
    const auto style = static_cast<TSeriesPointerStyle>(GetParam());
    TChart c;
    PlainChart(c);
    auto* s = new TPointSeries;
    s->SeriesColor = kSeries;
    s->Pointer.Style = style;
    // With HorizSize 6 and VertSize 5, the expected box at the point is 13×11 pixels: 2·6+1 by
    // 2·5+1.
    s->Pointer.HorizSize = 6;
    s->Pointer.VertSize = 5;
    // The pen also uses the series colour, so an outline counts as drawn pixels too.
    s->Pointer.Pen.Color = kSeries;
    s->AddXY(1, 1);
    s->AddXY(2, 2);
    c.AddSeries(s);
    // Fixed axis ranges place the point (1,1) at known pixels instead of at automatic limits.
    c.BottomAxis.SetMinMax(0, 3);
    c.LeftAxis.SetMinMax(0, 3);
    const QImage img = Render(c);
    const QPoint at(c.BottomAxis.CalcXPosValue(1), c.LeftAxis.CalcYPosValue(1));
    const QRect box(at.x() - 6, at.y() - 5, 13, 11);
    // Scanning 8 pixels beyond the box lets the contains check below notice a symbol drawn too
    // large.
    const QRect drawn = SeriesPixels(img, box.adjusted(-8, -8, 8, 8));
    // psNothing must leave even the widened area empty; the other checks do not apply to it.
    if (style == psNothing) {
        EXPECT_TRUE(drawn.isEmpty());
        return;
    }
    ASSERT_FALSE(drawn.isEmpty()) << EnumNames<TSeriesPointerStyle>()[GetParam()].toStdString();
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(drawn)) << EnumNames<TSeriesPointerStyle>()[GetParam()].toStdString();
    // psSmallDot is the one style exempt from spanning at least 10 of the box's 13 pixels.
    if (style != psSmallDot) {
        EXPECT_GE(drawn.width(), 10) << EnumNames<TSeriesPointerStyle>()[GetParam()].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(AllStyles, PointerStyleTest, ::testing::Range(0, 13),
                         [](const auto& info) { return EnumNames<TSeriesPointerStyle>()[info.param].toStdString(); });


// Probes are multiplied by size (40), so {.85,−.85} lands 34 pixels right of and 34 pixels above
// the point.
TEST(PointerStyles, EachStyleHasItsOwnShape)
{
    // Probes in halves of the symbol's size from the point (y downwards):
    // the centre, the four corners, the middle of the four sides, inside on
    // a diagonal, off the axes, just outside a hexagon but inside a circle,
    // inside a hexagon but outside a diamond.
    const QPointF probes[] = {{0, 0},    {-.85, -.85}, {.85, -.85}, {-.85, .85}, {.85, .85}, {0, -.75},
                              {0, .75},  {-.85, 0},    {.85, 0},    {.4, .4},    {.5, .2},   {.82, .475},
                              {.6, .5}};
    struct Case {
        TSeriesPointerStyle style;
        const char* inked;  // one letter per probe: x inked, . not
    };
    // For example, psCross "x....xxxx....": the centre and the four side middles are inked, while
    // the corners and the diagonal probes are not.
    const Case cases[] = {
        {psRectangle, "xxxxxxxxxxxxx"},    {psCircle, "x....xxxxxxxx"},  {psTriangle, "x..xxxx..xx.x"},
        {psDownTriangle, "xxx..xx......"}, {psCross, "x....xxxx...."},   {psDiagCross, "xxxxx....x..."},
        {psStar, "xxxxxxxxxx..."},         {psDiamond, "x....xxxxxx.."}, {psSmallDot, "x............"},
        {psNothing, "............."},      {psLeftTriangle, "x.x.x..xxxxxx"},
        {psRightTriangle, "xx.x...xx.x.."}, {psHexagon, "x....xxxxxx.x"},
    };
    const int size = 40;
    for (const Case& k : cases) {
        TChart c;
        PlainChart(c);
        auto* s = new TPointSeries;
        s->SeriesColor = kSeries;
        s->Pointer.Style = k.style;
        s->Pointer.HorizSize = size;
        s->Pointer.VertSize = size;
        s->AddXY(1, 1);
        c.AddSeries(s);
        c.BottomAxis.SetMinMax(0, 2);
        c.LeftAxis.SetMinMax(0, 2);
        const QImage img = Render(c);
        // The point's exact pixel position on each axis, before probe offsets are added.
        const QPointF at(c.BottomAxis.CalcPosValue(1), c.LeftAxis.CalcPosValue(1));
        std::string inked;
        for (const QPointF& probe : probes)
            inked += Inked(img, (at + probe * size).toPoint()) ? 'x' : '.';
        EXPECT_EQ(inked, k.inked) << EnumNames<TSeriesPointerStyle>()[k.style].toStdString();
    }
}

TEST(PointerVisibility, AHiddenPointerDrawsNoSymbol)
{
    // Each entry builds a series with its pointer shown or hidden, so the same check runs over
    // three series types.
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
            // The colour is set after the factory returns, so all three kinds use kSeries.
            TChartSeries* s = make(visible);
            s->SeriesColor = kSeries;
            c.AddSeries(s);
            c.BottomAxis.SetMinMax(0, 2);
            c.LeftAxis.SetMinMax(0, 2);
            const QImage img = Render(c);
            const QPoint at(c.BottomAxis.CalcXPosValue(1), c.LeftAxis.CalcYPosValue(1));
            // A 21×21 area around the point must hold series colour exactly when the pointer is
            // visible, so nothing else of the series may appear there when it is hidden.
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
    // The pixel sizes are the points times 4/3, rounded: 8 gives 10.67, so 11, and 12 gives 16.
    // Size 0 gives the same as 8, and −12 the same as 12.
    for (const Case& k : {Case{8, 11}, Case{12, 16}, Case{0, 11}, Case{-12, 16}}) {
        TChartFont font(nullptr);
        font.Size = k.points;
        EXPECT_EQ(ToQFont(font).pixelSize(), k.pixels) << k.points;
    }
}

namespace {

// Both ends are inclusive: left 10 and right 13 give Width 4 and Centre 11.5.
struct ColourRun {
    int left;
    int right;
    double Centre() const { return (left + right) / 2.0; }
    int Width() const { return right - left + 1; }
};

// Runs of a colour along one pixel row.
std::vector<ColourRun> RunsOf(const QImage& img, int y, const QColor& colour)
{
    // Scans left to right; a matching pixel extends the last run when it directly follows it, and
    // otherwise starts a new run. Exact comparison means antialiased pixels split or end runs.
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
    // All cases share a bar height of 5; only the named setting differs from "plain".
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
        // Three equal bars; the row at value 2.5 below crosses each of them halfway up.
        for (double x : {1.0, 2.0, 3.0})
            bar->AddXY(x, 5);
        c.AddSeries(bar);
        const QImage img = Render(c);
        const TChartAxis& h = c.BottomAxis;
        const int y = c.LeftAxis.CalcYPosValue(2.5);
        // The pixel distance between neighbouring x values, which the width percentage is taken
        // of.
        const double spacing = h.CalcPosValue(2) - h.CalcPosValue(1);
        // The border, when drawn, lies on the bar's outline.
        const std::vector<ColourRun> edges = RunsOf(img, y, kBorder);
        // Six border runs means a left and a right edge for each of the three bars; with no border
        // there must be none.
        EXPECT_EQ(edges.size(), k.border ? 6u : 0u) << k.name;
        for (const ColourRun& e : edges)
            EXPECT_NEAR(e.Width(), k.borderWidth, 1) << k.name;

        // Side margins put half a step before the first bar (0.5); without them the axis starts at
        // the first x value, 1.
        EXPECT_DOUBLE_EQ(h.IMinimum(), k.sideMargins ? 0.5 : 1.0) << k.name;
        const std::vector<ColourRun> fills = RunsOf(img, y, kSeries);
        // ASSERT because fills[1] is read below.
        ASSERT_EQ(fills.size(), 3u) << k.name;
        // The middle bar: its width a share of the spacing, shifted by a share of its width.
        const double width = spacing * k.widthPercent / 100;
        const double centre = h.CalcPosValue(2) + width * k.offsetPercent / 100;
        const int border = k.border ? k.borderWidth : 0;
        // The fill lies inside the border on both sides: width 70 with a 3-pixel border expects 70
        // − 6 + 1 = 65, within 2 pixels.
        EXPECT_NEAR(fills[1].Width(), width - 2 * border + (k.border ? 1 : 0), 2) << k.name;
        EXPECT_NEAR(fills[1].Centre(), centre, 1.5) << k.name;
    }
}

namespace {

// On and off runs of the series' colour along a pixel row, without the
// partial runs at the ends.
std::vector<int> DashRuns(const QImage& img, int y, int from, int to)
{
    // A run is recorded only when the colour changes, so the last, partial run is never pushed.
    std::vector<int> runs;
    bool on = IsSeriesColour(img.pixelColor(from, y));
    int length = 0;
    for (int x = from; x <= to; ++x) {
        const bool here = IsSeriesColour(img.pixelColor(x, y));
        if (here == on) {
            ++length;
            continue;
        }
        runs.push_back(on ? length : -length);
        on = here;
        length = 1;
    }
    // Drops the first run, which may start partway through a dash.
    if (!runs.empty())
        runs.erase(runs.begin());
    return runs;
}

}  // namespace

TEST(PenStyles, EachStyleDrawsItsPatternAndClearDrawsNothing)
{
    struct Case {
        TPenStyle style;
        bool inked;
        const char* period;  // on runs positive, off runs negative; "" for a solid line
    };
    // A user style has no pattern of its own and is dotted.
    const Case cases[] = {
        {psSolid, true, ""},          {psDash, true, "4 -2 "},           {psDot, true, "1 -2 "},
        {psDashDot, true, "4 -2 1 -2 "}, {psDashDotDot, true, "4 -2 1 -2 1 -2 "}, {psClear, false, ""},
        {psInsideFrame, true, ""},    {psUserStyle, true, "1 -2 "},      {psAlternate, true, "1 -1 "},
    };
    for (const Case& k : cases) {
        TChart c;
        PlainChart(c);
        auto* s = new TLineSeries;
        s->SeriesColor = kSeries;
        s->LinePen.Style = k.style;
        s->AddXY(0, 1);
        s->AddXY(10, 1);
        c.AddSeries(s);
        c.BottomAxis.SetMinMax(0, 10);
        c.LeftAxis.SetMinMax(0, 2);
        const QImage img = Render(c);
        const int y = c.LeftAxis.CalcYPosValue(1);
        const int from = c.BottomAxis.CalcXPosValue(1);
        const int to = c.BottomAxis.CalcXPosValue(9);
        const std::string name = EnumNames<TPenStyle>()[k.style].toStdString();
        // A style counts as inked if the middle pixel has the series colour or there is any dash
        // pattern; for psClear both must fail.
        EXPECT_EQ(IsSeriesColour(img.pixelColor((from + to) / 2, y)) || !DashRuns(img, y, from, to).empty(), k.inked)
            << name;
        std::string runs;
        for (int run : DashRuns(img, y, from, to))
            runs += std::to_string(run) + " ";
        std::string repeated;
        // Repeating the period 200 times lets the measured runs match from any phase.
        for (int i = 0; i < 200; ++i)
            repeated += k.period;
        // The first 60 characters of the measured runs must appear somewhere in the repeated
        // period. For a solid or clear line the period is empty, so this only passes if no runs
        // were found.
        EXPECT_NE(repeated.find(runs.substr(0, 60)), std::string::npos) << name << ": " << runs.substr(0, 60);
        // For patterned styles an empty runs string would be found anywhere, so runs must actually
        // have been measured.
        if (*k.period != '\0') {
            EXPECT_FALSE(runs.empty()) << name;
        }
    }
}

TEST(PenStyles, ClearHidesEveryPenTheSeriesPagesSet)
{
    const QColor kPen(255, 0, 128);
    // Counts pixels of exactly kPen across the whole picture.
    auto redPixels = [&](const QImage& img) { return picture::Count(img, kPen, img.rect()); };
    // A pointer series whose pointer's border is the pen.
    const auto pointerBorder = [&](auto* s, TPenStyle style) {
        s->Pointer.Pen.Color = kPen;
        s->Pointer.Pen.Style = style;
        return s;
    };
    struct Case {
        const char* name;
        std::function<TChartSeries*(TChart&, TPenStyle)> make;
    };
    const std::vector<Case> cases = {
        {"bar border", [&](TChart&, TPenStyle style) {
             auto* s = new TBarSeries;
             s->BarPen.Color = kPen;
             s->BarPen.Style = style;
             s->AddXY(1, 1);
             return s;
         }},
        {"pointer border", [&](TChart&, TPenStyle style) {
             auto* s = pointerBorder(new TPointSeries, style);
             s->AddXY(1, 1);
             return s;
         }},
        {"bubble border", [&](TChart&, TPenStyle style) {
             auto* s = pointerBorder(new TBubbleSeries, style);
             s->AddBubble(1, 1, 0.3);
             return s;
         }},
        {"arrow shaft", [&](TChart&, TPenStyle style) {
             auto* s = new TArrowSeries;
             s->SeriesColor = kPen;
             // With a head of zero size, only the shaft can put kPen on the picture.
             s->ArrowHeight = 0;
             s->ArrowWidth = 0;
             s->Pointer.Pen.Style = style;
             s->AddArrow(0.5, 0.5, 1.5, 1.5);
             return s;
         }},
        {"line", [&](TChart&, TPenStyle style) {
             auto* s = new TLineSeries;
             s->SeriesColor = kPen;
             s->LinePen.Style = style;
             s->AddXY(0.5, 0.5);
             s->AddXY(1.5, 1.5);
             return s;
         }},
        {"marks arrow", [&](TChart&, TPenStyle style) {
             auto* s = new TBarSeries;
             // Visible marks draw the arrow from the bar to its label, which here carries the pen.
             s->Marks.Visible = true;
             s->Marks.Arrow.Color = kPen;
             s->Marks.Arrow.Style = style;
             s->AddXY(1, 1);
             return s;
         }},
    };
    for (const Case& k : cases) {
        for (TPenStyle style : {psSolid, psClear}) {
            TChart c;
            PlainChart(c);
            TChartSeries* s = k.make(c, style);
            // Series left without a colour get kSeries, so only the pen under test can produce
            // kPen pixels.
            if (!s->SeriesColor->isValid())
                s->SeriesColor = kSeries;
            c.AddSeries(s);
            c.BottomAxis.SetMinMax(0, 2);
            c.LeftAxis.SetMinMax(0, 2);
            // A solid pen must leave some kPen pixels and a clear one none.
            EXPECT_EQ(redPixels(Render(c)) > 0, style == psSolid) << k.name << " " << style;
        }
    }
}

TEST(PenStyles, AnInsideFrameBorderKeepsWithinTheBar)
{
    const QColor kBorder(255, 0, 0);
    for (TPenStyle style : {psSolid, psInsideFrame}) {
        TChart c;
        PlainChart(c);
        auto* bar = new TBarSeries;
        bar->SeriesColor = kSeries;
        bar->BarPen.Color = kBorder;
        // A 6-pixel pen makes the half of the pen outside the bar's edge easy to detect.
        bar->BarPen.Width = 6;
        bar->BarPen.Style = style;
        bar->AddXY(1, 10);
        c.AddSeries(bar);
        const QImage img = Render(c);
        const QRect bounds = bar->BarBounds(0).toAlignedRect();
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == kBorder)
                    ++(bounds.contains(x, y) ? inside : outside);
        EXPECT_GT(inside, 0) << style;
        // A solid pen centred on the outline spills outside, while psInsideFrame keeps all of its
        // pixels within the bar.
        EXPECT_EQ(outside > 0, style == psSolid) << style;
    }
}
