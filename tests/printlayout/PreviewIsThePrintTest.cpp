// The print layout's preview is the printed page in small: the chart stands
// on the preview's page where it stands on the paper the queue prints.
#include "printlayout/PrintLayout.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTransform>

#include <unistd.h>

#include "PrivateCups.h"
#include "ScreenHistogram.h"
#include "chart/metafile/ChartPrinting.h"
#include "gui/ScriptedDialogs.h"
#include "printlayout/PrintGrafImage.h"

namespace {

using metafile::test::PrivateCups;
using Kind = gui::ScriptedDialogs::Kind;

PrivateCups& cups() { return PrivateCups::shared(); }

// Where a picture is not white: the chart, whose panel is filled.
QRect Chart(const QImage& picture)
{
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 250)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The page of the job `title` at 96 dpi, a pixel of the chart's layout,
// turned back upright when it was printed in landscape.
QImage Printed(const QString& title, bool landscape)
{
    EXPECT_TRUE(cups().waitForJobs(60000)) << "the job stayed in the queue";
    const QString pdf = PrivateCups::waitForPdf(title, 10000);
    EXPECT_FALSE(pdf.isEmpty()) << "no PDF of " << title.toStdString();
    if (pdf.isEmpty())
        return {};
    const QString base = cups().folder() + "/" + title;
    QProcess p;
    p.start("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, base});
    p.waitForFinished(30000);
    QFile::remove(pdf);
    const QImage printed(base + ".png");
    return landscape ? printed.transformed(QTransform().rotate(90)) : printed;
}

// The print layout on a page of its own, on the histogram as the graph
// window shows it, loaded with the scheduler's queue as its printer.
class PreviewAndPrint : public ::testing::Test {
protected:
    static void SetUpTestSuite() { started_ = cups().start(); }
    static void TearDownTestSuite() { cups().stop(); }

    void SetUp() override
    {
        ASSERT_TRUE(started_) << cups().error().toStdString();
        AddScreenHistogram(chart);
        layout.CreatePrintControls(&page);
        layout.Chart = &chart;
        layout.LoadPrintPage();
    }

    gui::ScriptedDialogsScope dialogs;
    chart::TChart chart;
    QGroupBox page;
    TPrintGrafState state;
    PrintLayout layout{state, PrintLayoutSetup{}};
    static bool started_;
};

bool PreviewAndPrint::started_ = false;

struct PreviewCase {
    const char* name;
    int orientation;
    bool proportional;
};

TEST_F(PreviewAndPrint, ThePreviewShowsTheChartWhereItPrints)
{
    const PreviewCase cases[] = {{"portrait", kPortrait, false},
                                 {"portrait-proportional", kPortrait, true},
                                 {"landscape", kLandscape, false},
                                 {"landscape-proportional", kLandscape, true}};
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        // "Proportional" as the user ticks it, with its margins; without it,
        // margins of four sizes.
        layout.PrinterOrientationItems->button(c.orientation)->click();
        if (layout.PrintProportional->isChecked() != c.proportional)
            layout.PrintProportional->click();
        if (!c.proportional) {
            layout.PrinterMarginTop->setText("10");
            layout.PrinterMarginBottom->setText("20");
            layout.PrinterMarginLeft->setText("15");
            layout.PrinterMarginRight->setText("25");
            layout.PrinterOrientationItems->button(c.orientation)->click();
        }
        const QImage preview = layout.PrintImage->Picture();
        const QString title = QString("preview-%1-%2").arg(getpid()).arg(c.name);
        metafile::CurrentPrinter().setDocName(title);

        layout.PrinterPrint->click();

        ASSERT_TRUE(dialogs->Texts(Kind::Error).isEmpty()) << dialogs->Texts(Kind::Error).join("; ").toStdString();
        const QImage paper = Printed(title, c.orientation == kLandscape);
        ASSERT_FALSE(paper.isNull());
        const double sx = double(paper.width()) / preview.width();
        const double sy = double(paper.height()) / preview.height();
        const QRect small = Chart(preview);
        const QRect printed = Chart(paper);
        // A pixel of the preview covers about five of the paper.
        const double tolerance = std::max(sx, sy) + 2;
        EXPECT_NEAR(small.left() * sx, printed.left(), tolerance);
        EXPECT_NEAR((small.right() + 1) * sx, printed.right() + 1, tolerance);
        EXPECT_NEAR(small.top() * sy, printed.top(), tolerance);
        EXPECT_NEAR((small.bottom() + 1) * sy, printed.bottom() + 1, tolerance);
    }
}

}  // namespace
