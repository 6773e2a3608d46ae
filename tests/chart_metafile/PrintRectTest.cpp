#include "chart/metafile/ChartPrinting.h"

#include <gtest/gtest.h>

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
