// The print-layout window's print commands on real print queues: a private
// CUPS scheduler of the test's own with PDF queues, so the machine's
// printers are never touched. Before the scheduler starts there is no
// printer at all.
#include "graph/TfrmPrintGraf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTransform>

#include <unistd.h>

#include "PrivateCups.h"
#include "ScreenHistogram.h"
#include "TitleInk.h"
#include "chart/Chart.h"
#include "chart/metafile/ChartPrinting.h"
#include "graph/TfrmGrafEn.h"
#include "gui/ScriptedDialogs.h"

using metafile::test::PrivateCups;

namespace {

using Kind = gui::ScriptedDialogs::Kind;

PrivateCups& cups()
{
    return PrivateCups::shared();
}

constexpr const char* kNoPrinter = "No printer is installed.";

// A histogram in the graph window's chart, laid out as on screen, and the
// print window opened on it and loaded.
class PrintGrafPrinting : public ::testing::Test {
protected:
    PrintGrafPrinting()
    {
        AddScreenHistogram(chart());
        owner = CreatePrintGraf(chart());
        w = frmPrintGraf;
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }

    chart::TChart& chart() { return graph.Chart(); }

    void SetMargins(const char* top, const char* bottom, const char* left, const char* right)
    {
        w->PrinterMarginTop->setText(top);
        w->PrinterMarginBottom->setText(bottom);
        w->PrinterMarginLeft->setText(left);
        w->PrinterMarginRight->setText(right);
    }

    gui::ScriptedDialogsScope dialogs;
    TfrmGrafEn graph;
    std::unique_ptr<QDialog> owner;
    TfrmPrintGraf* w = nullptr;
};

TEST_F(PrintGrafPrinting, WithoutAPrinterBothCommandsSaySo)
{
    EXPECT_EQ(w->PrinterName->count(), 0);
    EXPECT_EQ(w->PrinterName->currentText(), "");
    SetMargins("1", "2", "3", "4");

    w->PrinterPrint->click();
    w->PrinterSetup->click();

    EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList({kNoPrinter, kNoPrinter}));
    EXPECT_TRUE(dialogs->Texts(Kind::Print).isEmpty());
    EXPECT_EQ(chart().PrintMargins(), QMargins(15, 15, 15, 15));
}

// Who holds the activation, as a desktop hands it on.
enum class Active { Window, Box, NoWindow };

// How a desktop moves the activation around one message box: before the box
// is up, while it is open and after it has closed.
struct BoxActivations {
    std::vector<Active> beforeShow;
    std::vector<Active> whileOpen;
    std::vector<Active> afterClose;
};

// Error boxes as a desktop shows them: a real window, application-modal over
// the window active when it opens (none while the activation is between
// windows), with the activation moving as the case says. Everything else as
// the scripted dialogs answer.
class DesktopBoxes : public gui::ScriptedDialogs {
public:
    DesktopBoxes(QWidget* window, std::vector<BoxActivations> boxes) : window_(window), boxes_(std::move(boxes)) {}

    void Error(const QString& text) override
    {
        gui::ScriptedDialogs::Error(text);
        ASSERT_FALSE(boxes_.empty()) << "one box more than the case has";
        const BoxActivations box = boxes_.front();
        boxes_.erase(boxes_.begin());
        QDialog shown(QApplication::activeWindow());
        shown.setWindowModality(Qt::ApplicationModal);
        Hand(box.beforeShow, &shown);
        shown.show();
        Hand(box.whileOpen, &shown);
        shown.close();
        Hand(box.afterClose, nullptr);
    }

private:
    // The platform's own moves first, then the desktop's.
    void Hand(const std::vector<Active>& order, QWidget* box)
    {
        QCoreApplication::processEvents();
        for (const Active active : order)
            QApplication::setActiveWindow(active == Active::Window ? window_
                                          : active == Active::Box ? box
                                                                  : nullptr);
    }

    QWidget* window_;
    std::vector<BoxActivations> boxes_;
};

// "No printer is installed." closing over the window hands the activation
// back; whichever way the desktop does it, the orientation and margins the
// user chose stay.
TEST_F(PrintGrafPrinting, ReturningFromTheNoPrinterBoxKeepsWhatWasChosen)
{
    using A = Active;
    struct Case {
        const char* name;
        std::vector<BoxActivations> boxes;  // one per click on "&Print"
    };
    const Case cases[] = {
        {"straight to the box and back", {{{}, {A::Box}, {A::Window}}}},
        {"through no window both ways", {{{A::NoWindow}, {A::Box}, {A::NoWindow, A::Window}}}},
        // No window manager: the activation comes back only with the next
        // click, which opens the next box over no window.
        {"back only at the next click", {{{}, {A::Box}, {A::NoWindow}}, {{A::Window}, {A::Box}, {A::Window}}}},
        {"back while the next box is up", {{{}, {A::Box}, {A::NoWindow}}, {{}, {A::Window, A::Box}, {A::Window}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setActiveWindow(w);
        w->LoadPrintPage();
        w->PrinterOrientationItems->button(kPortrait)->click();
        w->PrinterMarginTop->setText("40");
        const TPreviewRect chosen = PrintGrafState.PreviewRect;
        auto* boxes = new DesktopBoxes(w, c.boxes);
        std::unique_ptr<gui::Dialogs> scripted = gui::SetDialogs(std::unique_ptr<gui::Dialogs>(boxes));

        for (size_t i = 0; i < c.boxes.size(); ++i)
            w->PrinterPrint->click();
        QCoreApplication::processEvents();

        EXPECT_EQ(boxes->Texts(Kind::Error), QStringList(QVector<QString>(int(c.boxes.size()), kNoPrinter)));
        EXPECT_EQ(w->OrientationIndex(), kPortrait);
        EXPECT_EQ(w->PrinterMarginTop->text(), "40");
        EXPECT_EQ(PrintGrafState.PreviewRect, chosen);
        gui::SetDialogs(std::move(scripted));
    }
}

// A second queue besides the fixture's, to choose between.
constexpr const char* kSecondQueue = "Second";


// The printed page at `dpi`, turned back upright when it was printed in
// landscape (paper goes through upright, the page a quarter turned).
QImage PrintedPage(const QString& pdf, const QString& pngBase, bool landscape, int dpi)
{
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, pngBase});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QImage printed(pngBase + ".png");
    return landscape ? printed.transformed(QTransform().rotate(90)) : printed;
}

// Where the page is not (nearly) white.
QRect Ink(const QImage& page)
{
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

class PrintGrafQueue : public PrintGrafPrinting {
protected:
    static void SetUpTestSuite()
    {
        started_ = cups().start() && cups().addQueue(kSecondQueue);
    }
    static void TearDownTestSuite() { cups().stop(); }
    void SetUp() override { ASSERT_TRUE(started_) << cups().error().toStdString(); }

    // Reloads the window now that the queues exist.
    void Reload() { w->LoadPrintPage(); }

    // A job title of this test, so its PDF can be found.
    QString Title(const char* name) const { return QString("printgraf-%1-%2").arg(getpid()).arg(name); }

    // Waits for the job of Title(name) and returns its page; the PDF and its
    // picture are kept next to the scheduler's folder for a look. The page is
    // read from the process's own folder: another process may be writing
    // the copies.
    QImage Printed(const char* name, bool landscape, int dpi = 40)
    {
        EXPECT_TRUE(cups().waitForJobs(60000)) << "the job stayed in the queue";
        const QString pdf = PrivateCups::waitForPdf(Title(name), 10000);
        EXPECT_FALSE(pdf.isEmpty()) << "no PDF of " << Title(name).toStdString();
        if (pdf.isEmpty())
            return {};
        const QString picture = cups().folder() + "/" + name;
        const QImage page = PrintedPage(pdf, picture, landscape, dpi);
        const QString output = QString(SV_CUPS_DIR) + "/../printgraf-output";
        QDir().mkpath(output);
        for (const QString& kept : {QString(".pdf"), QString(".png")})
            QFile::remove(output + "/" + name + kept);
        QFile::copy(pdf, output + "/" + name + ".pdf");
        QFile::copy(picture + ".png", output + "/" + name + ".png");
        QFile::remove(pdf);
        return page;
    }

    static bool started_;
};

bool PrintGrafQueue::started_ = false;

TEST_F(PrintGrafQueue, EachLoadingListsThePrintersOnceInTheirOrder)
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    ASSERT_TRUE(printers.contains(PrivateCups::QueueName));
    ASSERT_TRUE(printers.contains(kSecondQueue));
    for (int loading = 0; loading < 2; ++loading) {
        Reload();
        QStringList listed;
        for (int i = 0; i < w->PrinterName->count(); ++i)
            listed << w->PrinterName->itemText(i);
        EXPECT_EQ(listed, printers);
        EXPECT_EQ(w->PrinterName->currentText(), printers.front());
    }
}

TEST_F(PrintGrafQueue, PrintPrintsInTheChosenOrientationInsideTheMargins)
{
    Reload();
    struct {
        const char* name;
        int orientation;
        bool proportional;
    } const cases[] = {{"portrait", kPortrait, false},
                       {"landscape", kLandscape, false},
                       {"portrait-proportional", kPortrait, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString title = Title(c.name);
        metafile::CurrentPrinter().setDocName(title);
        w->PrinterOrientationItems->button(c.orientation)->click();
        chart().PrintProportional = c.proportional;
        SetMargins("10", "20", "15", "25");

        w->PrinterPrint->click();

        EXPECT_TRUE(dialogs->Texts(Kind::Error).isEmpty()) << dialogs->Texts(Kind::Error).join("; ").toStdString();
        EXPECT_EQ(chart().PrintMargins(), QMargins(15, 10, 25, 20));
        const QImage page = Printed(c.name, c.orientation == kLandscape);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.width() > page.height(), c.orientation == kLandscape);
        // Stretched over the margins, or as large as fits with the chart's
        // proportions: the axes span most of that rectangle and stay inside.
        const QRect expected = metafile::ChartPrintRect(page.rect(), metafile::PrintMarginsOf(15, 10, 25, 20),
                                                        c.proportional, QSize(442, 331));
        const QRect ink = Ink(page);
        const int tolerance = page.width() / 50;
        EXPECT_TRUE(expected.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(ink));
        EXPECT_GT(ink.width(), expected.width() * 6 / 10);
        EXPECT_GT(ink.height(), expected.height() * 6 / 10);
    }
}

// Without "Proportional" the chart fills a rectangle of another shape than
// the screen's: on an upright A4 with 10 % margins it is laid out there, and
// its text prints at the size and in the shape it has on screen.
TEST_F(PrintGrafQueue, TextKeepsItsShapeWithoutProportional)
{
    chart().PrintProportional = false;
    const QRect onScreen = ScreenTitleInk(chart(), 20);
    ASSERT_GT(onScreen.height(), 10);
    Reload();
    metafile::CurrentPrinter().setDocName(Title("text-shape"));
    w->PrinterOrientationItems->button(kPortrait)->click();
    SetMargins("10", "10", "10", "10");

    w->PrinterPrint->click();

    // At 96 dpi a printed pixel is a pixel of the chart's layout.
    const QImage page = Printed("text-shape", false, 96);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(double(page.height()) / page.width(), std::sqrt(2.0), 0.01) << "not A4";
    const QRect printed = BlueInk(page);
    const double screenShape = double(onScreen.height()) / onScreen.width();
    const double printedShape = double(printed.height()) / printed.width();
    EXPECT_NEAR(printedShape / screenShape, 1.0, 0.1);
    EXPECT_NEAR(double(printed.height()) / onScreen.height(), 1.0, 0.15);
}

TEST_F(PrintGrafQueue, ChoosingAPrinterMakesItThePrinterOfPrint)
{
    Reload();
    const int second = w->PrinterName->findText(kSecondQueue);
    ASSERT_GE(second, 0);
    w->PrinterName->setCurrentIndex(second);
    const QString title = Title("second");
    metafile::CurrentPrinter().setDocName(title);

    w->PrinterPrint->click();

    EXPECT_EQ(metafile::CurrentPrinter().printerName(), kSecondQueue);
    EXPECT_FALSE(Printed("second", true).isNull());
}

TEST_F(PrintGrafQueue, SetupPrintsOnlyWhenTheDialogIsConfirmed)
{
    Reload();
    SetMargins("5", "5", "5", "5");
    dialogs->QueuePrint(false);
    w->PrinterSetup->click();
    EXPECT_EQ(dialogs->Texts(Kind::Print).size(), 1);
    EXPECT_EQ(chart().PrintMargins(), QMargins(15, 15, 15, 15));

    const QString title = Title("setup");
    metafile::CurrentPrinter().setDocName(title);
    dialogs->QueuePrint(true);
    w->PrinterSetup->click();
    EXPECT_EQ(chart().PrintMargins(), QMargins(5, 5, 5, 5));
    EXPECT_FALSE(Printed("setup", metafile::CurrentPrinter().pageLayout().orientation() == QPageLayout::Landscape)
                     .isNull());
}

// "&Setup..." opens the print dialog on the printer chosen in the list and
// the orientation the window shows; a change made in the dialog prints.
TEST_F(PrintGrafQueue, SetupOpensOnTheWindowsPrinterAndOrientation)
{
    Reload();
    w->PrinterName->setCurrentIndex(w->PrinterName->findText(kSecondQueue));
    struct {
        int orientation;
        QPageLayout::Orientation shown;
    } const cases[] = {{kLandscape, QPageLayout::Landscape}, {kPortrait, QPageLayout::Portrait},
                       {kLandscape, QPageLayout::Landscape}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        w->PrinterOrientationItems->button(c.orientation)->click();
        dialogs->QueuePrint(false);
        w->PrinterSetup->click();
        EXPECT_EQ(dialogs->Last().kind, Kind::Print);
        EXPECT_EQ(dialogs->Last().orientation, c.shown);
        EXPECT_EQ(dialogs->Last().printerName, kSecondQueue);
    }

    const QString title = Title("setup-turned");
    metafile::CurrentPrinter().setDocName(title);
    dialogs->QueuePrint(true, QString(), [](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Portrait); });
    w->PrinterSetup->click();
    const QImage page = Printed("setup-turned", false);
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(page.width(), page.height());
}

TEST_F(PrintGrafQueue, UnreadableMarginPrintsNothing)
{
    Reload();
    const QString title = Title("nothing");
    metafile::CurrentPrinter().setDocName(title);
    SetMargins("5", "5", "5", "");
    w->PrinterPrint->click();
    dialogs->QueuePrint(true);
    w->PrinterSetup->click();
    EXPECT_EQ(dialogs->Texts(Kind::Error),
              QStringList({"'''' is not a valid integer value", "'''' is not a valid integer value"}));
    EXPECT_EQ(chart().PrintMargins(), QMargins(15, 15, 15, 15));
    EXPECT_TRUE(cups().waitForJobs(10000));
    QThread::msleep(1000);
    EXPECT_TRUE(PrivateCups::pdfFileOf(title).isEmpty());
}

}  // namespace
