/*
 * Checks where a chart lands on paper and that printing copes with any typed margins.
 * ChartPrintRect is given a paper rectangle, margins built by PrintMarginsOf, a proportional flag
 * and the chart's size, and must return the expected rectangle. PrintPortrait is driven into a PDF
 * through QPrinter, with a draw callback that only records the layout size it is handed.
 */
#include "chart/metafile/ChartPrinting.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

using namespace metafile;

TEST(ChartPrintRect, MarginsArePercentOfThePaperAndProportionsAreKept)
{
    struct Case {
        const char* name;
        QRect margins;
        bool proportional;
        QSize chart;
        QRect expected;
    };
    const QRect paper(0, 0, 1000, 2000);
    // Margins are percent of the paper's side: 10, 20, 30, 40 on 1000 by 2000 leave left 100, top
    // 400, width 1000-100-300 = 600 and height 2000-400-800 = 800. Kept proportions fit that room
    // and centre the chart: 300 by 200 scaled to width 600 is 400 tall, at top 400+(800-400)/2 =
    // 600. Without a chart size the room is used as is. Left and right margins of 50 each meet at
    // x 500, leaving no width.
    const std::vector<Case> cases = {
        {"stretched", PrintMarginsOf(10, 20, 30, 40), false, QSize(300, 200), QRect(100, 400, 600, 800)},
        {"no margins", PrintMarginsOf(0, 0, 0, 0), false, QSize(300, 200), paper},
        {"wide chart", PrintMarginsOf(10, 20, 30, 40), true, QSize(300, 200), QRect(100, 600, 600, 400)},
        {"tall chart", PrintMarginsOf(10, 20, 30, 40), true, QSize(100, 400), QRect(300, 400, 200, 800)},
        {"no chart size", PrintMarginsOf(10, 20, 30, 40), true, QSize(), QRect(100, 400, 600, 800)},
        {"margins meet", PrintMarginsOf(50, 0, 50, 0), true, QSize(300, 200), QRect(500, 0, 0, 2000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChartPrintRect(paper, c.margins, c.proportional, c.chart), c.expected);
    }
    // A paper not at the origin moves the rectangle with it.
    EXPECT_EQ(ChartPrintRect(QRect(50, 60, 1000, 2000), PrintMarginsOf(10, 20, 30, 40), false, QSize()),
              QRect(150, 460, 600, 800));
}

// Margins are typed without limit. Any of them gives a rectangle without
// overflowing: margins that cross leave no room, margins far below zero put
// the edges far off the paper.
TEST(ChartPrintRect, AnyTypedMarginsGiveARectangle)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    struct Case {
        const char* name;
        QRect margins;
        bool empty;  // else it holds the whole paper
    };
    const Case cases[] = {
        {"left far past the right", PrintMarginsOf(most, 0, 0, 0), true},
        {"top far past the bottom", PrintMarginsOf(0, most, 0, 0), true},
        {"right far past the left", PrintMarginsOf(0, 0, most, 0), true},
        {"bottom far past the top", PrintMarginsOf(0, 0, 0, most), true},
        {"all at the most", PrintMarginsOf(most, most, most, most), true},
        {"all far below zero", PrintMarginsOf(least, least, least, least), false},
    };
    const QRect paper(10, 20, 794, 1123);
    for (const Case& c : cases) {
        // Proportional and stretched placement must agree on whether any room is left.
        for (const bool proportional : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (proportional ? ", proportional" : ""));
            const QRect r = ChartPrintRect(paper, c.margins, proportional, QSize(442, 331));
            EXPECT_EQ(r.isEmpty(), c.empty);
            if (!c.empty) {
                // Margins at int's minimum put every edge beyond the paper, so the rectangle
                // covers all of it.
                EXPECT_TRUE(r.contains(paper));
            }
        }
    }
}

// The print call with such margins: nothing drawn when they leave no room,
// and a chart never laid out over more than a page could show a part of.
TEST(PrintPortrait, AnyTypedMarginsPrintAPage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    struct Case {
        const char* name;
        QRect margins;
        bool drawn;
    };
    const Case cases[] = {
        {"crossing", PrintMarginsOf(most, 0, 0, 0), false},
        {"far below zero", PrintMarginsOf(least, least, least, least), true},
        {"far below zero on one side", PrintMarginsOf(0, least, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh printer for each case writes that case to its own PDF.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(dir.filePath(QString(c.name) + ".pdf"));
        QList<QSize> layouts;
        const auto draw = [&layouts](QPainter&, const QRect& rect) { layouts << rect.size(); };
        PrintPortrait(printer, PrintRequest{draw, QSize(442, 331), c.margins, false, QString()});
        // Crossing margins must skip drawing altogether, while every other case draws exactly
        // once.
        ASSERT_EQ(layouts.size(), c.drawn ? 1 : 0);
        if (c.drawn) {
            EXPECT_LE(layouts[0].width(), LargestChartLayout);
            EXPECT_LE(layouts[0].height(), LargestChartLayout);
            // Capping at LargestChartLayout must still leave a layout at least 1000 tall.
            EXPECT_GE(layouts[0].height(), 1000);
        }
        // A page is printed even when nothing is drawn, so the PDF is never empty.
        EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
    }
}
