// Where marks stand: room is left for them as they are placed, also when
// they are moved up clear of each other, and only the points in view have
// one after a zoom or a scroll; on a fixed axis a mark shows or goes
// together with its arrow and shadow.
#include "PictureProbe.h"
#include "chart/BarSeries.h"
#include "chart/Chart.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>

using namespace chart;

namespace {

const QColor kMarkBack(255, 255, 0);
const QColor kTitle(0, 0, 255);

// The graph window's histogram, titled, with marks.
class MarksPlacement : public ::testing::Test {
protected:
    MarksPlacement()
    {
        c.Color = QColor(Qt::white);
        c.BevelOuter = bvNone;
        c.Legend.Visible = false;
        c.MarginTop = 10;
        c.MarginRight = 15;
        c.MarginBottom = 3;
        c.BackWall.Brush.Style = bsClear;
        c.Title.Visible = true;
        c.Title.Font.Color = kTitle;
        c.Title.SetText("Histogram");
        c.BottomAxis.Title.Caption = "Diameter";
        c.LeftAxis.Title.Caption = "Count";
        for (TChartAxis* a : {&c.BottomAxis, &c.LeftAxis}) {
            a->AxisValuesFormat = "###0.###";
            a->Grid.Visible = false;
        }
        bar = new TBarSeries;
        bar->ValueFormat = "###0.###";
        bar->Marks.Visible = true;
        bar->Marks.Color = kMarkBack;
        c.AddSeries(bar);
    }

    // Classes of a bell-shaped population of the given number of grains.
    void Classes(int classes, double grains)
    {
        std::vector<double> weights;
        double total = 0;
        for (int i = 0; i < classes; ++i) {
            const double a = (i - (classes - 1) / 2.0) / (classes / 6.0);
            weights.push_back(std::exp(-a * a / 2));
            total += weights.back();
        }
        for (int i = 0; i < classes; ++i)
            bar->AddXY(i * 0.1 + 0.05, std::round(grains * weights[i] / total));
    }

    QImage Draw() { return picture::Draw(c); }

    static int CountOf(const QImage& img, const QColor& colour, const QRect& within)
    {
        return picture::Count(img, colour, within);
    }

    TChart c;
    TBarSeries* bar = nullptr;
};

}  // namespace

TEST_F(MarksPlacement, StaggeredMarksOfManyGrainsStayInsideThePlotBelowTheTitle)
{
    Classes(20, 1e5);
    ASSERT_TRUE(bar->AutoMarkPosition());
    // Also with the count axis upside down: the marks hang below the bars.
    c.LeftAxis.Inverted = true;
    const QImage inverted = Draw();
    EXPECT_GT(CountOf(inverted, kMarkBack, c.ChartRect), 0);
    EXPECT_EQ(CountOf(inverted, kMarkBack, QRect(0, c.ChartRect.bottom() + 1, inverted.width(), inverted.height())), 0);
    c.LeftAxis.Inverted = false;

    const QImage img = Draw();
    const QRect& plot = c.ChartRect;
    ASSERT_GT(CountOf(img, kMarkBack, plot), 0);
    EXPECT_EQ(CountOf(img, kMarkBack, QRect(0, 0, img.width(), plot.top())), 0) << "no mark above the plot";
    EXPECT_EQ(CountOf(img, kMarkBack, QRect(0, plot.bottom() + 1, img.width(), img.height())), 0);
    // The title keeps all its letters.
    bar->Marks.Visible = false;
    const QImage unmarked = Draw();
    EXPECT_EQ(CountOf(img, kTitle, QRect(0, 0, img.width(), plot.top())),
              CountOf(unmarked, kTitle, QRect(0, 0, img.width(), c.ChartRect.top())));
}

TEST_F(MarksPlacement, NoMarkStandsOverTheAxisLabelsOrOutsideThePlotsSides)
{
    // The graph window's 25 classes; the end classes' marks are wider than
    // their bars, and the staggering moves marks beside each other.
    struct Case {
        double grains;
        QSize window;
    } cases[] = {{1e5, QSize(442, 331)}, {1e3, QSize(442, 331)}, {1e7, QSize(300, 250)}};
    for (const Case& k : cases) {
        bar->Clear();
        Classes(25, k.grains);
        const QImage img = picture::Draw(c, k.window);
        const QRect& plot = c.ChartRect;
        ASSERT_GT(CountOf(img, kMarkBack, plot), 0) << k.grains;
        EXPECT_EQ(CountOf(img, kMarkBack, QRect(0, 0, plot.left(), img.height())), 0) << k.grains << " left";
        EXPECT_EQ(CountOf(img, kMarkBack, QRect(plot.right() + 1, 0, img.width(), img.height())), 0)
            << k.grains << " right";
    }
}

TEST_F(MarksPlacement, AutoMarkPositionLiftsOverlappingMarksAndTheAxisMakesRoomForThem)
{
    Classes(20, 1e5);
    std::vector<double> tops;
    for (bool lift : {false, true}) {
        bar->AutoMarkPosition = lift;
        const QImage img = Draw();
        // The highest mark's ground, over the tallest bar.
        int top = img.height();
        for (int y = 0; y < img.height() && top == img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == kMarkBack) {
                    top = y;
                    break;
                }
        tops.push_back(c.LeftAxis.CalcPosValue(bar->YValues.MaxValue()) - top);
        EXPECT_GE(top, c.ChartRect.top()) << lift;
    }
    // Lifted marks stand higher above the tallest bar than one mark does.
    EXPECT_GT(tops[1], tops[0] + 10);
}

TEST_F(MarksPlacement, AfterAZoomOrAScrollOnlyThePointsInViewHaveMarks)
{
    struct Case {
        const char* name;
        std::function<void(TChart&)> move;
    };
    // The third to the sixth class.
    auto classes = [](TChart& c) {
        return QRect(QPoint(c.BottomAxis.CalcXPosValue(0.2), c.ChartRect.top()),
                     QPoint(c.BottomAxis.CalcXPosValue(0.6), c.ChartRect.bottom()));
    };
    const std::vector<Case> cases = {
        {"zoomed across", [&](TChart& c) {
             c.Zoom.Direction = tzdHorizontal;
             c.ZoomRect(classes(c));
         }},
        {"zoomed both ways: the tall bars reach out of view", [&](TChart& c) {
             c.Zoom.Direction = tzdBoth;
             QRect r = classes(c);
             r.setTop(c.LeftAxis.CalcYPosValue(200));
             c.ZoomRect(r);
         }},
        {"scrolled by three classes",
         [](TChart& c) { c.ScrollBy(c.BottomAxis.CalcXPosValue(0) - c.BottomAxis.CalcXPosValue(0.3), 0); }},
    };
    for (const Case& k : cases) {
        bar->Clear();
        c.UndoZoom();
        Classes(10, 1000);
        Draw();
        k.move(c);
        const QImage img = Draw();
        const QRect& plot = c.ChartRect;
        const TChartAxis& h = c.BottomAxis;
        int inView = 0;
        for (int i = 0; i < bar->Count(); ++i)
            inView += bar->XValues[i] >= h.IMinimum() && bar->XValues[i] <= h.IMaximum();
        ASSERT_GT(inView, 0) << k.name;
        ASSERT_LT(inView, bar->Count()) << k.name;
        EXPECT_GT(CountOf(img, kMarkBack, plot), 0) << k.name;
        // The marks of the bars at the ends of the view may reach a little
        // past its sides; those of the bars out of view would stand further out.
        const int slack = 8;
        EXPECT_EQ(CountOf(img, kMarkBack, QRect(0, 0, plot.left() - slack, img.height())), 0) << k.name;
        EXPECT_EQ(CountOf(img, kMarkBack, QRect(plot.right() + slack, 0, img.width(), img.height())), 0) << k.name;
        EXPECT_EQ(CountOf(img, kMarkBack, QRect(0, 0, img.width(), plot.top())), 0) << k.name;
        EXPECT_EQ(CountOf(img, kMarkBack, QRect(0, plot.bottom() + 1, img.width(), img.height())), 0) << k.name;
    }
}

namespace {

const QColor kArrow(0, 160, 0);
const QColor kShadow(160, 0, 160);

// Whether a pixel of the colour lies in the rectangle.
bool Shows(const QImage& img, const QColor& colour, const QRect& within)
{
    return picture::Count(img, colour, within) > 0;
}

}  // namespace

// The count axis fixed by hand leaves the marks no room of their own: a mark
// is drawn whole with its arrow and shadow, or cut at the plot's edge with
// them, never an arrow or a shadow without its mark.
TEST_F(MarksPlacement, WithAFixedAxisEachArrowAndShadowKeepsItsMark)
{
    Classes(10, 1000);
    bar->Marks.Arrow.Color = kArrow;
    bar->Marks.Shadow.Visible = true;
    bar->Marks.Shadow.Color = kShadow;
    bar->Marks.Shadow.HorizSize = 1;
    bar->Marks.Shadow.VertSize = 1;
    // The automatic axis of the wide window makes room for one row of marks.
    Draw();
    const double automaticTop = c.LeftAxis.IMaximum();
    const double tallest = bar->YValues.MaxValue();
    // In a narrow window the two tallest marks overlap and one moves up. The
    // top fixed from the tallest bar's height up to above the automatic one.
    for (double top = tallest + 1; top <= automaticTop + 10; top += 1) {
        c.LeftAxis.SetMinMax(10, top);
        const QImage img = picture::Draw(c, QSize(200, 331));
        const QRect& plot = c.ChartRect;
        const QRect above(0, 0, img.width(), plot.top());
        for (const QColor& part : {kMarkBack, kArrow, kShadow})
            EXPECT_FALSE(Shows(img, part, above)) << "top " << top << ": nothing of a mark over the title";
        // Each arrow's upper end meets its mark's ground, past its frame and
        // the shadow of a mark over it.
        for (int x = plot.left(); x <= plot.right(); ++x) {
            const QRect arrow = picture::Find(img, kArrow, QRect(x, plot.top(), 1, plot.height()), 0);
            if (!arrow.isEmpty()) {
                EXPECT_TRUE(Shows(img, kMarkBack, QRect(x - 1, arrow.top() - 6, 3, 6)))
                    << "top " << top << ": the arrow at x " << x << " runs to " << arrow.top() << " without its mark";
            }
        }
        // Each bit of shadow lies by a mark's ground or under it.
        QPoint lone(-1, -1);
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                if (img.pixelColor(x, y) == kShadow && !Shows(img, kMarkBack, QRect(x - 3, plot.top(), 7, y - plot.top() + 1)))
                    lone = QPoint(x, y);
        EXPECT_EQ(lone, QPoint(-1, -1)) << "top " << top << ": a shadow without its mark";
        // Where one row of marks fits under the top, the mark moved up stays
        // whole inside the plot (over its neighbour where it must).
        if (top >= automaticTop) {
            EXPECT_GT(picture::Find(img, kMarkBack, plot, 0).top(), plot.top()) << "top " << top;
        }
    }
}

// Flat, the automatic count axis makes room for the lifted marks inside the
// plot's frame: none stands on the frame line or above it.
TEST_F(MarksPlacement, MarksStandInsideThePlotFrame)
{
    struct Case {
        int classes;
        double grains;
        QSize window;
    } cases[] = {{15, 2000, QSize(442, 331)}, {20, 1e5, QSize(442, 331)}, {25, 1e3, QSize(300, 250)}};
    c.Title.Visible = false;
    for (const Case& k : cases) {
        bar->Clear();
        Classes(k.classes, k.grains);
        const QImage img = picture::Draw(c, k.window);
        const QRect& plot = c.ChartRect;
        ASSERT_GT(CountOf(img, kMarkBack, plot), 0) << k.classes;
        EXPECT_EQ(CountOf(img, kMarkBack, QRect(0, 0, img.width(), plot.top() + 1)), 0) << k.classes << " classes";
    }
}
