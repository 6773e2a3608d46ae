// The histogram as the graph window draws it: one bar per class centred on
// its midpoint with the height of its count, a count label above each bar.
#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>

#include "ModalScope.h"
#include "chart/BarSeries.h"
#include "chart/ChartView.h"
#include "graph/ShowHistogram.h"
#include "graph/TfrmGrafEn.h"
#include "gui/ScriptedDialogs.h"

namespace {

struct Drawn {
    QImage image;
    std::vector<QPoint> barCentres;   // middle of each bar, pixels
    std::vector<int> barTops;         // top pixel row of each bar
    std::vector<int> classBounds;     // x pixel of each inner class bound
    QColor barColor, markColor;
    int arrowLength = 0;
    int plotBottom = 0;
    int axisCentre = 0;
};

Drawn DrawHistogram(bool showMarks)
{
    gui::ScriptedDialogsScope dialogs;
    Drawn d;
    const ModalScope modal([&](QDialog& dialog) {
        auto& window = dynamic_cast<TfrmGrafEn&>(dialog);
        window.show();
        d.image = window.Chart1->grab().toImage();
        const chart::TChart& c = window.Chart();
        const chart::TChartSeries& s = *c.Series(0);
        for (int i = 0; i < s.Count(); ++i) {
            const int x = c.BottomAxis.CalcXPosValue(s.XValues[i]);
            const int top = c.LeftAxis.CalcYPosValue(s.YValues[i]);
            const int base = c.LeftAxis.CalcYPosValue(0);
            d.barCentres.push_back(QPoint(x, (top + base) / 2));
            d.barTops.push_back(top);
        }
        for (double bound : {2.0, 3.0, 4.0})
            d.classBounds.push_back(c.BottomAxis.CalcXPosValue(bound));
        d.barColor = s.ValueColor(0);
        d.markColor = s.Marks.Color;
        d.arrowLength = s.Marks.ArrowLength;
        d.plotBottom = c.LeftAxis.IEndPos;
        d.axisCentre = (c.BottomAxis.IStartPos + c.BottomAxis.IEndPos) / 2;
    });
    // Classes of width 1 from 1 to 5, counts 1, 2, 1 and 1.
    std::vector<double> data{1, 2, 2, 3, 5};
    MyDraw::ShowHistogram(data, 4, "Diameter", "Frequency", "", showMarks);
    return d;
}

bool ColorNear(const QImage& image, const QRect& area, const QColor& color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y).rgb() == color.rgb())
                return true;
    return false;
}

TEST(HistogramPicture, BarsStandOnTheirMidpointsWithGapsAtTheClassBounds)
{
    const Drawn d = DrawHistogram(true);
    ASSERT_EQ(d.barCentres.size(), 4u);
    for (const QPoint& centre : d.barCentres)
        EXPECT_EQ(d.image.pixelColor(centre).rgb(), d.barColor.rgb()) << centre.x();
    // Bars fill 70 % of their class: the ground shows at each inner bound.
    for (int x : d.classBounds)
        EXPECT_EQ(d.image.pixelColor(x, d.plotBottom - 3).rgb(), QColor(Qt::white).rgb()) << x;
}

TEST(HistogramPicture, CountLabelsAboveTheBarsOnlyWithMarks)
{
    for (bool showMarks : {true, false}) {
        const Drawn d = DrawHistogram(showMarks);
        for (std::size_t i = 0; i < d.barCentres.size(); ++i) {
            const int x = d.barCentres[i].x();
            const QRect aboveBar(x - 6, d.barTops[i] - d.arrowLength - 12, 13, 10);
            EXPECT_EQ(ColorNear(d.image, aboveBar, d.markColor), showMarks) << "bar " << i;
        }
    }
}

TEST(HistogramPicture, BottomAxisTitleCentredBelowTheAxis)
{
    const Drawn d = DrawHistogram(false);
    // The lowest rows of the chart hold only the title.
    int left = d.image.width(), right = -1;
    for (int y = d.image.height() - 22; y < d.image.height(); ++y)
        for (int x = 0; x < d.image.width(); ++x)
            if (d.image.pixelColor(x, y).rgb() == QColor(Qt::black).rgb()) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LT(left, right);
    EXPECT_NEAR((left + right) / 2.0, d.axisCentre, 4);
    EXPECT_GT(left, d.barCentres.front().x());
}

}  // namespace
