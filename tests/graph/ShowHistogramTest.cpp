/*
 * Drives MyDraw::ShowHistogram, which counts values into equal-width classes and shows them as
 * bars in the graph window modally, and checks what the window held while it was up. The fixture's
 * ModalScope catches each modal window and passes it to Inspect, which copies the window's state
 * into `seen`. The assertions therefore run after ShowHistogram has returned and the window is
 * gone. ScriptedDialogsScope records error boxes instead of opening them, and gui::RunGuarded runs
 * a call the way a handler would, so a runtime error ends in one of those boxes.
 */
#include "graph/ShowHistogram.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>

#include "ModalScope.h"
#include "chart/BarSeries.h"
#include "chart/ChartView.h"
#include "graph/TfrmGrafEn.h"
#include "gui/HandlerGuard.h"
#include "gui/ScriptedDialogs.h"
#include "runtime/Errors.h"

namespace {

using MyDraw::ShowHistogram;

// Compared with exact double equality, so each expected position and count must equal the computed
// value bit for bit.
struct Point {
    double x, y;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

// Pairs the i-th X and Y value of every point, in series order.
std::vector<Point> PointsOf(const chart::TChartSeries& series)
{
    std::vector<Point> points;
    for (int i = 0; i < series.Count(); ++i)
        points.push_back({series.XValues[i], series.YValues[i]});
    return points;
}

// What a test saw of the graph window while it was shown.
struct Seen {
    bool sameAsGlobal = false;
    QString caption;
    QSize size;
    // Starts true, so a false reading shows the window really disabled the action.
    bool equalScaleEnabled = true;
    QString bottomTitle, leftTitle;
    bool titleVisible = false;
    QStringList titleLines;
    int seriesCount = 0;
    QString seriesClass;
    std::vector<Point> points;
    QString valueFormat;
    bool marksVisible = false;
    QStringList markTexts;  // as the marks show each bar's count
};

// Runs inside the modal display. The reference dynamic_cast throws std::bad_cast if the dialog is
// not the graph window. Series details are read only when exactly one series exists, so with a
// wrong count they stay empty and the point checks fail.
Seen Inspect(QDialog& dialog)
{
    auto& window = dynamic_cast<TfrmGrafEn&>(dialog);
    const chart::TChart& c = window.Chart();
    Seen s;
    // The global pointer must name this window while it is shown; later checks expect it to be
    // null afterwards.
    s.sameAsGlobal = frmGrafEn == &window;
    s.caption = window.windowTitle();
    s.size = window.size();
    s.equalScaleEnabled = window.JednakaMjeraOsi->isEnabled();
    s.bottomTitle = c.BottomAxis.Title.Caption;
    s.leftTitle = c.LeftAxis.Title.Caption;
    s.titleVisible = c.Title.Visible;
    s.titleLines = c.Title.Text;
    s.seriesCount = c.SeriesCount();
    if (s.seriesCount == 1) {
        const chart::TChartSeries& series = *c.Series(0);
        s.seriesClass = series.ClassName();
        s.points = PointsOf(series);
        s.valueFormat = series.ValueFormat;
        s.marksVisible = series.Marks.Visible;
        // Uses the series' own mark formatting on each count, giving the text its marks would
        // show.
        for (int i = 0; i < series.Count(); ++i)
            s.markTexts << series.FormatMarkValue(series.YValues[i]);
    }
    return s;
}

class ShowHistogramTest : public ::testing::Test {
protected:
    gui::ScriptedDialogsScope dialogs;
    Seen seen;
    // Declared after `dialogs` and `seen`, so both exist whenever the callback writes `seen`.
    ModalScope modal{[this](QDialog& d) { seen = Inspect(d); }};
};

TEST_F(ShowHistogramTest, ShowsOneBarPerClassInTheGraphWindowAndLeavesTheCallersListAlone)
{
    std::vector<double> data{5, 2, 1, 3, 2};
    // Four classes over 1..5 are 1 wide, centred at 1.5, 2.5, 3.5 and 4.5. The values give counts
    // 1, 2, 1, 1, so the maximum 5 falls in the last class.
    ShowHistogram(data, 4, "Diameter (mm)", "Frequency", "", true);

    EXPECT_EQ(modal.Shown(), 1);
    EXPECT_TRUE(seen.sameAsGlobal);
    EXPECT_EQ(seen.caption, "Graph");
    EXPECT_EQ(seen.size, QSize(442, 350));
    EXPECT_FALSE(seen.equalScaleEnabled);
    EXPECT_EQ(seen.bottomTitle, "Diameter (mm)");
    EXPECT_EQ(seen.leftTitle, "Frequency");
    EXPECT_EQ(seen.seriesCount, 1);
    EXPECT_EQ(seen.seriesClass, "TBarSeries");
    EXPECT_EQ(seen.points, (std::vector<Point>{{1.5, 1}, {2.5, 2}, {3.5, 1}, {4.5, 1}}));
    EXPECT_EQ(seen.valueFormat, "###0.###");
    EXPECT_TRUE(seen.marksVisible);

    // The caller's values keep their order, and the global window pointer is reset once the
    // display ends.
    EXPECT_EQ(data, (std::vector<double>{5, 2, 1, 3, 2}));
    EXPECT_EQ(frmGrafEn, nullptr);
    EXPECT_TRUE(dialogs->Calls().empty());
}

TEST_F(ShowHistogramTest, BarsOfSingleAndEqualValues)
{
    struct Case {
        std::vector<double> data;
        int numClasses;
        std::vector<Point> points;
    };
    // Five equal values make the class width zero, so all three bars sit at x 4 and every value is
    // counted in the last class.
    const Case cases[] = {
        {{0.75}, 1, {{0.75, 1}}},
        {{4, 4, 4, 4, 4}, 3, {{4, 0}, {4, 0}, {4, 5}}},
    };
    for (Case c : cases) {
        ShowHistogram(c.data, c.numClasses, "x", "Frequency", "", false);
        EXPECT_EQ(seen.points, c.points);
        EXPECT_FALSE(seen.marksVisible);
    }
}

TEST_F(ShowHistogramTest, MarksShowTheCountsAsPlainWholeNumbers)
{
    struct Case {
        std::vector<double> data;
        int numClasses;
        QStringList marks;
    };
    // 1..5 in 2 classes is 2 wide: 1, 2 and 2 fall in the first class and 3 and 5 in the last.
    const Case cases[] = {
        {{1, 2, 2, 3, 5}, 2, {"3", "2"}},
        // No thousands separator.
        {std::vector<double>(1234, 0.5), 1, {"1234"}},
    };
    for (Case c : cases) {
        ShowHistogram(c.data, c.numClasses, "x", "Frequency", "", true);
        EXPECT_EQ(seen.markTexts, c.marks);
    }
}

TEST_F(ShowHistogramTest, ChartTitleShownWhenGivenOneLinePerLineBreak)
{
    struct Case {
        QString title;
        bool visible;
        QStringList lines;
    };
    const Case cases[] = {
        {"", false, {}},
        {"Settling velocity", true, {"Settling velocity"}},
        {"Population\nof spheres", true, {"Population", "of spheres"}},
    };
    for (const Case& c : cases) {
        std::vector<double> data{1, 2};
        ShowHistogram(data, 2, "x", "y", c.title, true);
        EXPECT_EQ(seen.titleVisible, c.visible) << c.title.toStdString();
        EXPECT_EQ(seen.titleLines, c.lines) << c.title.toStdString();
    }
}

TEST_F(ShowHistogramTest, RefusesAnEmptyListAndTooManyClassesBeforeAnythingHappens)
{
    struct Case {
        std::vector<double> data;
        int numClasses;
        const char* text;
    };
    // An empty list is refused even with zero classes, so the empty check comes first. 65536 is
    // one over the largest allowed count. No case opens a window.
    const Case cases[] = {
        {{}, 10, MyDraw::kNoValuesText},
        {{}, 0, MyDraw::kNoValuesText},
        {{3, 1, 2}, 65536, MyDraw::kTooManyClassesText},
    };
    for (const Case& c : cases) {
        std::vector<double> data = c.data;
        ShowHistogram(data, c.numClasses, "x", "y", "", true);
        EXPECT_EQ(dialogs->Last().kind, gui::ScriptedDialogs::Kind::Error);
        EXPECT_EQ(dialogs->Last().text, c.text);
        EXPECT_EQ(data, c.data);
    }
    EXPECT_EQ(modal.Shown(), 0);
}

TEST_F(ShowHistogramTest, LargestClassCountIsShown)
{
    std::vector<double> data{0, 1};
    // With 0..1 spread over 65535 classes, the two values land in the first and the last class.
    ShowHistogram(data, 65535, "x", "y", "", false);
    ASSERT_EQ(seen.points.size(), 65535u);
    EXPECT_EQ(seen.points.front().y, 1);
    EXPECT_EQ(seen.points.back().y, 1);
}

// The caller runs the histogram inside its handler, whose guard shows the
// runtime's error box.
TEST_F(ShowHistogramTest, ZeroOrNegativeClassCountsEndInTheRuntimesErrorWithoutAWindow)
{
    struct Case {
        std::vector<double> data;
        int numClasses;
        const char* text;
    };
    // A range of 5 - 1 = 4 divided by 0 classes is a division by zero, and 2 - 2 = 0 divided by 0
    // is an invalid operation. A negative count ends in a range check.
    const Case cases[] = {
        {{5, 1, 3}, 0, "Floating point division by zero"},
        {{2, 2}, 0, "Invalid floating point operation"},
        {{5, 1, 3}, -1, "Range check error"},
    };
    for (const Case& c : cases) {
        std::vector<double> data = c.data;
        gui::RunGuarded([&] { ShowHistogram(data, c.numClasses, "x", "y", "", true); });
        EXPECT_EQ(dialogs->Last().kind, gui::ScriptedDialogs::Kind::Error);
        EXPECT_EQ(dialogs->Last().text, c.text);
        EXPECT_EQ(data, c.data);
        EXPECT_EQ(frmGrafEn, nullptr);
    }
    EXPECT_EQ(modal.Shown(), 0);

    // After those errors the same values still display: 2 classes of width 2 centred at 2 and 4,
    // holding 1 and then 3 and 5.
    std::vector<double> data{5, 1, 3};
    ShowHistogram(data, 2, "x", "y", "", true);
    EXPECT_EQ(modal.Shown(), 1);
    EXPECT_EQ(seen.points, (std::vector<Point>{{2, 1}, {4, 2}}));
}

TEST(ShowHistogram, FreesSeriesAndWindowWhenTheDisplayEndsInAnError)
{
    gui::ScriptedDialogsScope dialogs;
    QPointer<TfrmGrafEn> window;
    // The throw inside the display checks cleanup. The QPointer turns null once the window is
    // deleted, and the global pointer is reset even though the exception escapes ShowHistogram.
    const ModalScope modal([&](QDialog& d) {
        window = &dynamic_cast<TfrmGrafEn&>(d);
        throw rt::Error("display failed");
    });
    std::vector<double> data{1, 2, 3};
    EXPECT_THROW(ShowHistogram(data, 3, "x", "y", "", true), rt::Error);
    EXPECT_EQ(modal.Shown(), 1);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(frmGrafEn, nullptr);
}

}  // namespace
