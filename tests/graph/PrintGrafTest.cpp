/*
 * Tests the print-layout window without any print queue: its controls, what loading from the chart
 * sets, the preview page and its four margin lines, mouse drags over the preview, and the error
 * boxes for unreadable margins. The fixture resets the shared PrintGrafState, puts a histogram in
 * the graph window's chart and creates the print window on it. Most tests call Open first, because
 * the chart's settings reach the window only when it is activated. Answers and recorded messages
 * come from the scripted dialogs, so no real box ever opens.
 */
#include "graph/TfrmPrintGraf.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QApplication>
#include <cstdio>

#include "ScreenHistogram.h"
#include "TitleInk.h"
#include "chart/Chart.h"
#include "chart/ChartView.h"
#include "printlayout/PrintGrafImage.h"
#include "graph/TfrmGrafEn.h"
#include "gui/ScriptedDialogs.h"
#include "gui/UpDown.h"

// Shows a rectangle in failure messages (found by argument lookup).
static void PrintTo(const TPreviewRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

namespace {

using Kind = gui::ScriptedDialogs::Kind;

// A histogram in the graph window's chart, laid out as on screen; the print
// window opened on it as the graph window's "Print" does.
class PrintGrafTest : public ::testing::Test {
protected:
    PrintGrafTest()
    {
        // PrintGrafState is global and outlives each test, so a rectangle or grab flag left by an
        // earlier test would otherwise carry into this one.
        PrintGrafState = TPrintGrafState{};
        AddScreenHistogram(chart());
        // w is read from frmPrintGraf only after CreatePrintGraf, and owner keeps the window alive
        // for the test.
        owner = CreatePrintGraf(chart());
        w = frmPrintGraf;
    }

    chart::TChart& chart() { return graph.Chart(); }

    // Shows the window and lets it be activated, which loads it.
    void Open()
    {
        w->show();
        w->activateWindow();
        // Being an ASSERT inside a void helper, a failure here ends only Open; the test body still
        // runs on and reports its own failures.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    void ClickOrientation(int index) { w->PrinterOrientationItems->button(index)->click(); }

    void SetMargins(const char* top, const char* bottom, const char* left, const char* right)
    {
        w->PrinterMarginTop->setText(top);
        w->PrinterMarginBottom->setText(bottom);
        w->PrinterMarginLeft->setText(left);
        w->PrinterMarginRight->setText(right);
    }

    QStringList Margins() const
    {
        return {w->PrinterMarginTop->text(), w->PrinterMarginBottom->text(), w->PrinterMarginLeft->text(),
                w->PrinterMarginRight->text()};
    }

    // The rectangle as the four lines show it, in image pixels.
    TPreviewRect LinesRect() const
    {
        // The lines and the image share Panel2 as their parent, so subtracting the image's
        // position turns line positions into page pixels; a left line at x 97 over an image at x
        // 73 reads as 24.
        const QPoint page = w->PrintImage->pos();
        return {w->LeftLine->x() - page.x(), w->TopLine->y() - page.y(), w->RightLine->x() - page.x(),
                w->BottomLine->y() - page.y()};
    }

    int Cursor() const { return w->PrintImage->Cursor(); }

    // Where the preview page is not white.
    QRect Ink() const
    {
        // The bounding box of every non-white pixel, grown one pixel at a time; it stays an empty
        // QRect when the page is all white or null.
        const QImage& page = w->PrintImage->Picture();
        QRect ink;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y) != QColor(Qt::white))
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    gui::ScriptedDialogsScope dialogs;
    TfrmGrafEn graph;
    std::unique_ptr<QDialog> owner;
    TfrmPrintGraf* w = nullptr;
};

TEST_F(PrintGrafTest, WindowAndControls)
{
    // Nothing has been loaded yet: the combo box shows its own text, every margin field reads "0",
    // and each up-down is tied to its field with a range of 0 to 100 in steps of 1.
    EXPECT_EQ(w->windowTitle(), "Print Graph");
    EXPECT_EQ(w->size(), QSize(495, 408));
    EXPECT_EQ(w->findChild<QLabel*>("Label60")->text(), "Printer:");
    EXPECT_EQ(w->findChild<QComboBox*>("PrinterName")->currentText(), "PrinterName");
    EXPECT_TRUE(w->PrinterName->isEditable());
    EXPECT_EQ(w->findChild<QPushButton*>("PrinterSetup")->text(), "&Setup...");
    EXPECT_EQ(w->findChild<QPushButton*>("PrinterPrint")->text(), "&Print");
    EXPECT_EQ(w->findChild<QPushButton*>("Button1")->text(), "&Close");
    EXPECT_EQ(w->findChild<QGroupBox*>("PrinterOrientation")->title(), "Orientation");
    EXPECT_EQ(w->PrinterOrientationItems->button(0)->text(), "Portrait");
    EXPECT_EQ(w->PrinterOrientationItems->button(1)->text(), "Landscape");
    EXPECT_EQ(w->findChild<QGroupBox*>("PrinterMargins")->title(), "Margins (%)");
    EXPECT_EQ(w->findChild<QCheckBox*>("PrintProportional")->text(), "Proportional");
    EXPECT_EQ(w->findChild<QFrame*>("Panel2")->geometry(), QRect(171, 50, 306, 306));
    EXPECT_EQ(w->findChild<PrintGrafImage*>("PrintImage")->parentWidget(), w->Panel2);
    for (const char* name : {"PrinterMarginTop", "PrinterMarginLeft", "PrinterMarginRight", "PrinterMarginBottom"}) {
        SCOPED_TRACE(name);
        auto* field = w->findChild<QLineEdit*>(name);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), "0");
        auto* upDown = w->findChild<gui::UpDown*>(QString(name) + "UpDown");
        ASSERT_NE(upDown, nullptr);
        EXPECT_EQ(upDown->Associate(), field);
        EXPECT_EQ(upDown->Min(), 0);
        EXPECT_EQ(upDown->Max(), 100);
        EXPECT_EQ(upDown->Increment(), 1);
    }
    for (const char* name : {"LeftLine", "RightLine", "TopLine", "BottomLine"})
        EXPECT_EQ(w->findChild<QFrame*>(name)->parentWidget(), w->Panel2) << name;
}

TEST_F(PrintGrafTest, ActivationLoadsTheChartsSettings)
{
    // QMargins takes left, top, right, bottom, which is why the fields, listed top, bottom, left,
    // right, read 7, 13, 5, 11.
    chart().PrintMargins = QMargins(5, 7, 11, 13);
    chart().PrintProportional = false;
    w->PrintProportional->setChecked(true);
    w->PrinterOrientationItems->button(kPortrait)->setChecked(true);

    Open();

    EXPECT_EQ(Margins(), QStringList({"7", "13", "5", "11"}));
    EXPECT_EQ(w->PrinterMarginTopUpDown->Position(), 7);
    EXPECT_EQ(w->PrinterMarginRightUpDown->Position(), 11);
    EXPECT_FALSE(w->PrintProportional->isChecked());
    // Portrait was checked before opening, but loading replaces it with landscape, and the
    // proportional box likewise follows the chart.
    EXPECT_EQ(w->OrientationIndex(), kLandscape);
    // The page is centred in the 306-pixel panel: (306 - 226) / 2 = 40 and (306 - 160) / 2 = 73.
    EXPECT_EQ(w->PrintImage->geometry(), QRect(40, 73, 226, 160));
    // 5 % of 226, 7 % of 160, (1 - 11 %) of 226, (1 - 13 %) of 160.
    EXPECT_EQ(PrintGrafState.PreviewRect, (TPreviewRect{11, 11, 201, 139}));
    EXPECT_EQ(LinesRect(), PrintGrafState.PreviewRect);
    // The list holds exactly the system's printers, however many there are.
    EXPECT_EQ(w->PrinterName->count(), QPrinterInfo::availablePrinterNames().size());
}

// A message box or the print dialog closing over the window hands the
// activation back to it; that is no new activation, and what the user chose
// stays (the orders a desktop hands it back in are in PrintGrafPrintingTest).
// Coming back from another window loads again.
TEST_F(PrintGrafTest, ReturningFromABoxItOpenedKeepsWhatWasChosen)
{
    chart().PrintProportional = false;
    Open();
    ClickOrientation(kPortrait);
    w->PrinterMarginTop->setText("40");
    const TPreviewRect chosen = PrintGrafState.PreviewRect;

    // Activation reaches the widgets through the event queue.
    const auto activate = [](QWidget* window) {
        window->activateWindow();
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    };
    const auto activateAfter = [&](QWidget& other) {
        other.show();
        ASSERT_TRUE(activate(&other));
        other.close();
        ASSERT_TRUE(activate(w));
    };
    // A modal child closing gives the activation back without a reload, and the chosen portrait
    // and margin stay.
    QDialog box(w);
    box.setWindowModality(Qt::ApplicationModal);  // as every box the window opens
    activateAfter(box);
    EXPECT_EQ(w->OrientationIndex(), kPortrait);
    EXPECT_EQ(w->PrinterMarginTop->text(), "40");
    EXPECT_EQ(PrintGrafState.PreviewRect, chosen);

    QWidget otherWindow;
    activateAfter(otherWindow);
    // Activation that follows a different top-level window loads the chart's settings again,
    // bringing back landscape and 15.
    EXPECT_EQ(w->OrientationIndex(), kLandscape);
    EXPECT_EQ(w->PrinterMarginTop->text(), "15");
}

TEST_F(PrintGrafTest, PreviewIsTheChartInsideTheMarginsOnAWhitePage)
{
    Open();
    const QImage& page = w->PrintImage->Picture();
    ASSERT_EQ(page.size(), QSize(226, 160));
    // 15 % margins on the 226 x 160 page, truncated: 33.9 becomes 33, 24, 192.1 becomes 192, and
    // 136.
    ASSERT_EQ(PrintGrafState.PreviewRect, (TPreviewRect{33, 24, 192, 136}));
    // Axes, bars and labels, inside the margins.
    const QRect ink = Ink();
    // QRect built from two corner points includes both, so 191 and 135 are the last pixels inside
    // the 192 and 136 edges.
    EXPECT_TRUE(QRect(QPoint(33, 24), QPoint(191, 135)).contains(ink)) << ink.x() << "," << ink.y() << " "
                                                                      << ink.width() << "x" << ink.height();
    EXPECT_GT(ink.width(), 80);
    EXPECT_GT(ink.height(), 60);
}

// The preview is the printed page in small: the chart laid out on the paper
// and the page reduced evenly, so text keeps its shape on a page of any
// orientation.
TEST_F(PrintGrafTest, PreviewKeepsTheShapeOfText)
{
    chart().PrintProportional = false;
    // The title's height-to-width ratio on screen is the reference; both orientations must keep it
    // within 15 %.
    const QRect onScreen = ScreenTitleInk(chart(), 60);
    const double screenShape = double(onScreen.height()) / onScreen.width();
    Open();
    SetMargins("10", "10", "10", "10");
    for (const int orientation : {kPortrait, kLandscape}) {
        SCOPED_TRACE(orientation);
        ClickOrientation(orientation);
        const QRect preview = BlueInk(w->PrintImage->Picture());
        ASSERT_GT(preview.height(), 8);
        EXPECT_NEAR(double(preview.height()) / preview.width() / screenShape, 1.0, 0.15);
    }
}

struct RectCase {
    const char* name;
    int orientation;
    const char *top, *bottom, *left, *right;
    QRect image;
    TPreviewRect rect;
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class PrintGrafRectTest : public PrintGrafTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(PrintGrafRectTest, OrientationClickSizesThePageAndPlacesTheLines)
{
    const RectCase& c = GetParam();
    Open();
    SetMargins(c.top, c.bottom, c.left, c.right);
    ClickOrientation(c.orientation);

    EXPECT_EQ(w->PrintImage->geometry(), c.image);
    EXPECT_EQ(PrintGrafState.PreviewRect, c.rect);
    EXPECT_EQ(LinesRect(), c.rect);
    // The lines span the whole page.
    EXPECT_EQ(w->TopLine->geometry(), QRect(c.image.left(), c.image.top() + c.rect.Top, c.image.width(), 1));
    EXPECT_EQ(w->LeftLine->geometry(), QRect(c.image.left() + c.rect.Left, c.image.top(), 1, c.image.height()));
    EXPECT_EQ(w->PrintImage->Picture().size(), c.image.size());
}

// Each rectangle edge is a percentage of the page truncated toward zero; in beyond_the_page, -5 %
// of 226 is -11.3, giving -11, and the bottom (1 - 1.2) x 226 is -45.2, giving -45, so
// out-of-range margins are not clamped.
INSTANTIATE_TEST_SUITE_P(
    Pages, PrintGrafRectTest,
    ::testing::Values(RectCase{"portrait_15", kPortrait, "15", "15", "15", "15", {73, 40, 160, 226}, {24, 33, 136, 192}},
                      RectCase{"landscape_15", kLandscape, "15", "15", "15", "15", {40, 73, 226, 160}, {33, 24, 192, 136}},
                      RectCase{"portrait_0", kPortrait, "0", "0", "0", "0", {73, 40, 160, 226}, {0, 0, 160, 226}},
                      // 10 % off the far side of 160 pixels is 144, not 143.
                      RectCase{"landscape_10", kLandscape, "10", "10", "15", "15", {40, 73, 226, 160}, {33, 16, 192, 144}},
                      RectCase{"beyond_the_page", kPortrait, "-5", "120", "0", "100", {73, 40, 160, 226}, {0, -11, 0, -45}}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return std::string(info.param.name); });

struct PresetCase {
    const char* name;
    int orientation;
    QStringList fields;  // top, bottom, left, right
    TPreviewRect rect;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class PrintGrafPresetTest : public PrintGrafTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PrintGrafPresetTest, ProportionalSetsTheMarginsAndRedraws)
{
    const PresetCase& c = GetParam();
    chart().PrintProportional = false;
    Open();
    w->PrinterOrientationItems->button(c.orientation)->setChecked(true);

    w->PrintProportional->click();

    EXPECT_EQ(Margins(), c.fields);
    EXPECT_EQ(PrintGrafState.PreviewRect, c.rect);
    EXPECT_TRUE(chart().PrintProportional());
    // The chart's print margins wait for printing.
    EXPECT_EQ(chart().PrintMargins(), QMargins(15, 15, 15, 15));
}

INSTANTIATE_TEST_SUITE_P(Presets, PrintGrafPresetTest,
                         ::testing::Values(PresetCase{"portrait", kPortrait, {"30", "30", "15", "15"}, {24, 67, 136, 158}},
                                           PresetCase{"landscape", kLandscape, {"10", "10", "15", "15"}, {33, 16, 192, 144}}),
                         [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

TEST_F(PrintGrafTest, UncheckingProportionalLeavesTheFields)
{
    Open();
    ASSERT_TRUE(w->PrintProportional->isChecked());
    SetMargins("1", "2", "3", "4");
    w->PrintProportional->click();
    EXPECT_EQ(Margins(), QStringList({"1", "2", "3", "4"}));
    EXPECT_FALSE(chart().PrintProportional());
    // After unchecking, the fields are kept and the rectangle is recomputed from them at the
    // landscape page size.
    EXPECT_EQ(PrintGrafState.PreviewRect, MarginsToRect(1, 2, 3, 4, 226, 160));
}

TEST_F(PrintGrafTest, TypingChangesNothingUntilARefresh)
{
    Open();
    const TPreviewRect before = PrintGrafState.PreviewRect;
    // The click appends to the loaded "15", and no refresh follows a keystroke.
    QTest::keyClicks(w->PrinterMarginLeft, "0");  // "150"
    EXPECT_EQ(w->PrinterMarginLeft->text(), "150");
    EXPECT_EQ(PrintGrafState.PreviewRect, before);
    EXPECT_EQ(chart().PrintMargins(), QMargins(15, 15, 15, 15));
}

TEST_F(PrintGrafTest, MarginFieldsTakeNumericKeysOnly)
{
    w->PrinterMarginTop->clear();
    // Letters, the space and the plus sign are dropped, leaving only the digits.
    QTest::keyClicks(w->PrinterMarginTop, "1a 2+x");
    EXPECT_EQ(w->PrinterMarginTop->text(), "12");
}

TEST_F(PrintGrafTest, EnterPressesNoButton)
{
    Open();
    QTest::keyClick(w->PrinterName, Qt::Key_Return);
    QTest::keyClick(w->PrinterMarginTop, Qt::Key_Return);
    // Return in the combo box or a field must neither start a dialog nor close the window.
    EXPECT_TRUE(dialogs->Calls().empty());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(PrintGrafTest, UpDownArrowsChangeTheFieldOnly)
{
    Open();
    const TPreviewRect before = PrintGrafState.PreviewRect;
    // The arrow moves the field from 15 to 16 without redrawing the preview.
    w->PrinterMarginTopUpDown->Click(gui::UpDownButton::Up);
    EXPECT_EQ(w->PrinterMarginTop->text(), "16");
    EXPECT_EQ(PrintGrafState.PreviewRect, before);
}

// Presses, moves and releases the left button over the preview page.
class PrintGrafDragTest : public PrintGrafTest {
protected:
    void Hover(int x, int y) { QTest::mouseMove(w->PrintImage, QPoint(x, y)); }
    void Press(int x, int y) { QTest::mousePress(w->PrintImage, Qt::LeftButton, {}, QPoint(x, y)); }
    void Release(int x, int y) { QTest::mouseRelease(w->PrintImage, Qt::LeftButton, {}, QPoint(x, y)); }
    void Drag(QPoint from, QPoint to)
    {
        Hover(from.x(), from.y());
        Press(from.x(), from.y());
        Hover(to.x(), to.y());
        Release(to.x(), to.y());
    }
    // Portrait at 15 % on the 160 x 226 page gives left 24, top 33 (33.9 truncated), right 136 and
    // bottom 192 (192.1 truncated), the rectangle all drag tests start from.
    void OpenPortrait15()
    {
        chart().PrintProportional = false;
        Open();
        SetMargins("15", "15", "15", "15");
        ClickOrientation(kPortrait);
        ASSERT_EQ(PrintGrafState.PreviewRect, (TPreviewRect{24, 33, 136, 192}));
    }
};

TEST_F(PrintGrafDragTest, CursorShowsWhatAPressWouldGrab)
{
    OpenPortrait15();
    struct {
        QPoint at;
        int cursor;
    } const cases[] = {
        {{80, 100}, PrintGrafImage::crDrag},    // inside
        {{5, 5}, PrintGrafImage::crDefault},    // outside
        {{25, 100}, PrintGrafImage::crHSplit},  // one pixel right of the left line
        {{135, 100}, PrintGrafImage::crHSplit},
        {{80, 32}, PrintGrafImage::crVSplit},   // one pixel above the top line
        {{80, 193}, PrintGrafImage::crVSplit},
        {{25, 34}, PrintGrafImage::crVSplit},   // near a corner the horizontal line wins
    };
    for (const auto& c : cases) {
        Hover(c.at.x(), c.at.y());
        EXPECT_EQ(Cursor(), c.cursor) << c.at.x() << "," << c.at.y();
    }
    // Two pixels away a line is no longer hit.
    Hover(26, 100);
    EXPECT_EQ(Cursor(), PrintGrafImage::crDrag);
    Hover(22, 100);
    EXPECT_EQ(Cursor(), PrintGrafImage::crDefault);
}

TEST_F(PrintGrafDragTest, DraggingALineSetsItsMarginAndRedraws)
{
    OpenPortrait15();
    Drag({24, 100}, {40, 120});
    // The new left edge 40 gives a margin of 40 x 100 / 160 = 25.
    EXPECT_EQ(w->PrinterMarginLeft->text(), "25");
    EXPECT_EQ(PrintGrafState.PreviewRect, (TPreviewRect{40, 33, 136, 192}));
    EXPECT_EQ(LinesRect(), PrintGrafState.PreviewRect);
    // The release clears the grab flag, so a later hover grabs nothing.
    EXPECT_FALSE(PrintGrafState.GrabLeft);

    Drag({80, 33}, {80, 33});
    EXPECT_EQ(w->PrinterMarginTop->text(), "14");  // Trunc(3300 / 226)

    Drag({80, 191}, {80, 200});
    EXPECT_EQ(w->PrinterMarginBottom->text(), "11");  // Trunc(100 - 20000 / 226)
    EXPECT_EQ(Margins(), QStringList({"14", "11", "25", "15"}));
    // The chart's print margins wait for printing.
    EXPECT_EQ(chart().PrintMargins(), QMargins(15, 15, 15, 15));
}

TEST_F(PrintGrafDragTest, ChartFollowsADraggedLine)
{
    OpenPortrait15();
    Hover(135, 100);
    Press(135, 100);
    Hover(100, 100);
    // While the button is held the page is drawn afresh into the new rectangle.
    const QRect ink = Ink();
    EXPECT_LT(ink.right(), 100);
    EXPECT_GT(ink.right(), 80);
    EXPECT_EQ(w->PrinterMarginRight->text(), "37");  // Trunc(100 - 10000 / 160)
    Release(100, 100);
}

TEST_F(PrintGrafDragTest, PressNearACornerGrabsTwoLines)
{
    OpenPortrait15();
    // The press is within a pixel of both the right and bottom lines, so both follow: right 100 -
    // 12000 / 160 = 25 and bottom 100 - 18000 / 226, which is 20.4 truncated to 20.
    Drag({135, 191}, {120, 180});
    EXPECT_EQ(PrintGrafState.PreviewRect, (TPreviewRect{24, 33, 120, 180}));
    EXPECT_EQ(Margins(), QStringList({"15", "20", "15", "25"}));
}

TEST_F(PrintGrafDragTest, MovingTheRectangleKeepsItsSize)
{
    OpenPortrait15();
    const QImage before = w->PrintImage->Picture();
    Hover(80, 100);
    Press(80, 100);
    Hover(90, 95);
    // A move of (10, -5) shifts every edge alike; the top margin 28 x 100 / 226 = 12.4 truncates
    // to 12 and the right 100 - 14600 / 160 = 8.75 truncates to 8.
    EXPECT_EQ(PrintGrafState.PreviewRect, (TPreviewRect{34, 28, 146, 187}));
    EXPECT_EQ(LinesRect(), PrintGrafState.PreviewRect);
    EXPECT_EQ(Margins(), QStringList({"12", "17", "21", "8"}));
    // The chart stays where it was until the release.
    EXPECT_EQ(w->PrintImage->Picture(), before);
    const QRect inkBefore = Ink();
    Release(90, 95);
    EXPECT_FALSE(PrintGrafState.MovingRect);
    EXPECT_EQ(Ink(), inkBefore.translated(10, -5));
}

TEST_F(PrintGrafDragTest, NothingLimitsADraggedLine)
{
    OpenPortrait15();
    // Dragging the left line to -16 gives -16 x 100 / 160 = -10; no edge is kept on the page or in
    // order.
    Drag({24, 100}, {-16, 100});
    Drag({80, 192}, {80, 250});
    EXPECT_EQ(w->PrinterMarginLeft->text(), "-10");
    EXPECT_EQ(w->PrinterMarginBottom->text(), "-10");  // Trunc(100 - 25000 / 226)
    Drag({136, 100}, {-10, 100});
    // The right line dragged to -10 gives 100 + 1000 / 160 = 106.25, truncated to 106.
    EXPECT_EQ(w->PrinterMarginRight->text(), "106");
}

TEST_F(PrintGrafDragTest, FarOffMarginsStayUsable)
{
    chart().PrintProportional = false;
    Open();
    // Edges far beyond the page on every side: the whole page lies inside.
    SetMargins("-2000000000", "-2000000000", "-2000000000", "-2000000000");
    ClickOrientation(kPortrait);
    const TPreviewRect r = PrintGrafState.PreviewRect;
    EXPECT_LT(r.Left, -1000000);
    EXPECT_LT(r.Top, -1000000);
    EXPECT_GT(r.Right, 1000000);
    EXPECT_GT(r.Bottom, 1000000);
    EXPECT_EQ(LinesRect(), r);

    Drag({80, 100}, {90, 95});
    EXPECT_EQ(PrintGrafState.PreviewRect, (TPreviewRect{r.Left + 10, r.Top - 5, r.Right + 10, r.Bottom - 5}));
    // The expected value is computed in long long because the edge times 100 exceeds the int
    // range.
    EXPECT_EQ(w->PrinterMarginLeft->text().toLongLong(), (r.Left + 10) * 100LL / 160);
    EXPECT_TRUE(dialogs->Calls().empty());
}

TEST_F(PrintGrafDragTest, OtherButtonsDoNothing)
{
    OpenPortrait15();
    // Only the left button grabs; a right-button drag leaves both the rectangle and the field as
    // they were.
    QTest::mousePress(w->PrintImage, Qt::RightButton, {}, QPoint(24, 100));
    Hover(60, 100);
    QTest::mouseRelease(w->PrintImage, Qt::RightButton, {}, QPoint(60, 100));
    EXPECT_EQ(PrintGrafState.PreviewRect, (TPreviewRect{24, 33, 136, 192}));
    EXPECT_EQ(w->PrinterMarginLeft->text(), "15");
}

TEST_F(PrintGrafDragTest, MerelyMovingThePointerTurnsProportionalOff)
{
    Open();
    ASSERT_TRUE(w->PrintProportional->isChecked());
    // Any pointer move over the page clears Proportional in the box and in the chart, even with no
    // line near.
    Hover(3, 3);
    EXPECT_FALSE(w->PrintProportional->isChecked());
    EXPECT_FALSE(chart().PrintProportional());
}

TEST_F(PrintGrafTest, UnreadableMarginStopsTheRefreshWithABlankPage)
{
    Open();
    const TPreviewRect before = PrintGrafState.PreviewRect;
    const QRect lineBefore = w->LeftLine->geometry();
    struct {
        const char* text;
        const char* message;
    } const cases[] = {{"", "'''' is not a valid integer value"},
                       {"-", "''-'' is not a valid integer value"},
                       {"1.5", "''1.5'' is not a valid integer value"}};
    // The recorded calls are cleared per case, so exactly one message is expected for each
    // unreadable text.
    for (const auto& c : cases) {
        dialogs->ClearCalls();
        w->PrinterMarginBottom->setText(c.text);
        ClickOrientation(kPortrait);
        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{c.message});
        // The page is resized and placed for portrait, but the picture is left null and neither
        // the rectangle nor the lines move.
        EXPECT_TRUE(w->PrintImage->Picture().isNull());
        EXPECT_EQ(w->PrintImage->geometry(), QRect(73, 40, 160, 226));
        EXPECT_EQ(PrintGrafState.PreviewRect, before);
        EXPECT_EQ(w->LeftLine->geometry(), lineBefore);
    }
}

TEST_F(PrintGrafTest, UnreadableMarginAlsoStopsProportionalAndThePointer)
{
    Open();
    w->PrinterMarginLeft->setText("");
    // A pointer move also reads the margins: it turns Proportional off and then reports the empty
    // field once.
    QTest::mouseMove(w->PrintImage, QPoint(5, 5));
    EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"'''' is not a valid integer value"});
    EXPECT_FALSE(chart().PrintProportional());
}

}  // namespace
