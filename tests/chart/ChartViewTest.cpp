// The chart widget: zoom by dragging, undo by dragging back, right click,
// scrolling and mouse read-out, driven with real mouse events.
#include "chart/BarSeries.h"
#include "chart/ChartView.h"
#include "chart/Projection3D.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace chart;

namespace {

// Each test gets a shown 442×331 view with ten bars at x 0.5 to 9.5 and values cycling 1, 2, 3, 4
// ((i % 4) + 1). The wait and the repaint give the chart a laid-out ChartRect and axes before any
// test reads them.
class ChartViewTest : public ::testing::Test {
protected:
    ChartViewTest()
    {
        view.resize(442, 331);
        auto* bar = new TBarSeries;
        for (int i = 0; i < 10; ++i)
            bar->AddXY(i + 0.5, (i % 4) + 1);
        view.Chart().AddSeries(bar);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.repaint();
    }

    // Sends press, a move to the midpoint, a move to the end and a release, then repaints, so
    // assertions see the axes laid out for their new ranges.
    void Drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        QTest::mousePress(&view, button, Qt::NoModifier, from);
        QTest::mouseMove(&view, (from + to) / 2);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, button, Qt::NoModifier, to);
        view.repaint();
    }

    // Fractions of ChartRect, with fy measured from the top: for a ChartRect of (50,20,300,250),
    // (0.2,0.2) gives (110,70).
    QPoint PlotPoint(double fx, double fy) const
    {
        const QRect& r = view.Chart().ChartRect;
        return QPoint(r.left() + static_cast<int>(fx * r.width()), r.top() + static_cast<int>(fy * r.height()));
    }

    ChartView view;
};

}  // namespace

TEST_F(ChartViewTest, DraggingARectangleZoomsToItsValues)
{
    TChart& c = view.Chart();
    const QPoint from = PlotPoint(0.2, 0.2);
    const QPoint to = PlotPoint(0.6, 0.8);
    // Values are read before the drag, since the zoom changes how pixels map to values.
    const double x1 = c.BottomAxis.CalcPosPoint(from.x());
    const double x2 = c.BottomAxis.CalcPosPoint(to.x());
    const double yTop = c.LeftAxis.CalcPosPoint(from.y());
    const double yBottom = c.LeftAxis.CalcPosPoint(to.y());

    Drag(Qt::LeftButton, from, to);

    EXPECT_TRUE(c.Zoomed());
    EXPECT_FALSE(c.BottomAxis.Automatic());
    EXPECT_DOUBLE_EQ(c.BottomAxis.Minimum(), x1);
    EXPECT_DOUBLE_EQ(c.BottomAxis.Maximum(), x2);
    // The drag's upper corner holds the larger value, so yTop becomes the left axis' maximum.
    EXPECT_DOUBLE_EQ(c.LeftAxis.Minimum(), yBottom);
    EXPECT_DOUBLE_EQ(c.LeftAxis.Maximum(), yTop);
}

TEST_F(ChartViewTest, DraggingBackwardsUndoesTheZoom)
{
    TChart& c = view.Chart();
    const double min = c.BottomAxis.Minimum();
    const double max = c.BottomAxis.Maximum();
    Drag(Qt::LeftButton, PlotPoint(0.2, 0.2), PlotPoint(0.6, 0.8));
    ASSERT_TRUE(c.Zoomed());

    // Dragging up and to the left after a zoom undoes it rather than zooming further.
    Drag(Qt::LeftButton, PlotPoint(0.6, 0.6), PlotPoint(0.3, 0.3));

    EXPECT_FALSE(c.Zoomed());
    EXPECT_TRUE(c.BottomAxis.Automatic());
    EXPECT_DOUBLE_EQ(c.BottomAxis.Minimum(), min);
    EXPECT_DOUBLE_EQ(c.BottomAxis.Maximum(), max);
}

TEST_F(ChartViewTest, ZoomFollowsItsSettings)
{
    TChart& c = view.Chart();
    c.Zoom.Allow = false;
    Drag(Qt::LeftButton, PlotPoint(0.2, 0.2), PlotPoint(0.6, 0.8));
    EXPECT_FALSE(c.Zoomed());
    c.Zoom.Allow = true;

    struct Case {
        TTeeZoomDirection direction;
        bool horizontal, vertical;  // which axes the zoom fixes
    };
    // Each case starts unzoomed because the drag back at the end of the previous case undid its
    // zoom.
    for (const Case& k : {Case{tzdHorizontal, true, false}, Case{tzdVertical, false, true}, Case{tzdBoth, true, true}}) {
        const std::string name = EnumNames<TTeeZoomDirection>()[k.direction].toStdString();
        c.Zoom.Direction = k.direction;
        const double xMax = c.BottomAxis.Maximum();
        const double yMax = c.LeftAxis.Maximum();
        Drag(Qt::LeftButton, PlotPoint(0.2, 0.2), PlotPoint(0.6, 0.8));
        EXPECT_TRUE(c.Zoomed()) << name;
        EXPECT_EQ(c.BottomAxis.Automatic(), !k.horizontal) << name;
        EXPECT_EQ(c.LeftAxis.Automatic(), !k.vertical) << name;
        if (!k.horizontal) {
            EXPECT_DOUBLE_EQ(c.BottomAxis.Maximum(), xMax) << name << ": the horizontal range stays";
        }
        if (!k.vertical) {
            EXPECT_DOUBLE_EQ(c.LeftAxis.Maximum(), yMax) << name << ": the vertical range stays";
        }
        // Dragging back along the zoom's direction undoes it.
        Drag(Qt::LeftButton, PlotPoint(0.6, 0.8), PlotPoint(0.2, 0.2));
        EXPECT_FALSE(c.Zoomed()) << name;
    }
}

TEST_F(ChartViewTest, AThinRectangleAcrossTheZoomDirectionDoesNotZoom)
{
    TChart& c = view.Chart();
    struct Case {
        TTeeZoomDirection direction;
        QPoint to;  // from the plot's middle
    };
    // Each drag has almost no extent along the zoomed direction: zero width for horizontal, zero
    // height for vertical, and 2 pixels high for both.
    for (const Case& k : {Case{tzdHorizontal, QPoint(0, 80)}, Case{tzdVertical, QPoint(80, 0)},
                          Case{tzdBoth, QPoint(80, 2)}}) {
        const std::string name = EnumNames<TTeeZoomDirection>()[k.direction].toStdString();
        c.Zoom.Direction = k.direction;
        const QPoint from = PlotPoint(0.4, 0.4);
        Drag(Qt::LeftButton, from, from + k.to);
        EXPECT_FALSE(c.Zoomed()) << name;
        // Also checks the axes were not collapsed to zero range.
        EXPECT_LT(c.BottomAxis.Minimum(), c.BottomAxis.Maximum()) << name;
        EXPECT_LT(c.LeftAxis.Minimum(), c.LeftAxis.Maximum()) << name;
    }
}

TEST_F(ChartViewTest, EachPanningModeScrollsWithTheChosenButtonOnly)
{
    TChart& c = view.Chart();
    struct Case {
        TPanningMode mode;
        TMouseButton scrollButton;
        Qt::MouseButton dragged;
        bool scrollsX, scrollsY, menu;
    };
    const Case cases[] = {
        {pmNone, mbRight, Qt::RightButton, false, false, true},
        {pmHorizontal, mbRight, Qt::RightButton, true, false, false},
        {pmVertical, mbRight, Qt::RightButton, false, true, false},
        {pmBoth, mbRight, Qt::RightButton, true, true, false},
        {pmBoth, mbMiddle, Qt::MiddleButton, true, true, false},
        // The right button that does not scroll still opens the menu.
        {pmBoth, mbMiddle, Qt::RightButton, false, false, true},
        // Scrolling with the left button takes the place of zooming.
        {pmBoth, mbLeft, Qt::LeftButton, true, true, false},
    };
    for (const Case& k : cases) {
        const std::string name = EnumNames<TPanningMode>()[k.mode].toStdString() + " " +
                                 EnumNames<TMouseButton>()[k.scrollButton].toStdString() + " dragging " +
                                 std::to_string(k.dragged);
        // Undoing the zoom and repainting resets the axes between cases, since an earlier drag may
        // have scrolled them.
        c.UndoZoom();
        view.repaint();
        c.AllowPanning = k.mode;
        c.ScrollMouseButton = k.scrollButton;
        const double xMin = c.BottomAxis.Minimum();
        const double yMin = c.LeftAxis.Minimum();
        // A new spy per case counts only this case's menu requests.
        QSignalSpy menu(&view, &ChartView::ContextMenuRequested);

        // The drag goes 40 pixels left and 30 down, so a scroll raises both axes' minimums as the
        // content follows the mouse.
        Drag(k.dragged, PlotPoint(0.5, 0.5), PlotPoint(0.5, 0.5) + QPoint(-40, 30));

        EXPECT_EQ(c.BottomAxis.Minimum() > xMin, k.scrollsX) << name;
        EXPECT_EQ(c.LeftAxis.Minimum() > yMin, k.scrollsY) << name;
        // A scroll also fixes the axis, so Automatic stays true only when nothing scrolled
        // horizontally.
        EXPECT_EQ(c.BottomAxis.Automatic(), !k.scrollsX) << name << ": no zoom either";
        EXPECT_EQ(menu.count(), k.menu ? 1 : 0) << name;
    }
}

TEST_F(ChartViewTest, ARightClickWithoutDraggingAsksForTheMenu)
{
    QSignalSpy menu(&view, &ChartView::ContextMenuRequested);
    const QPoint at = PlotPoint(0.5, 0.5);
    QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, at);
    ASSERT_EQ(menu.count(), 1);
    // The signal's first argument is the position of the click.
    EXPECT_EQ(menu.at(0).at(0).toPoint(), at);
    EXPECT_FALSE(view.Chart().Zoomed());
}

TEST_F(ChartViewTest, DraggingWithTheScrollButtonScrollsInsteadOfAskingForTheMenu)
{
    TChart& c = view.Chart();
    QSignalSpy menu(&view, &ChartView::ContextMenuRequested);
    const double min = c.BottomAxis.Minimum();
    // One pixel's worth of the bottom axis: with a range of 10 over 250 pixels it is 0.04, so the
    // 40-pixel drag should lower the minimum by 1.6.
    const double perPixel = (c.BottomAxis.Maximum() - min) / c.BottomAxis.IAxisSize;
    c.AllowPanning = pmHorizontal;
    const double yMin = c.LeftAxis.Minimum();

    // ScrollMouseButton is left unset here, so this relies on the right button scrolling by
    // default.
    Drag(Qt::RightButton, PlotPoint(0.5, 0.5), PlotPoint(0.5, 0.5) + QPoint(40, 30));

    EXPECT_EQ(menu.count(), 0);
    EXPECT_NEAR(c.BottomAxis.Minimum(), min - 40 * perPixel, 1e-9);
    EXPECT_DOUBLE_EQ(c.LeftAxis.Minimum(), yMin) << "vertical scrolling is not allowed";
}

TEST_F(ChartViewTest, MouseMovesAreReportedWithTheirPosition)
{
    QSignalSpy moves(&view, &ChartView::MouseMoved);
    QTest::mouseMove(&view, QPoint(100, 120));
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(moves.last().at(0).toPoint(), QPoint(100, 120));
}

TEST_F(ChartViewTest, AModelChangeRepaintsTheWidget)
{
    TChart& c = view.Chart();
    const QRect before = c.ChartRect;
    c.LeftAxis.Title.Caption = "Count of particles";
    // Waiting and processing events lets the queued repaint run, which lays the plot out again
    // around the new title.
    QTest::qWait(20);
    QApplication::processEvents();
    EXPECT_NE(c.ChartRect, before) << "the new title took room at the next paint";
}

TEST_F(ChartViewTest, TheZoomRectangleIsDrawnWithTheZoomPenWhileDragging)
{
    const QColor kPen(255, 0, 255);
    TChart& c = view.Chart();
    c.Zoom.Pen.Color = kPen;
    c.Zoom.Pen.Width = 3;
    for (bool visible : {true, false}) {
        c.Zoom.Pen.Visible = visible;
        const QPoint from = PlotPoint(0.2, 0.2);
        const QPoint to = PlotPoint(0.7, 0.7);
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&view, to);
        // The picture is grabbed while the button is still held, so the rectangle being dragged is
        // on it.
        const QImage img = view.grab().toImage();
        // Releasing where the press began makes the drag cover no area.
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, from);
        int onEdge = 0;
        for (int x = from.x(); x <= to.x(); ++x)
            onEdge += img.pixelColor(x, from.y()) == kPen;
        EXPECT_EQ(onEdge > (to.x() - from.x()) / 2, visible) << "pen visible " << visible;
        int across = 0;
        // A vertical scan of 9 pixels across the top edge must meet exactly as many pen pixels as
        // the pen's width, 3.
        for (int y = from.y() - 4; y <= from.y() + 4; ++y)
            across += img.pixelColor((from.x() + to.x()) / 2, y) == kPen;
        EXPECT_EQ(across, visible ? 3 : 0) << "the pen's width";
    }
}

namespace {

// Turned views in which the front plane runs the other way on the screen
// (seen from behind), is slanted, or shrinks into the distance.
struct TurnedView {
    const char* name;
    int rotation, elevation, perspective;
};
// The first three views mirror, slant or shrink the front plane; "usual turn" is a milder case.
const TurnedView kTurnedViews[] = {
    {"rotation 200, elevation 200", 200, 200, 0},
    {"rotation 300, elevation 320", 300, 320, 0},
    {"rotation 60, elevation 300, perspective 80", 60, 300, 80},
    {"usual turn", 345, 345, 15},
};

// Undoes any zoom before turning, so each view starts from the automatic ranges; repaint computes
// Layout3D for the new angles.
void Turn(ChartView& view, const TurnedView& v)
{
    TChart& c = view.Chart();
    c.UndoZoom();
    c.View3D = true;
    c.View3DOptions.Orthogonal = false;
    c.View3DOptions.Rotation = v.rotation;
    c.View3DOptions.Elevation = v.elevation;
    c.View3DOptions.Perspective = v.perspective;
    view.repaint();
}

// Where a point of the front plane (fractions of the front face) is drawn.
QPoint DrawnAt(const TChart& c, double fx, double fy)
{
    const QRectF& f = c.Layout3D.Front;
    // Projects a point of the front face at depth 0 through the current 3D layout to screen
    // pixels.
    return Projection3D(c.Layout3D).Calc(f.left() + fx * f.width(), f.top() + fy * f.height(), 0).toPoint();
}

// The axis values of the front plane under a pixel, and one pixel's worth of each.
QPointF ValuesUnder(const TChart& c, const QPoint& pixel)
{
    QPointF flat;
    // FrontPlanePoint maps a screen pixel back onto the flat front plane; the EXPECT flags a pixel
    // it cannot map.
    EXPECT_TRUE(c.FrontPlanePoint(QPointF(pixel), &flat));
    return QPointF(c.BottomAxis.CalcPosPointF(flat.x()), c.LeftAxis.CalcPosPointF(flat.y()));
}

}  // namespace

TEST_F(ChartViewTest, InATurnedViewAZoomTakesTheValuesUnderTheDraggedCorners)
{
    TChart& c = view.Chart();
    for (const TurnedView& v : kTurnedViews) {
        Turn(view, v);
        // Dragged right, whichever way the plane runs on the screen.
        QPoint from = DrawnAt(c, 0.25, 0.3);
        QPoint to = DrawnAt(c, 0.7, 0.8);
        // The drag must run rightwards, because a backward drag undoes a zoom instead of making
        // one.
        if (to.x() < from.x())
            std::swap(from, to);
        const QPointF a = ValuesUnder(c, from);
        const QPointF b = ValuesUnder(c, to);
        Drag(Qt::LeftButton, from, to);
        ASSERT_TRUE(c.Zoomed()) << v.name;
        // min and max are used because on a mirrored plane the right-hand corner may hold the
        // smaller value.
        EXPECT_NEAR(c.BottomAxis.Minimum(), std::min(a.x(), b.x()), 1e-9) << v.name;
        EXPECT_NEAR(c.BottomAxis.Maximum(), std::max(a.x(), b.x()), 1e-9) << v.name;
        EXPECT_NEAR(c.LeftAxis.Minimum(), std::min(a.y(), b.y()), 1e-9) << v.name;
        EXPECT_NEAR(c.LeftAxis.Maximum(), std::max(a.y(), b.y()), 1e-9) << v.name;
    }
}

TEST_F(ChartViewTest, InATurnedViewScrollingKeepsTheValuesUnderTheMouse)
{
    TChart& c = view.Chart();
    c.AllowPanning = pmBoth;
    c.ScrollMouseButton = mbRight;
    for (const TurnedView& v : kTurnedViews) {
        Turn(view, v);
        const QPoint from = DrawnAt(c, 0.5, 0.5);
        const QPointF before = ValuesUnder(c, from);
        // A pixel's worth of each axis' value at the middle of the plot.
        const QPointF step = ValuesUnder(c, from + QPoint(1, 1)) - before;
        const double tolerance = 3 * (std::abs(step.x()) + std::abs(step.y()));
        const QPoint to = from + QPoint(40, 25);
        // Read before the next drawing lays the plot out again for its new
        // labels (which may move the box a little).
        QTest::mousePress(&view, Qt::RightButton, Qt::NoModifier, from);
        QTest::mouseMove(&view, (from + to) / 2);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::RightButton, Qt::NoModifier, to);
        // Read straight after the release, before any repaint, so the layout is still the one the
        // scroll was computed with.
        const QPointF after = ValuesUnder(c, to);
        EXPECT_NEAR(after.x(), before.x(), tolerance) << v.name;
        EXPECT_NEAR(after.y(), before.y(), tolerance) << v.name;
    }
}
