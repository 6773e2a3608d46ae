// Printing a chart through a real print queue: a private CUPS scheduler with
// a PDF queue takes the job, and the PDF it writes is rendered and examined
// for where the chart stands on the page.
#include "PrivateCups.h"

#include "chart/metafile/ChartPrinting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTransform>

#include <unistd.h>

using namespace metafile;
using namespace metafile::test;

namespace {

PrivateCups& cups()
{
    return PrivateCups::shared();
}

const QColor ChartFill(0, 160, 0);
const QColor Marker(220, 0, 0);

// A chart stand-in: a filled rectangle with a marker in its top left fifth,
// which shows both where the chart stands and which way up it is.
void drawTestChart(QPainter& p, const QRect& r)
{
    p.fillRect(r, ChartFill);
    p.fillRect(QRect(r.topLeft(), r.size() / 5), Marker);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, "Chart");
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 60 && std::abs(a.green() - b.green()) <= 60 &&
           std::abs(a.blue() - b.blue()) <= 60;
}

QRect boxOf(const QImage& image, const QColor& color)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), color))
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage renderPdf(const QString& pdf, const QString& pngBase)
{
    QProcess p;
    p.start("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, pngBase});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QImage(pngBase + ".png");
}

void expectRectNear(const QRect& actual, const QRect& expected, int tolerance)
{
    EXPECT_NEAR(actual.left(), expected.left(), tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), tolerance);
    EXPECT_NEAR(actual.right(), expected.right(), tolerance);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), tolerance);
}

}  // namespace

class ChartPrinting : public ::testing::Test {
protected:
    static void SetUpTestSuite() { started_ = cups().start(); }
    static void TearDownTestSuite() { cups().stop(); }
    void SetUp() override { ASSERT_TRUE(started_) << cups().error().toStdString(); }

    static bool started_;
};

bool ChartPrinting::started_ = false;

TEST_F(ChartPrinting, PrintsInsideTheMarginsInTheOrientationAsked)
{
    struct Case {
        const char* name;
        bool landscape;
        QRect margins;
        bool proportional;
    };
    const std::vector<Case> cases = {
        {"portrait", false, PrintMarginsOf(10, 20, 30, 15), false},
        {"landscape", true, PrintMarginsOf(15, 10, 15, 10), false},
        {"landscape-proportional", true, PrintMarginsOf(15, 10, 15, 10), true},
    };
    const QSize chartSize(400, 300);
    // The pages are read from the process's own folder; copies are kept
    // here for a look.
    const QString output = QString(SV_CUPS_DIR) + "/../print-output";
    QDir().mkpath(output);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString title = QString("chart-print-%1-%2").arg(getpid()).arg(c.name);
        QFile::remove(PrivateCups::pdfFileOf(title));

        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(PrivateCups::QueueName);
        ASSERT_TRUE(printer.isValid());
        const PrintRequest request{drawTestChart, chartSize, c.margins, c.proportional, title};
        if (c.landscape)
            PrintLandscape(printer, request);
        else
            PrintPortrait(printer, request);

        ASSERT_TRUE(cups().waitForJobs(60000)) << "the job stayed in the queue";
        const QString pdf = PrivateCups::waitForPdf(title, 10000);
        ASSERT_FALSE(pdf.isEmpty()) << "no PDF of " << title.toStdString() << " in "
                                    << PrivateCups::pdfFolder().toStdString();
        const QString picture = cups().folder() + "/" + c.name;
        const QImage printed = renderPdf(pdf, picture);
        for (const QString& kept : {QString(".pdf"), QString(".png")})
            QFile::remove(output + "/" + c.name + kept);
        QFile::copy(pdf, output + "/" + c.name + ".pdf");
        QFile::copy(picture + ".png", output + "/" + c.name + ".png");
        QFile::remove(pdf);
        ASSERT_FALSE(printed.isNull());

        // Paper goes through the printer upright: a landscape page arrives
        // turned a quarter anticlockwise on portrait paper. Turn it back.
        ASSERT_LT(printed.width(), printed.height());
        const QImage page = c.landscape ? printed.transformed(QTransform().rotate(90)) : printed;
        const QRect expected = ChartPrintRect(page.rect(), c.margins, c.proportional, chartSize);
        const int tolerance = page.width() / 50;
        const QRect chart = boxOf(page, ChartFill) | boxOf(page, Marker);
        expectRectNear(chart, expected, tolerance);
        // The marker in the top left corner: the chart is upright.
        const QRect marker = boxOf(page, Marker);
        expectRectNear(marker, QRect(expected.topLeft(), expected.size() / 5), tolerance);
    }
}
