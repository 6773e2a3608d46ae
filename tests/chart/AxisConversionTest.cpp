// Value -> pixel -> value on laid-out axes: linear, logarithmic, inverted,
// horizontal and vertical.
#include "chart/Chart.h"
#include "chart/PointSeries.h"
#include "runtime/NumberText.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <cmath>

using namespace chart;

namespace {

// One parameter row: which axis, whether it is logarithmic or inverted, and the fixed limits; the
// name labels the generated test and each failure.
struct AxisCase {
    const char* name;
    bool horizontal;
    bool logarithmic;
    bool inverted;
    double minimum;
    double maximum;
};

// Drawing into a throwaway image lays out the axes; IStartPos, IEndPos and IAxisSize are read only
// after this call.
void Layout(TChart& c, const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    c.Draw(p, img.rect());
}

}  // namespace

class AxisConversionTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisConversionTest, ValuesSurviveTheTripThroughPixels)
{
    const AxisCase& k = GetParam();
    TChart c;
    // One point gives the chart something to draw; the fixed limits set below override any
    // automatic range.
    auto* s = new TPointSeries;
    s->AddXY(1, 1);
    c.AddSeries(s);
    TChartAxis& a = k.horizontal ? c.BottomAxis : c.LeftAxis;
    a.Logarithmic = k.logarithmic;
    a.Inverted = k.inverted;
    a.SetMinMax(k.minimum, k.maximum);
    Layout(c, QSize(500, 400));

    ASSERT_GT(a.IAxisSize, 100);
    // IAxisSize must equal the pixel distance between the axis ends.
    EXPECT_EQ(a.IAxisSize, a.IEndPos - a.IStartPos);
    EXPECT_EQ(a.Minimum(), k.minimum);
    EXPECT_EQ(a.Maximum(), k.maximum);

    // The minimum sits at the axis' start (left or bottom) unless inverted.
    const bool minAtStart = k.horizontal != k.inverted;
    EXPECT_EQ(a.CalcXPosValue(k.minimum), minAtStart ? a.IStartPos : a.IEndPos);
    // The maximum must sit at the end opposite to the minimum.
    EXPECT_EQ(a.CalcYPosValue(k.maximum), minAtStart ? a.IEndPos : a.IStartPos);

    // Tolerance of one pixel's worth of value. For "bottom linear" over a 400-pixel axis that is
    // 10/400 = 0.025; on a logarithmic axis it is the ratio per pixel, (max/min)^(1/IAxisSize).
    const double onePixel = k.logarithmic ? std::pow(k.maximum / k.minimum, 1.0 / a.IAxisSize)
                                          : (k.maximum - k.minimum) / a.IAxisSize;
    // t = 1.2 lies beyond the maximum and checks that conversion carries on past the axis end.
    for (double t : {0.0, 0.1, 0.37, 0.5, 0.93, 1.0, 1.2}) {
        const double v = k.logarithmic ? k.minimum * std::pow(k.maximum / k.minimum, t)
                                       : k.minimum + t * (k.maximum - k.minimum);
        // The trip goes through an integer pixel, so the value may come back off by up to one
        // pixel.
        const double back = a.CalcPosPoint(a.CalcXPosValue(v));
        if (k.logarithmic)
            EXPECT_NEAR(std::log(back / v), 0.0, std::log(onePixel)) << k.name << " t=" << t;
        else
            EXPECT_NEAR(back, v, onePixel) << k.name << " t=" << t;
        // The floating pair CalcPosValue and CalcPosPointF must round-trip almost exactly; the
        // absolute 1e-12 covers v = 0 in "bottom linear".
        EXPECT_NEAR(a.CalcPosPointF(a.CalcPosValue(v)), v, std::fabs(v) * 1e-12 + 1e-12) << k.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, AxisConversionTest,
                         ::testing::Values(AxisCase{"bottom linear", true, false, false, 0, 10},
                                           AxisCase{"left linear", false, false, false, -3, 7},
                                           AxisCase{"bottom inverted", true, false, true, 0, 10},
                                           AxisCase{"left inverted", false, false, true, 2, 5},
                                           AxisCase{"bottom logarithmic", true, true, false, 0.01, 1000},
                                           AxisCase{"left logarithmic inverted", false, true, true, 1, 1e6}),
                         [](const auto& info) {
                             // Generated test names may hold only letters, digits and underscores,
                             // so spaces become underscores.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ')
                                     ch = '_';
                             return n;
                         });

TEST(AxisConversion, TheMiddlePixelOfALogarithmicAxisIsTheGeometricMean)
{
    TChart c;
    auto* s = new TPointSeries;
    s->AddXY(1, 1);
    c.AddSeries(s);
    c.BottomAxis.Logarithmic = true;
    c.BottomAxis.SetMinMax(1, 10000);
    Layout(c, QSize(600, 300));
    // From 1 to 10000 the logarithm spans 0 to 4, so the middle pixel stands at 10^2 = 100.
    const double mid = (c.BottomAxis.IStartPos + c.BottomAxis.IEndPos) / 2.0;
    EXPECT_NEAR(c.BottomAxis.CalcPosPointF(mid), 100.0, 1e-9);
}

TEST(AxisConversion, AutomaticAxesCoverTheSeriesAndReportTheirLimits)
{
    TChart c;
    auto* s = new TPointSeries;
    s->AddXY(2, -4);
    s->AddXY(8, 6);
    c.AddSeries(s);
    Layout(c, QSize(400, 300));
    // Automatic axes take exactly the series' extents, x 2..8 and y -4..6, with no margin added.
    EXPECT_EQ(c.BottomAxis.Minimum(), 2);
    EXPECT_EQ(c.BottomAxis.Maximum(), 8);
    EXPECT_EQ(c.LeftAxis.Minimum(), -4);
    EXPECT_EQ(c.LeftAxis.Maximum(), 6);
    EXPECT_EQ(c.BottomAxis.IStartPos, c.ChartRect.left());
    EXPECT_EQ(c.BottomAxis.IEndPos, c.ChartRect.right());
    // A vertical axis starts at the plot's top pixel and ends at its bottom one.
    EXPECT_EQ(c.LeftAxis.IStartPos, c.ChartRect.top());
    EXPECT_EQ(c.LeftAxis.IEndPos, c.ChartRect.bottom());
}

TEST(AxisConversion, LabelValueUsesTheAxisFormat)
{
    // The separator is fixed so the expected texts hold under any locale.
    rt::SetDecimalSeparator('.');
    TChart c;
    c.BottomAxis.AxisValuesFormat = "###0.###";
    // "###0.###" drops trailing zeros, while "0.00" always writes two decimals.
    EXPECT_EQ(c.BottomAxis.LabelValue(7), "7");
    c.BottomAxis.AxisValuesFormat = "0.00";
    EXPECT_EQ(c.BottomAxis.LabelValue(7), "7.00");
}

TEST(AxisConversion, DateTimeValuesAreLabelledAsDates)
{
    TChart c;
    auto* s = new TPointSeries;
    s->XValues.DateTime = true;
    s->AddXY(45000, 1);  // 15 March 2023
    s->AddXY(45010, 2);
    c.AddSeries(s);
    Layout(c, QSize(500, 300));
    // Marking the X values as date-time switches only the bottom axis to date labels.
    EXPECT_TRUE(c.BottomAxis.DateTimeLabels);
    EXPECT_FALSE(c.LeftAxis.DateTimeLabels);
    // The expected text uses the current locale's short date format, so the test holds under any
    // locale.
    EXPECT_EQ(c.BottomAxis.LabelValue(45000), QLocale().toString(QDate(2023, 3, 15), QLocale::ShortFormat));
}

TEST(AxisConversion, ExponentLabelsRaiseAPowerOfTen)
{
    rt::SetDecimalSeparator('.');
    TChart c;
    c.LeftAxis.AxisValuesFormat = "0.#";
    c.LeftAxis.LabelsExponent = true;
    // The mantissa uses the axis format "0.#" and the exponent is written in superscript digits; 7
    // needs no power of ten, and 0 is written plainly.
    const std::vector<std::pair<double, QString>> cases = {
        {1500, QString::fromUtf8("1.5×10³")},
        {0.02, QString::fromUtf8("2×10⁻²")},
        {7, "7"},
        {0, "0"},
        {-3e12, QString::fromUtf8("-3×10¹²")},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(c.LeftAxis.LabelValue(value), text) << value;
}

TEST(AxisConversion, PixelOffsetsWidenTheRangeByThatManyPixels)
{
    TChart c;
    auto* s = new TPointSeries;
    s->AddXY(1, 1);
    c.AddSeries(s);
    c.BottomAxis.SetMinMax(0, 10);
    c.BottomAxis.MinimumOffset = 20;
    c.BottomAxis.MaximumOffset = 40;
    Layout(c, QSize(500, 300));
    // The offsets move the ends inward in pixels: 0 lands 20 pixels past the start and 10 lands 40
    // pixels before the end, so the axis shows a wider range of values.
    EXPECT_EQ(c.BottomAxis.CalcXPosValue(0), c.BottomAxis.IStartPos + 20);
    EXPECT_EQ(c.BottomAxis.CalcXPosValue(10), c.BottomAxis.IEndPos - 40);
    EXPECT_EQ(c.BottomAxis.Minimum(), 0) << "a fixed limit keeps its value";
}
