// A bar chart drawn in 3D into an image: walls, bar faces, axes and grid
// stand where the box the layout reports (Layout3D) projects them, and each
// view property changes the picture.
#include "chart/BarSeries.h"
#include "chart/Chart.h"
#include "chart/ChartAxis.h"
#include "chart/LineSeries.h"
#include "chart/Projection3D.h"
#include "chart/Solid3D.h"
#include "chart/metafile/ChartPictures.h"
#include "picture/PictureLoader.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

using namespace chart;

namespace {

// Distinct colours for the bars, panel and each wall, so that one pixel's colour tells which part
// was drawn there.
const QColor kBar(200, 0, 0);
const QColor kPanel(Qt::white);
const QColor kLeftWall(255, 255, 0);
const QColor kBottomWall(0, 200, 255);
const QColor kBackWall(210, 210, 210);

// Four bars, the second tall, in a chart with coloured walls.
class Chart3DPicture : public ::testing::Test {
protected:
    // Wall pens and grids are off and the bar pen is hidden, so probe points see only plain fills.
    // The view is orthogonal at 45 degrees with a depth of 25 percent, and there is no
    // perspective. Bars of 1, 5, 1, 1 stand at x 1 to 4, with the tall bar at index 1.
    Chart3DPicture()
    {
        c.Color = kPanel;
        c.BevelOuter = bvNone;
        c.Legend.Visible = false;
        c.Title.Visible = false;
        c.LeftWall.Color = kLeftWall;
        c.BottomWall.Color = kBottomWall;
        c.BackWall.Color = kBackWall;
        for (TChartWall* wall : {&c.LeftWall, &c.BottomWall, &c.BackWall})
            wall->Pen.Visible = false;
        c.LeftAxis.Grid.Visible = false;
        c.BottomAxis.Grid.Visible = false;
        c.View3D = true;
        c.Chart3DPercent = 25;
        c.View3DOptions.Orthogonal = true;
        c.View3DOptions.OrthoAngle = 45;
        c.View3DOptions.Perspective = 0;
        bar = new TBarSeries;
        bar->SeriesColor = kBar;
        bar->BarPen.Visible = false;
        const double counts[] = {1, 5, 1, 1};
        for (int i = 0; i < 4; ++i)
            bar->AddXY(i + 1, counts[i]);
        c.AddSeries(bar);
    }

    // The picture is filled black first, so any pixel the chart leaves unpainted shows as black
    // rather than a wall or panel colour. Drawing also updates c.ChartRect and c.Layout3D, which
    // At, Box and Depth read, so probe points are only valid after a Draw.
    QImage Draw()
    {
        QImage img(480, 360, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        c.Draw(p, img.rect());
        return img;
    }

    // A projection built from the layout of the most recent Draw. It maps box coordinates (x, y in
    // plot pixels and z in depth) to picture points.
    Projection3D Box() const { return Projection3D(c.Layout3D); }
    double Depth() const { return c.Layout3D.Depth; }

    // Where a point of the box lands in the picture.
    QPoint At(double x, double y, double z) const { return Box().Calc(x, y, z).toPoint(); }

    // The bar's front face, left to right and top (its value) to bottom (0).
    QRectF Bar(int i) const { return bar->BarBounds(i); }

    // The colour a bar face should have when its outward normal points the given way. It is kBar
    // shaded by the light FaceLight gives that direction. A normal of {0, -1, 0} is the top, since
    // y grows downward.
    static QColor Face(const Point3D& outward) { return Shaded(kBar, FaceLight(outward)); }

    TChart c;
    TBarSeries* bar = nullptr;
};

// Colours match when each channel differs by at most the tolerance, which is 6 by default. This
// absorbs small rounding in shading and blending.
bool Near(const QColor& a, const QColor& b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

::testing::AssertionResult ColourAt(const QImage& img, const QPoint& at, const QColor& expected)
{
    // A probe that lands outside the picture fails with its position instead of reading a pixel
    // out of range.
    if (!img.rect().contains(at))
        return ::testing::AssertionFailure() << "(" << at.x() << ", " << at.y() << ") is outside the picture";
    const QColor got = img.pixelColor(at);
    if (Near(got, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << at.x() << ", " << at.y() << ") is " << got.name().toStdString()
                                         << ", expected " << expected.name().toStdString();
}

// A line of a pixel falls on one of the pixels around the point it passes.
bool LineNear(const QImage& img, const QPoint& at, const QColor& colour)
{
    // Checks the 3 by 3 pixels around the point, since a thin line rounded to whole pixels may
    // miss the exact point by one.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.rect().contains(at + QPoint(dx, dy)) && Near(img.pixelColor(at + QPoint(dx, dy)), colour))
                return true;
    return false;
}

}  // namespace

// The flat chart is drawn first to record its plot rectangle. Each 3D view must then project its
// whole box within that rectangle, give or take 2.5 pixels, and keep a depth above 10.
TEST_F(Chart3DPicture, TheBoxFitsWhereTheFlatPlotStands)
{
    c.View3D = false;
    Draw();
    const QRect flat = c.ChartRect;
    c.View3D = true;
    struct View {
        bool orthogonal;
        int angle, rotation, elevation, perspective;
    } views[] = {{true, 45, 0, 0, 0}, {true, 135, 0, 0, 0}, {true, 300, 0, 0, 0}, {false, 0, 345, 345, 0},
                 {false, 0, 20, 340, 50}};
    for (const View& v : views) {
        c.View3DOptions.Orthogonal = v.orthogonal;
        c.View3DOptions.OrthoAngle = v.angle;
        c.View3DOptions.Rotation = v.rotation;
        c.View3DOptions.Elevation = v.elevation;
        c.View3DOptions.Perspective = v.perspective;
        Draw();
        const QRectF bounds = Box().Bounds();
        EXPECT_GT(Depth(), 10);
        EXPECT_LT(bounds.width(), flat.width() + 3) << v.angle << " " << v.rotation;
        EXPECT_GE(bounds.left(), flat.left() - 2.5) << v.angle << " " << v.rotation;
        EXPECT_LE(bounds.right(), flat.right() + 2.5) << v.angle << " " << v.rotation;
        EXPECT_GE(bounds.top(), flat.top() - 2.5) << v.angle << " " << v.rotation;
        EXPECT_LE(bounds.bottom(), flat.bottom() + 2.5) << v.angle << " " << v.rotation;
    }
}

TEST_F(Chart3DPicture, WallsShowInTheirColoursAndGoWhenHiddenOrTransparent)
{
    // r refers to c.ChartRect itself, so the lambdas use the rectangle of whichever Draw ran last.
    const QRect& r = c.ChartRect;
    // A point in the middle of each wall, away from the bars.
    const auto left = [&] { return At(r.left(), r.top() + 10, Depth() / 2); };
    const auto bottom = [&] { return At(r.right() - 6, r.bottom(), Depth() / 2); };
    const auto back = [&] { return At(r.right() - 10, r.top() + 10, Depth()); };
    QImage img = Draw();
    EXPECT_TRUE(ColourAt(img, left(), kLeftWall));
    EXPECT_TRUE(ColourAt(img, bottom(), kBottomWall));
    EXPECT_TRUE(ColourAt(img, back(), kBackWall));

    // Three different ways of removing a wall: hiding it, making it transparent, or clearing its
    // brush. Each must let the white panel show.
    c.LeftWall.Visible = false;
    c.BottomWall.Transparent = true;
    c.BackWall.Brush.Style = bsClear;
    img = Draw();
    EXPECT_TRUE(ColourAt(img, left(), kPanel));
    EXPECT_TRUE(ColourAt(img, bottom(), kPanel));
    EXPECT_TRUE(ColourAt(img, back(), kPanel));
}

TEST_F(Chart3DPicture, AWallWithASizeIsASlab)
{
    Draw();
    // The top of a slab ten pixels thick, left of the left wall.
    const auto onTop = [&] { return At(c.ChartRect.left() - 4, c.ChartRect.top(), Depth() / 2); };
    QImage img = Draw();
    EXPECT_FALSE(ColourAt(img, onTop(), kLeftWall));
    c.LeftWall.Size = 10;
    img = Draw();
    // The slab's upper face is expected in the left wall's colour, shaded for an upward normal.
    const QColor top = Shaded(kLeftWall, FaceLight({0, -1, 0}));
    EXPECT_TRUE(ColourAt(img, onTop(), top));
}

TEST_F(Chart3DPicture, BarsShowTheFacesTheViewTurnsTowardsTheViewer)
{
    // Each view lists which side faces of the tall bar should be visible. The rotation of the box
    // decides this.
    struct View {
        bool orthogonal;
        int angle, rotation, elevation;
        bool top, right, left, bottom;
    } views[] = {
        {true, 45, 0, 0, true, true, false, false},      // back up and right
        {true, 135, 0, 0, true, false, true, false},     // back up and left
        {true, 315, 0, 0, false, true, false, true},     // back down and right
        {false, 0, 345, 345, true, true, false, false},  // turned right, seen from above
        {false, 0, 15, 345, true, false, true, false},   // turned left
    };
    const int i = 1;  // the tall bar
    for (const View& v : views) {
        c.View3DOptions.Orthogonal = v.orthogonal;
        c.View3DOptions.OrthoAngle = v.angle;
        c.View3DOptions.Rotation = v.rotation;
        c.View3DOptions.Elevation = v.elevation;
        const QImage img = Draw();
        const QRectF b = Bar(i);
        const double mid = Depth() / 2;  // one series fills the depth
        const std::string view = std::to_string(v.angle) + "/" + std::to_string(v.rotation);
        // The front face, at z 0, faces the viewer in every case and shows the unshaded bar
        // colour.
        EXPECT_TRUE(ColourAt(img, At(b.center().x(), b.center().y(), 0), kBar)) << view;
        const QPoint top = At(b.center().x(), b.top(), mid);
        const QPoint right = At(b.right(), b.center().y(), mid);
        const QPoint left = At(b.left(), b.center().y(), mid);
        // Comparing with the expected flag makes a face fail both when it is missing and when it
        // appears in a view that should hide it.
        EXPECT_EQ(ColourAt(img, top, Face({0, -1, 0})), v.top) << view;
        EXPECT_EQ(ColourAt(img, right, Face({1, 0, 0})), v.right) << view;
        EXPECT_EQ(ColourAt(img, left, Face({-1, 0, 0})), v.left) << view;
    }
    // The top is lit more than the sides, all from the bar's colour.
    EXPECT_NE(Face({0, -1, 0}), kBar);
    EXPECT_NE(Face({0, -1, 0}), Face({1, 0, 0}));
    EXPECT_EQ(Face({1, 0, 0}).green(), 0);
}

TEST_F(Chart3DPicture, DepthPercentMakesTheBarThinnerInItsRow)
{
    // A point just below the tall bar's top edge, at a given fraction of the depth.
    const auto topAt = [&](double zFraction) {
        return At(Bar(1).center().x(), Bar(1).top() + 0.5, Depth() * zFraction);
    };
    QImage img = Draw();
    EXPECT_TRUE(ColourAt(img, topAt(0.1), Face({0, -1, 0})));
    EXPECT_TRUE(ColourAt(img, topAt(0.9), Face({0, -1, 0})));
    // At 50 percent the bar fills only the middle half of its row. Points at 0.1 and 0.9 of the
    // depth then fall off its top, while the middle stays on it.
    bar->DepthPercent = 50;
    img = Draw();
    EXPECT_FALSE(ColourAt(img, topAt(0.1), Face({0, -1, 0})));
    EXPECT_FALSE(ColourAt(img, topAt(0.9), Face({0, -1, 0})));
    EXPECT_TRUE(ColourAt(img, topAt(0.5), Face({0, -1, 0})));
}

TEST_F(Chart3DPicture, ZoomAndOffsetsMoveTheBoxAroundItsMiddle)
{
    // The zoom and offsets must be copied unchanged into Layout3D, and the tall bar's front must
    // still show near its top.
    struct Case {
        int zoom, horiz, vert;
    } cases[] = {{100, 0, 0}, {130, 0, 0}, {70, 0, 0}, {100, 45, 0}, {100, 0, -30}, {120, -40, 20}};
    for (const Case& k : cases) {
        c.View3DOptions.Zoom = k.zoom;
        c.View3DOptions.HorizOffset = k.horiz;
        c.View3DOptions.VertOffset = k.vert;
        const QImage img = Draw();
        EXPECT_EQ(c.Layout3D.Zoom, k.zoom);
        EXPECT_EQ(c.Layout3D.HorizOffset, k.horiz);
        EXPECT_EQ(c.Layout3D.VertOffset, k.vert);
        // Just below the top of the tall bar's front: only it stands there.
        const QRectF b = Bar(1);
        const QPoint front = At(b.center().x(), b.top() + 4, 0);
        EXPECT_TRUE(ColourAt(img, front, kBar)) << k.zoom << " " << k.horiz << " " << k.vert;
        // Its width on the screen grows with the zoom.
        const double width = Box().Calc(b.right(), b.top(), 0).x() - Box().Calc(b.left(), b.top(), 0).x();
        // The projected width scales with the zoom: a 20 pixel bar at zoom 130 spans 26 pixels.
        EXPECT_NEAR(width, b.width() * k.zoom / 100.0, 1e-6);
        // 2 screen pixels inside each side edge equals 2 * 100 / zoom box units. At zoom 70 that
        // is about 2.9 units.
        EXPECT_TRUE(ColourAt(img, At(b.left() + 2 * 100.0 / k.zoom, b.top() + 4, 0), kBar));
        EXPECT_TRUE(ColourAt(img, At(b.right() - 2 * 100.0 / k.zoom, b.top() + 4, 0), kBar));
    }
}

TEST_F(Chart3DPicture, ClipPointsCutsBarsAtTheBox)
{
    // An axis maximum of 3 puts the tall bar, at 5, above the plot. The probe 12 pixels above the
    // plot sees bar only when clipping is off.
    c.LeftAxis.SetMinMax(0, 3);
    const auto above = [&] { return At(Bar(1).center().x(), c.ChartRect.top() - 12, 0); };
    QImage img = Draw();
    EXPECT_FALSE(ColourAt(img, above(), kBar));
    c.ClipPoints = false;
    img = Draw();
    EXPECT_TRUE(ColourAt(img, above(), kBar));
}

// The grid line is probed at value 4, above every bar but the tall one. At ZPosition 0 it lies on
// the back wall and runs along the left wall. At 100 it appears on neither.
TEST_F(Chart3DPicture, TheGridLiesOnTheBackWallAndAlongTheLeftWallAtItsZPosition)
{
    const QColor kGrid(0, 0, 255);
    c.LeftAxis.Grid.Visible = true;
    c.LeftAxis.Grid.Color = kGrid;
    c.LeftAxis.Grid.Style = psSolid;
    c.LeftAxis.SetMinMax(0, 6);
    c.LeftAxis.Increment = 1;
    struct Case {
        double zPosition;
        bool onBackWall, alongLeftWall;
    } cases[] = {{0, true, true}, {100, false, false}};
    for (const Case& k : cases) {
        c.LeftAxis.Grid.ZPosition = k.zPosition;
        const QImage img = Draw();
        // CalcPosValue is read after Draw, so it uses this draw's axis layout.
        const double y = c.LeftAxis.CalcPosValue(4);  // above all but the tall bar
        const QPoint back = At(c.ChartRect.right() - 3, y, Depth());
        const QPoint wall = At(c.ChartRect.left(), y, Depth() / 2);
        EXPECT_EQ(LineNear(img, back, kGrid), k.onBackWall) << k.zPosition;
        EXPECT_EQ(LineNear(img, wall, kGrid), k.alongLeftWall) << k.zPosition;
    }
}

// The axis is drawn thick and green with the left wall hidden, so the wall cannot cover it.
// ZPosition 0, 50 and 100 put the axis at the front, middle and back of the box.
TEST_F(Chart3DPicture, AnAxisStandsAtItsZPosition)
{
    const QColor kAxis(0, 160, 0);
    c.LeftAxis.Axis.Color = kAxis;
    c.LeftAxis.Axis.Width = 3;
    c.LeftWall.Visible = false;
    struct Case {
        double zPosition;
        double atFraction, notAtFraction;
    } cases[] = {{0, 0, 1}, {100, 1, 0}, {50, 0.5, 0}};
    for (const Case& k : cases) {
        c.LeftAxis.ZPosition = k.zPosition;
        const QImage img = Draw();
        const double y = (c.ChartRect.top() + c.ChartRect.bottom()) / 2.0;
        EXPECT_TRUE(ColourAt(img, At(c.LeftAxis.PosAxis, y, Depth() * k.atFraction), kAxis)) << k.zPosition;
        EXPECT_FALSE(ColourAt(img, At(c.LeftAxis.PosAxis, y, Depth() * k.notAtFraction), kAxis)) << k.zPosition;
    }
}

TEST_F(Chart3DPicture, ZoomTextAndFontZoomSizeTheTextsInDepth)
{
    const QColor kTitle(255, 0, 255);
    c.LeftAxis.Title.Caption = "Count of grains";
    c.LeftAxis.Title.Font.Color = kTitle;
    // The title reads upward, so its height in pixels is its length. Only the left third of the
    // picture is searched, with a wide tolerance to catch antialiased edges.
    const auto titleHeight = [&] {
        const QImage img = Draw();
        int top = img.height(), bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width() / 3; ++x)
                if (Near(img.pixelColor(x, y), kTitle, 90)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    };
    c.View3DOptions.ZoomText = true;
    c.View3DOptions.FontZoom = 100;
    const int full = titleHeight();
    // The title must be tall enough at full size that halving it is measurable within 4 pixels.
    ASSERT_GT(full, 40);
    c.View3DOptions.FontZoom = 50;
    EXPECT_NEAR(titleHeight(), full / 2.0, 4);
    // With ZoomText off, FontZoom no longer shrinks the title, which returns to full height within
    // 2 pixels.
    c.View3DOptions.ZoomText = false;
    EXPECT_NEAR(titleHeight(), full, 2);
}

TEST_F(Chart3DPicture, MarksStandAboveTheFrontOfTheirBars)
{
    const QColor kMarkText(0, 140, 0);
    bar->Marks.Visible = true;
    bar->Marks.Font.Color = kMarkText;
    c.View3DOptions.Orthogonal = false;
    c.View3DOptions.Rotation = 345;
    c.View3DOptions.Elevation = 345;
    // Mark text is looked for above the tall bar's projected top front point, within 20 pixels
    // either side of it.
    const QImage img = Draw();
    const QRectF b = Bar(1);
    const QPointF anchor = Box().Calc(b.center().x(), b.top(), 0);
    QRect text;
    for (int y = 0; y < anchor.y(); ++y)
        for (int x = static_cast<int>(anchor.x()) - 20; x <= anchor.x() + 20; ++x)
            if (Near(img.pixelColor(x, y), kMarkText, 90))
                text |= QRect(x, y, 1, 1);
    ASSERT_FALSE(text.isEmpty());
    // The mark is centred on that point within 3 pixels and ends above it.
    EXPECT_NEAR(text.center().x(), anchor.x(), 3);
    EXPECT_LT(text.bottom(), anchor.y());
}

TEST_F(Chart3DPicture, MetafilesShowTheSamePictureAsTheScreen)
{
    c.View3DOptions.Orthogonal = false;
    c.View3DOptions.Rotation = 345;
    c.View3DOptions.Elevation = 345;
    c.View3DOptions.Perspective = 15;
    const QImage screen = Draw();
    const QRectF b = Bar(1);
    const double d = Depth();
    const QRect& r = c.ChartRect;
    // Probes on the bar's front, top and right faces and on the three walls, at the same points
    // the earlier tests use.
    const QPoint probes[] = {At(b.center().x(), b.center().y(), 0), At(b.center().x(), b.top(), d / 2),
                             At(b.right(), b.center().y(), d / 2), At(r.left(), r.top() + 10, d / 2),
                             At(r.right() - 6, r.bottom(), d / 2), At(r.right() - 10, r.top() + 10, d)};
    const auto draw = [&](QPainter& p, const QRect& rect) { c.Draw(p, rect); };
    QTemporaryDir dir;
    // The same drawing is saved once as an enhanced metafile and once as a plain one. Each is read
    // back at the screen size and compared probe by probe.
    metafile::SaveToMetafileEnh(draw, screen.size(), dir.filePath("chart.emf"));
    metafile::SaveToMetafile(draw, screen.size(), dir.filePath("chart.wmf"));
    for (const char* name : {"chart.emf", "chart.wmf"}) {
        const QImage read = picture::LoadPictureFromFile(dir.filePath(name))->ToImage(screen.size());
        for (const QPoint& at : probes)
            EXPECT_TRUE(ColourAt(read, at, screen.pixelColor(at))) << name;
    }
}

// A line series joins the bars, so two series share the depth: the bars take the front half and
// the line the back half. The line therefore runs at three quarters of the depth, not at the
// front.
TEST_F(Chart3DPicture, ALineRunsInTheMiddleOfItsRowWithItsPointersInFront)
{
    const QColor kLine(0, 0, 255);
    const QColor kPointer(0, 200, 0);
    auto* line = new TLineSeries;
    line->SeriesColor = kLine;
    line->LinePen.Width = 3;
    line->Pointer.Visible = true;
    line->Pointer.Pen.Visible = false;
    line->Pointer.HorizSize = 4;
    line->Pointer.VertSize = 4;
    line->AddXY(1, 7);
    line->AddXY(4, 6);
    // This AddXY passes a colour for this one point, so only its pointer shows kPointer.
    line->AddXY(5, 6.5, QString(), kPointer);
    c.AddSeries(line);
    const QImage img = Draw();
    // Two series share the depth: the bars the front half, the line the back half.
    const TChartAxis& h = c.BottomAxis;
    const TChartAxis& v = c.LeftAxis;
    // A point a quarter of the way from (1, 7) to (4, 6), which lies on the line's first segment.
    const double along = (h.CalcPosValue(1) * 3 + h.CalcPosValue(4)) / 4;
    const double y = (v.CalcPosValue(7) * 3 + v.CalcPosValue(6)) / 4;
    EXPECT_TRUE(LineNear(img, At(along, y, Depth() * 0.75), kLine));
    EXPECT_FALSE(LineNear(img, At(along, y, 0), kLine));
    EXPECT_TRUE(ColourAt(img, At(h.CalcPosValue(5), v.CalcPosValue(6.5), Depth() * 0.75), kPointer));
}

TEST_F(Chart3DPicture, APrintDrawsTheBoxAfreshAndKeepsTheScreensLayout)
{
    Draw();
    // The screen layout is copied before printing, so any change the print makes to Layout3D would
    // show.
    const Projection3DSetup screen = c.Layout3D;
    const QPointF middle = Bar(1).center();
    QImage page(960, 720, QImage::Format_RGB32);
    page.fill(Qt::black);
    QPainter p(&page);
    // The page is twice the screen size in each direction. Its points are compared with the
    // screen's doubled.
    c.PrintPartialCanvas(p, page.rect());
    p.end();
    // Printing must not replace the layout the screen drew with.
    EXPECT_EQ(c.Layout3D.Front, screen.Front);
    EXPECT_EQ(c.Layout3D.Depth, screen.Depth);
    // Twice the size, the tall bar's front stands about twice as far out.
    EXPECT_TRUE(ColourAt(page, (middle * 2).toPoint(), kBar));
    EXPECT_TRUE(ColourAt(page, At(c.ChartRect.right() - 10, c.ChartRect.top() + 10, Depth()) * 2, kBackWall));
}

TEST_F(Chart3DPicture, EveryBarStyleDrawsASolidOfItsOwn)
{
    c.View3DOptions.Orthogonal = false;
    c.View3DOptions.Rotation = 345;
    c.View3DOptions.Elevation = 345;
    std::vector<QImage> pictures;
    QRect around;
    // Every bar style from bsRectangle through bsInvCone is drawn in the same turned view.
    for (int style = bsRectangle; style <= bsInvCone; ++style) {
        bar->BarStyle = static_cast<TBarStyle>(style);
        const QImage img = Draw();
        // The tall bar with its top and side, as the box projects them.
        const QRectF b = Bar(1);
        // The crop spans the tall bar from its front top left to its back bottom right, 2 pixels
        // wider on each side.
        around = QRectF(Box().Calc(b.left(), b.top(), 0), Box().Calc(b.right(), b.bottom(), Depth()))
                     .normalized()
                     .toAlignedRect()
                     .adjusted(-2, -2, 2, 2);
        const QImage part = img.copy(around);
        int reddish = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) {
                const QColor px = part.pixelColor(x, y);
                reddish += px.red() > 60 && px.green() < 40 && px.blue() < 40;
            }
        // At least a tenth of the crop must be reddish, so the solid was drawn. Each crop must
        // also differ from every earlier style's crop.
        EXPECT_GT(reddish, part.width() * part.height() / 10) << EnumNames<TBarStyle>()[style].toStdString();
        for (size_t other = 0; other < pictures.size(); ++other)
            EXPECT_NE(part, pictures[other]) << EnumNames<TBarStyle>()[style].toStdString() << " looks like "
                                             << EnumNames<TBarStyle>()[static_cast<int>(other)].toStdString();
        pictures.push_back(part);
    }
}

// Each case starts a fresh chart with four bars, pushes one setting to an extreme and draws into a
// 300 by 200 picture. It passes when drawing completes and the corner pixel shows the panel
// colour.
TEST_F(Chart3DPicture, ExtremeViewsAndValuesStillDraw)
{
    struct Case {
        const char* what;
        std::function<void(TChart&, TBarSeries&)> set;
    } cases[] = {
        {"no depth", [](TChart& ch, TBarSeries&) { ch.Chart3DPercent = 0; }},
        {"edge-on", [](TChart& ch, TBarSeries&) {
             ch.View3DOptions.Orthogonal = false;
             ch.View3DOptions.Rotation = 270;
             ch.View3DOptions.Elevation = 270;
         }},
        {"from behind, full perspective", [](TChart& ch, TBarSeries&) {
             ch.View3DOptions.Orthogonal = false;
             ch.View3DOptions.Rotation = 180;
             ch.View3DOptions.Perspective = 100;
         }},
        {"zoomed to nothing", [](TChart& ch, TBarSeries&) { ch.View3DOptions.Zoom = 0; }},
        {"offsets beyond the picture", [](TChart& ch, TBarSeries&) {
             ch.View3DOptions.HorizOffset = 1500;
             ch.View3DOptions.VertOffset = -1500;
         }},
        {"texts zoomed to nothing", [](TChart& ch, TBarSeries& b) {
             ch.View3DOptions.FontZoom = 0;
             b.Marks.Visible = true;
         }},
        {"values out of reach", [](TChart&, TBarSeries& b) {
             b.AddXY(2.5, 1e300);
             // A NaN value along with one near the largest double, drawn as cones.
             b.AddXY(3.5, std::nan(""));
             b.BarStyle = bsCone;
         }},
        {"logarithmic with zero", [](TChart& ch, TBarSeries& b) {
             ch.LeftAxis.Logarithmic = true;
             b.AddXY(2.5, 0);
         }},
        {"thick walls", [](TChart& ch, TBarSeries&) {
             // A left wall a million pixels thick, and a negative back wall size.
             ch.LeftWall.Size = 1000000;
             ch.BackWall.Size = -5;
         }},
        {"no series", [](TChart& ch, TBarSeries& b) { ch.RemoveSeries(&b); }},
    };
    for (const Case& k : cases) {
        TChart fresh;
        fresh.View3D = true;
        fresh.Color = kPanel;
        auto* b = new TBarSeries;
        for (int i = 0; i < 4; ++i)
            b->AddXY(i + 1, i + 1);
        fresh.AddSeries(b);
        k.set(fresh, *b);
        QImage img(300, 200, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        fresh.Draw(p, img.rect());
        p.end();
        EXPECT_EQ(img.pixelColor(1, 1), kPanel) << k.what;
        // Only when the chart holds no series, as after RemoveSeries, is the series deleted here.
        if (fresh.SeriesCount() == 0)
            delete b;
    }
}
