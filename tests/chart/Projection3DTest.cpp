// The 3D projection on known corners of a plot box.
#include "chart/Projection3D.h"

#include <QTransform>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using chart::Projection3D;
using chart::Projection3DSetup;

namespace {

// A box whose front face is 200 x 100 at (100, 100), 40 pixels deep.
Projection3DSetup Box()
{
    Projection3DSetup s;
    s.Front = QRectF(100, 100, 200, 100);
    s.Depth = 40;
    return s;
}

Projection3DSetup Rotated(int rotation, int elevation, int perspective = 0)
{
    Projection3DSetup s = Box();
    s.Orthogonal = false;
    s.Rotation = rotation;
    s.Elevation = elevation;
    s.Perspective = perspective;
    return s;
}

void ExpectPoint(QPointF actual, double x, double y)
{
    EXPECT_NEAR(actual.x(), x, 1e-9);
    EXPECT_NEAR(actual.y(), y, 1e-9);
}

}  // namespace

TEST(Projection3DTest, ObliqueKeepsTheFrontAndShiftsTheBackAlongTheAngle)
{
    struct Case {
        int angle;
        double dx, dy;  // shift of a back corner
    } cases[] = {
        {45, 40 * std::sqrt(0.5), -40 * std::sqrt(0.5)},
        {90, 0, -40},
        {0, 40, 0},
    };
    for (const Case& c : cases) {
        Projection3DSetup s = Box();
        s.OrthoAngle = c.angle;
        const Projection3D p(s);
        ExpectPoint(p.Calc(100, 100, 0), 100, 100);
        ExpectPoint(p.Calc(300, 200, 0), 300, 200);
        ExpectPoint(p.Calc(100, 100, 40), 100 + c.dx, 100 + c.dy);
        ExpectPoint(p.Calc(300, 200, 40), 300 + c.dx, 200 + c.dy);
    }
}

TEST(Projection3DTest, FacingFrontWithoutPerspectiveShowsTheFrontFaceOnly)
{
    const Projection3D p(Rotated(360, 360));
    ExpectPoint(p.Calc(100, 100, 0), 100, 100);
    ExpectPoint(p.Calc(100, 100, 40), 100, 100);
    ExpectPoint(p.Calc(300, 200, 40), 300, 200);
}

TEST(Projection3DTest, QuarterTurnsShowTheSideAndTheTop)
{
    // Turned a quarter about the vertical axis the left and right edges meet
    // and the box is as wide as it is deep, around the middle.
    const Projection3D side(Rotated(270, 360));
    ExpectPoint(side.Calc(100, 120, 0), 180, 120);
    ExpectPoint(side.Calc(300, 120, 0), 180, 120);
    ExpectPoint(side.Calc(300, 120, 40), 220, 120);
    // Tilted a quarter the top and bottom edges meet.
    const Projection3D top(Rotated(360, 270));
    ExpectPoint(top.Calc(150, 100, 0), 150, 170);
    ExpectPoint(top.Calc(150, 200, 0), 150, 170);
    ExpectPoint(top.Calc(150, 200, 40), 150, 130);
}

TEST(Projection3DTest, TheUsualTurnShowsTheRightSideAndTopWithTheBackFarther)
{
    const Projection3D p(Rotated(345, 345));
    const QPointF front = p.Calc(300, 100, 0);
    const QPointF back = p.Calc(300, 100, 40);
    EXPECT_GT(back.x(), front.x());
    EXPECT_LT(back.y(), front.y());
    EXPECT_GT(p.Distance(300, 100, 40), p.Distance(300, 100, 0));
}

TEST(Projection3DTest, PerspectiveMakesTheBackFaceSmaller)
{
    const Projection3D p(Rotated(360, 360, 50));
    const double frontWidth = p.Calc(300, 150, 0).x() - p.Calc(100, 150, 0).x();
    const double backWidth = p.Calc(300, 150, 40).x() - p.Calc(100, 150, 40).x();
    EXPECT_GT(frontWidth, backWidth);
    // The middle of the box stays in place.
    ExpectPoint(p.Calc(200, 150, 20), 200, 150);
}

TEST(Projection3DTest, ZoomScalesAboutTheMiddleAndOffsetsMoveThePicture)
{
    Projection3DSetup s = Box();
    s.Zoom = 200;
    s.HorizOffset = 7;
    s.VertOffset = -3;
    const Projection3D p(s);
    ExpectPoint(p.Calc(100, 100, 0), 200 - 200 + 7, 150 - 100 - 3);
    ExpectPoint(p.Calc(200, 150, 0), 207, 147);
}

TEST(Projection3DTest, BoundsHoldTheFrontAndTheBack)
{
    Projection3DSetup s = Box();
    s.OrthoAngle = 90;
    EXPECT_EQ(Projection3D(s).Bounds(), QRectF(100, 60, 200, 140));
}

TEST(Projection3DTest, ObliqueDistanceOrdersPointsThatOverlapOnTheScreen)
{
    // Looking along the angle, of two points that land on one screen point
    // the one deeper in the box is farther; with the back up and to the
    // right, the right neighbour of a point and the point above it are nearer.
    Projection3DSetup s = Box();
    s.OrthoAngle = 45;
    const Projection3D p(s);
    const double k = std::sqrt(0.5) * 10;
    ExpectPoint(p.Calc(150, 150, 10), 150 + k, 150 - k);
    ExpectPoint(p.Calc(150 + k, 150 - k, 0), 150 + k, 150 - k);
    EXPECT_GT(p.Distance(150, 150, 10), p.Distance(150 + k, 150 - k, 0));
    EXPECT_LT(p.Distance(160, 150, 20), p.Distance(150, 150, 20));
    EXPECT_LT(p.Distance(150, 140, 20), p.Distance(150, 150, 20));
}

TEST(Projection3DTest, APlaneTransformDrawsTheFlatRectangleOntoAPlaneOfTheBox)
{
    for (const Projection3DSetup& s : {Box(), Rotated(345, 345, 40)}) {
        const Projection3D p(s);
        // The back wall, and the left wall with the flat width along the depth.
        const chart::Point3D back[4] = {{100, 100, 40}, {300, 100, 40}, {300, 200, 40}, {100, 200, 40}};
        const chart::Point3D left[4] = {{100, 100, 0}, {100, 100, 40}, {100, 200, 40}, {100, 200, 0}};
        const QRectF flat(100, 100, 200, 100);
        const QTransform onBack = p.PlaneTransform(flat, back);
        const QTransform onLeft = p.PlaneTransform(flat, left);
        for (double fx : {0.0, 0.3, 1.0})
            for (double fy : {0.0, 0.5, 1.0}) {
                const QPointF at(100 + 200 * fx, 100 + 100 * fy);
                const QPointF b = onBack.map(at);
                const QPointF l = onLeft.map(at);
                const QPointF eb = p.Calc(at.x(), at.y(), 40);
                const QPointF el = p.Calc(100, at.y(), 40 * fx);
                EXPECT_NEAR(b.x(), eb.x(), 1e-6);
                EXPECT_NEAR(b.y(), eb.y(), 1e-6);
                EXPECT_NEAR(l.x(), el.x(), 1e-6);
                EXPECT_NEAR(l.y(), el.y(), 1e-6);
            }
    }
}

TEST(Projection3DTest, AnglesOfAnySizeTurnAsTheirRemainderOfAWholeTurn)
{
    // INT_MIN is 128 degrees short of a whole number of turns, INT_MAX 127 past one.
    struct Case {
        int huge, same;
    } cases[] = {{INT_MIN, 232}, {INT_MAX, 127}, {720 + 30, 30}};
    for (const Case& k : cases) {
        const Projection3D turned(Rotated(k.huge, k.huge, 50));
        const Projection3D plain(Rotated(k.same, k.same, 50));
        for (double z : {0.0, 40.0}) {
            const QPointF a = turned.Calc(100, 200, z);
            ExpectPoint(a, plain.Calc(100, 200, z).x(), plain.Calc(100, 200, z).y());
        }
        Projection3DSetup oblique = Box();
        oblique.OrthoAngle = k.huge;
        Projection3DSetup obliqueSame = Box();
        obliqueSame.OrthoAngle = k.same;
        const QPointF b = Projection3D(oblique).Calc(300, 100, 40);
        const QPointF c = Projection3D(obliqueSame).Calc(300, 100, 40);
        ExpectPoint(b, c.x(), c.y());
    }
}

TEST(Projection3DTest, UnprojectTakesAScreenPointBackOntoThePlaneAsDrawn)
{
    struct Case {
        const char* name;
        Projection3DSetup setup;
    };
    Projection3DSetup zoomed = Rotated(300, 320, 60);
    zoomed.Zoom = 140;
    zoomed.HorizOffset = 25;
    zoomed.VertOffset = -12;
    const Case cases[] = {{"oblique", Box()},
                          {"rotation 200, elevation 200", Rotated(200, 200)},
                          {"rotation 60, elevation 300, perspective 80", Rotated(60, 300, 80)},
                          {"usual turn with perspective", Rotated(345, 345, 15)},
                          {"zoomed and moved", zoomed}};
    for (const Case& c : cases) {
        const Projection3D p(c.setup);
        const QRectF& f = c.setup.Front;
        for (double z : {0.0, c.setup.Depth / 2})
            for (const QPointF& at : {f.topLeft(), f.center(), QPointF(f.left() + 13, f.bottom() - 7), f.bottomRight()}) {
                QPointF back;
                ASSERT_TRUE(p.Unproject(p.Calc(at.x(), at.y(), z), z, &back)) << c.name;
                EXPECT_NEAR(back.x(), at.x(), 1e-6) << c.name;
                EXPECT_NEAR(back.y(), at.y(), 1e-6) << c.name;
            }
    }
    // Seen edge-on, a screen point stands for a whole line of the plane.
    QPointF none;
    EXPECT_FALSE(Projection3D(Rotated(270, 360)).Unproject(QPointF(100, 100), 0, &none));
    EXPECT_FALSE(Projection3D(Rotated(360, 90)).Unproject(QPointF(100, 100), 0, &none));
}
