// The chart editor's Print page, driven from the graph window's "Edit graph"
// on a histogram. Printing goes to a private CUPS scheduler of the test's
// own with PDF queues; before it starts there is no printer at all.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTransform>

#include <unistd.h>

#include "EditorTestSupport.h"
#include "PrivateCups.h"
#include "chart/metafile/ChartPrinting.h"
#include "printlayout/PrintGrafImage.h"
#include "printlayout/PrintLayout.h"
#include "graph/TfrmPrintGraf.h"
#include "gui/ScriptedDialogs.h"

namespace {

using metafile::test::PrivateCups;
using Kind = gui::ScriptedDialogs::Kind;
using charteditor::EditorState;

// Every suite in this file shares one scheduler, which PrintPageQueue starts in SetUpTestSuite and
// stops in TearDownTestSuite.
PrivateCups& cups() { return PrivateCups::shared(); }

// Item texts are collected in list order, so comparing the result with another list checks order
// and duplicates as well as membership; an empty combo box gives an empty list.
QStringList Listed(const QComboBox* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

// The order is top, bottom, left, right, not the left, top, right, bottom of QMargins: the chart's
// QMargins(10, 15, 20, 25) reads back as {"15", "25", "10", "20"}.
QStringList Margins(const PrintLayout& page)
{
    return {page.PrinterMarginTop->text(), page.PrinterMarginBottom->text(), page.PrinterMarginLeft->text(),
            page.PrinterMarginRight->text()};
}

// Arguments follow the same top, bottom, left, right order as Margins. Only setText is used, with
// no key events.
void SetMargins(PrintLayout& page, const char* top, const char* bottom, const char* left, const char* right)
{
    page.PrinterMarginTop->setText(top);
    page.PrinterMarginBottom->setText(bottom);
    page.PrinterMarginLeft->setText(left);
    page.PrinterMarginRight->setText(right);
}

// Opens the editor on the histogram with print margins 10, 15, 20, 25
// (left, top, right, bottom), chooses "Print" and runs body.
void OnPrintPage(const std::function<void(TfrmUrediGraf&, PrintLayout&)>& body)
{
    // The margins are put on the chart before "Print" is pressed, so the page loads its fields
    // from them.
    editortest::EditHistogram([&](TfrmUrediGraf& editor) {
        editor.Chart().PrintMargins = QMargins(10, 15, 20, 25);
        editortest::Press(editor, "Print");
        body(editor, editor.Print());
    });
}

TEST(PrintPage, StandsInItsContainerWithTheEditorsCaptionsAndNoClose)
{
    OnPrintPage([](TfrmUrediGraf& editor, PrintLayout& page) {
        EXPECT_TRUE(editor.PageControlPrint->isVisible());
        EXPECT_EQ(page.PageControlPrint, editor.PageControlPrint);
        EXPECT_EQ(page.PrinterSetup->text(), "Setup...");
        EXPECT_EQ(page.PrinterPrint->text(), "Print");
        EXPECT_EQ(editor.PageControlPrint->findChild<QPushButton*>("Button1"), nullptr);
        // Panel2 and PrintImage must keep exactly these geometries; the 226 by 160 preview size
        // reappears in the preview-rect checks below.
        EXPECT_EQ(page.Panel2->geometry(), QRect(171, 50, 306, 306));
        EXPECT_EQ(page.PrintImage->geometry(), QRect(40, 73, 226, 160));
        // The chart's QMargins(10, 15, 20, 25) appears here in top, bottom, left, right order.
        EXPECT_EQ(Margins(page), QStringList({"15", "25", "10", "20"}));
        EXPECT_EQ(page.OrientationIndex(), kLandscape);
        EXPECT_EQ(editor.Print().Chart, &editor.Chart());
    });
}

TEST(PrintPage, WithoutAPrinterBothCommandsSaySo)
{
    gui::ScriptedDialogsScope dialogs;
    OnPrintPage([&](TfrmUrediGraf& editor, PrintLayout& page) {
        // With no queue yet, the printer list is empty; the typed margins 1, 2, 3, 4 must not
        // reach the chart through either command.
        EXPECT_EQ(page.PrinterName->count(), 0);
        SetMargins(page, "1", "2", "3", "4");
        page.PrinterPrint->click();
        page.PrinterSetup->click();
        // Each of the two clicks reports the same error once, in click order.
        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList({"No printer is installed.", "No printer is installed."}));
        EXPECT_EQ(editor.Chart().PrintMargins(), QMargins(10, 15, 20, 25));
    });
}

TEST(PrintPage, ChoosingPrintAgainTakesTheChartsMarginsBackAndLandscape)
{
    OnPrintPage([](TfrmUrediGraf& editor, PrintLayout& page) {
        // A copy of the print-layout window's global state, so the check below can show the page's
        // drag left it untouched.
        const TPrintGrafState windowState = PrintGrafState;
        page.PrinterOrientationItems->button(kPortrait)->click();
        // Drag the left margin line from 10 % to about 30 % of the page.
        const int left = EditorState().PrintDrag.PreviewRect.Left;
        QTest::mousePress(page.PrintImage, Qt::LeftButton, {}, QPoint(left, 100));
        QTest::mouseMove(page.PrintImage, QPoint(left + 32, 100));
        QTest::mouseRelease(page.PrintImage, Qt::LeftButton, {}, QPoint(left + 32, 100));
        EXPECT_NE(page.PrinterMarginLeft->text(), "10");
        // A drag changes only the page's fields, never the chart's margins.
        EXPECT_EQ(editor.Chart().PrintMargins(), QMargins(10, 15, 20, 25));
        // The print-layout window's drag state is its own.
        EXPECT_EQ(PrintGrafState.PreviewRect, windowState.PreviewRect);

        // Leaving for "Legend" and pressing "Print" again reloads the page from the chart: the
        // dragged margin and the portrait choice are both dropped.
        editortest::Press(editor, "Legend");
        editortest::Press(editor, "Print");
        EXPECT_EQ(Margins(page), QStringList({"15", "25", "10", "20"}));
        EXPECT_EQ(page.OrientationIndex(), kLandscape);
        // MarginsToRect takes the margins in the same order as Margins, then the 226 by 160
        // landscape preview size.
        EXPECT_EQ(EditorState().PrintDrag.PreviewRect, MarginsToRect(15, 25, 10, 20, 226, 160));
    });
}

TEST(PrintPage, TheEditorsActivationEndsADrag)
{
    OnPrintPage([](TfrmUrediGraf& editor, PrintLayout& page) {
        const TPreviewRect r = EditorState().PrintDrag.PreviewRect;
        // A press at the preview rect's top-left corner grabs the left and top edges together,
        // which the asserts confirm before activation is tested.
        QTest::mousePress(page.PrintImage, Qt::LeftButton, {}, QPoint(r.Left, r.Top));
        ASSERT_TRUE(EditorState().PrintDrag.GrabLeft);
        ASSERT_TRUE(EditorState().PrintDrag.GrabTop);

        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        // Activating another window and then the editor must clear every grab flag and the moving
        // flag.
        editortest::ShowAndActivate(editor);

        const TPrintGrafState& s = EditorState().PrintDrag;
        EXPECT_FALSE(s.GrabLeft || s.GrabRight || s.GrabTop || s.GrabBottom || s.MovingRect);
        // This release leaves the mouse state balanced after the press that started the drag.
        QTest::mouseRelease(page.PrintImage, Qt::LeftButton, {}, QPoint(r.Left, r.Top));
    });
}

// "1,5" fails the integer conversion. Switching orientation triggers the refresh that reports it,
// and the preview rect keeps its earlier value.
TEST(PrintPage, AMarginThatIsNoWholeNumberStopsTheRefreshWithTheConversionError)
{
    gui::ScriptedDialogsScope dialogs;
    OnPrintPage([&](TfrmUrediGraf&, PrintLayout& page) {
        const TPreviewRect before = EditorState().PrintDrag.PreviewRect;
        page.PrinterMarginTop->setText("1,5");
        page.PrinterOrientationItems->button(kPortrait)->click();
        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"''1,5'' is not a valid integer value"});
        EXPECT_EQ(EditorState().PrintDrag.PreviewRect, before);
    });
}

// A second queue besides the scheduler's, to choose between.
constexpr const char* kSecondQueue = "Second";


// Where the page is not (nearly) white.
QRect Ink(const QImage& page)
{
    // A default QRect is null, and uniting it with each 1 by 1 rect grows the bounding box of
    // every pixel darker than gray 200; a page with no such pixel gives a null rect.
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The suite starts the scheduler once, with a second queue. Each test then asserts that the start
// worked and prints the scheduler's error if it did not.
class PrintPageQueue : public ::testing::Test {
protected:
    // Because of &&, the queue is added only when the start succeeded; either failure leaves
    // started_ false.
    static void SetUpTestSuite() { started_ = cups().start() && cups().addQueue(kSecondQueue); }
    static void TearDownTestSuite() { cups().stop(); }
    void SetUp() override { ASSERT_TRUE(started_) << cups().error().toStdString(); }

    // The title carries the process id, so a PDF left by another process never matches a job of
    // this one.
    static QString Title(const char* name) { return QString("printpage-%1-%2").arg(getpid()).arg(name); }

    // The printed page of the job Title(name), turned back upright when it
    // was printed in landscape.
    static QImage Printed(const char* name, bool landscape)
    {
        // This waits up to 60 seconds for the queue to drain, then up to 10 seconds for a PDF with
        // the job's title.
        EXPECT_TRUE(cups().waitForJobs(60000)) << "the job stayed in the queue";
        const QString pdf = PrivateCups::waitForPdf(Title(name), 10000);
        EXPECT_FALSE(pdf.isEmpty()) << "no PDF of " << Title(name).toStdString();
        if (pdf.isEmpty())
            return {};
        const QString base = cups().folder() + "/" + name;
        QProcess p;
        // pdftoppm renders the PDF's first page at 40 dpi, and with -singlefile it writes base +
        // ".png" with no page-number suffix.
        p.start("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, base});
        p.waitForFinished(30000);
        // The PDF is removed whatever the conversion did. If pdftoppm failed, the QImage is null,
        // which the caller asserts on.
        QFile::remove(pdf);
        const QImage printed(base + ".png");
        // A 90 degree rotation swaps width and height, so a landscape page comes back wider than
        // it is tall, as the landscape check below expects.
        return landscape ? printed.transformed(QTransform().rotate(90)) : printed;
    }

    static bool started_;
};

// Stays false until SetUpTestSuite runs, so SetUp fails every test if the suite setup never
// succeeded.
bool PrintPageQueue::started_ = false;

TEST_F(PrintPageQueue, ChoosingPrintTwiceListsEachPrinterOnce)
{
    OnPrintPage([](TfrmUrediGraf& editor, PrintLayout& page) {
        // OnPrintPage has already pressed "Print" once. Pressing it a second time must not append
        // the names again: two entries remain, the scheduler's queue and "Second", and the first
        // is current.
        editortest::Press(editor, "Print");
        EXPECT_EQ(Listed(page.PrinterName), QPrinterInfo::availablePrinterNames());
        EXPECT_EQ(page.PrinterName->count(), 2);
        EXPECT_EQ(page.PrinterName->currentText(), QPrinterInfo::availablePrinterNames().front());
    });
}

TEST_F(PrintPageQueue, SelectingAPrinterRedrawsThePreviewAndKeepsMarginsAndOrientation)
{
    OnPrintPage([](TfrmUrediGraf&, PrintLayout& page) {
        // Orientation and margins are set before the printer is switched, so the checks below show
        // that the switch keeps both.
        page.PrinterOrientationItems->button(kPortrait)->click();
        SetMargins(page, "5", "5", "30", "5");
        const QImage before = page.PrintImage->Picture();
        editortest::Choose(page.PrinterName, kSecondQueue);
        EXPECT_EQ(page.OrientationIndex(), kPortrait);
        EXPECT_EQ(Margins(page), QStringList({"5", "5", "30", "5"}));
        // The rect is recomputed for the portrait preview, 160 by 226, the landscape size turned
        // around.
        EXPECT_EQ(EditorState().PrintDrag.PreviewRect, MarginsToRect(5, 5, 30, 5, 160, 226));
        EXPECT_EQ(page.PrintImage->size(), QSize(160, 226));
        // Comparing against the picture taken before the switch proves the preview was redrawn.
        EXPECT_NE(page.PrintImage->Picture(), before);
    });
}

TEST_F(PrintPageQueue, PrintPrintsInTheChosenOrientationInsideTheMargins)
{
    gui::ScriptedDialogsScope dialogs;
    OnPrintPage([&](TfrmUrediGraf& editor, PrintLayout& page) {
        // Stretched over the margins.
        if (page.PrintProportional->isChecked())
            page.PrintProportional->click();
        // This asserts the chart's own flag, after the click above, so the print is stretched over
        // the margins.
        ASSERT_FALSE(editor.Chart().PrintProportional());
        struct {
            const char* name;
            int orientation;
        } const cases[] = {{"portrait", kPortrait}, {"landscape", kLandscape}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The printer's document name becomes the job title that Printed searches for.
            metafile::CurrentPrinter().setDocName(Title(c.name));
            page.PrinterOrientationItems->button(c.orientation)->click();
            SetMargins(page, "10", "20", "15", "25");

            page.PrinterPrint->click();

            EXPECT_TRUE(dialogs->Texts(Kind::Error).isEmpty());
            // Printing writes the page's fields to the chart. SetMargins gave top 10, bottom 20,
            // left 15, right 25, which is QMargins(15, 10, 25, 20).
            EXPECT_EQ(editor.Chart().PrintMargins(), QMargins(15, 10, 25, 20));
            const QImage printed = Printed(c.name, c.orientation == kLandscape);
            ASSERT_FALSE(printed.isNull());
            EXPECT_EQ(printed.width() > printed.height(), c.orientation == kLandscape);
            // The expected area is derived from the printed page's own rectangle and the same
            // margins, in left, top, right, bottom order.
            const QRect expected =
                metafile::ChartPrintRect(printed.rect(), metafile::PrintMarginsOf(15, 10, 25, 20), false, QSize());
            const QRect ink = Ink(printed);
            // The tolerance is 2 % of the page width; for example, a page 340 pixels wide allows 6
            // pixels on each side.
            const int tolerance = printed.width() / 50;
            EXPECT_TRUE(expected.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(ink));
            // The ink must also span more than 60 % of the expected width and height, so a blank
            // or tiny drawing fails.
            EXPECT_GT(ink.width(), expected.width() * 6 / 10);
            EXPECT_GT(ink.height(), expected.height() * 6 / 10);
        }
    });
}

TEST_F(PrintPageQueue, SetupOpensOnThePagesPrinterAndOrientation)
{
    gui::ScriptedDialogsScope dialogs;
    OnPrintPage([&](TfrmUrediGraf&, PrintLayout& page) {
        // The second queue is chosen first, so the dialog's printer name proves that Setup follows
        // the page's choice and not the default queue.
        editortest::Choose(page.PrinterName, kSecondQueue);
        for (const int orientation : {kPortrait, kLandscape}) {
            page.PrinterOrientationItems->button(orientation)->click();
            // The scripted answer is queued before each click, and Last() then describes the print
            // dialog that the click opened.
            dialogs->QueuePrint(false);
            page.PrinterSetup->click();
            ASSERT_EQ(dialogs->Last().kind, Kind::Print);
            EXPECT_EQ(dialogs->Last().orientation,
                      orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
            EXPECT_EQ(dialogs->Last().printerName, kSecondQueue);
        }
    });
}

}  // namespace
