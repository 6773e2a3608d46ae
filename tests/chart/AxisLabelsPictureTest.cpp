// The labels of an axis drawn into an image: their text, size, place and
// number follow the axis' label settings.
#include "PictureProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace chart;
using picture::Bands;
using picture::Find;

namespace {

// Pure red is given only to the labels, so a search for it finds label text alone.
const QColor kLabel(255, 0, 0);

// The left axis' labels as drawn: their bounding box and one band of rows per label.
struct LeftLabels {
    QImage img;
    // Bounding box of all red pixels left of the plot; it is empty when no label is drawn.
    QRect box;
    std::vector<double> bands;
    // The plot rectangle after layout, used to see whether the labels take room from it.
    QRect plot;
    // Pixel x of the left axis line after layout.
    int posAxis = 0;
};

// Every case starts from the same chart: plain bars, red labels and a fixed range of 0..2. Setup
// runs last, so a case can override any of these defaults.
LeftLabels DrawLeftLabels(const std::function<void(TChart&)>& setup)
{
    TChart c;
    picture::PlainBars(c);
    c.LeftAxis.LabelsFont.Color = kLabel;
    c.LeftAxis.SetMinMax(0, 2);
    setup(c);
    LeftLabels out;
    out.img = picture::Draw(c);
    // The region ends one pixel left of the plot, so only the left axis' labels can be found.
    const QRect region(0, 0, c.ChartRect.left() - 1, out.img.height());
    out.box = Find(out.img, kLabel, region);
    out.bands = Bands(out.img, kLabel, region);
    out.plot = c.ChartRect;
    out.posAxis = c.LeftAxis.PosAxis;
    return out;
}

// True when any band lies within tolerance pixels of y.
bool BandNear(const std::vector<double>& bands, double y, double tolerance = 2)
{
    for (double b : bands)
        if (std::fabs(b - y) <= tolerance)
            return true;
    return false;
}

}  // namespace

TEST(AxisLabelsPicture, EachLabelSettingChangesTheLabelsAsDrawn)
{
    const LeftLabels base = DrawLeftLabels([](TChart&) {});
    // The baseline must show at least five labels, so a drop in the label count can be seen.
    ASSERT_GE(base.bands.size(), 5u);
    // Pixels between the axis line and the labels' space: ticks (4) and half the axis line (1).
    const int ticks = 5;
    struct Case {
        const char* name;
        std::function<void(TChart&)> setup;
        std::function<void(const LeftLabels&)> check;
    };
    // Each check compares its own drawing with the baseline drawn from the same defaults.
    const Case cases[] = {
        {"values format", [](TChart& c) { c.LeftAxis.AxisValuesFormat = "0.000"; },
         [&](const LeftLabels& k) { EXPECT_GT(k.box.width(), base.box.width() + 8); }},
        {"exponent", [](TChart& c) { c.LeftAxis.LabelsExponent = true; },
         [&](const LeftLabels& k) { EXPECT_GT(k.box.width(), base.box.width() + 8); }},
        {"font size", [](TChart& c) { c.LeftAxis.LabelsFont.Size = 16; },
         [&](const LeftLabels& k) { EXPECT_GT(k.box.width(), base.box.width() * 3 / 2); }},
        {"alternate: two columns", [](TChart& c) { c.LeftAxis.LabelsAlternate = true; },
         [&](const LeftLabels& k) {
             EXPECT_GT(k.box.width(), base.box.width() * 3 / 2);
             // Alternating labels spread over two columns but keep the same number of label rows.
             EXPECT_EQ(k.bands.size(), base.bands.size());
         }},
        {"angle", [](TChart& c) { c.LeftAxis.AxisValuesFormat = "0.000"; c.LeftAxis.LabelsAngle = 90; },
         [&](const LeftLabels& k) { EXPECT_LT(k.box.width(), base.box.width()) << "standing labels are narrow"; }},
        {"size", [](TChart& c) { c.LeftAxis.LabelsSize = 80; },
         [&](const LeftLabels& k) {
             EXPECT_GT(k.plot.left(), base.plot.left() + 40);
             // With an 80-pixel label space the plot moves right, and the labels' right edge stays
             // ticks + 2 pixels left of the axis line.
             EXPECT_NEAR(k.box.right(), k.posAxis - ticks - 2, 3) << "next to the axis";
         }},
        {"opposite alignment", [](TChart& c) { c.LeftAxis.LabelsSize = 80; c.LeftAxis.LabelsAlign = alOpposite; },
         [&](const LeftLabels& k) {
             // With opposite alignment the labels' left edge is 80 pixels beyond the ticks, at the
             // far side of their space.
             EXPECT_NEAR(k.box.left(), k.posAxis - ticks - 80, 3) << "at the far side of their space";
         }},
        {"separation", [](TChart& c) { c.LeftAxis.LabelsSeparation = 400; },
         [&](const LeftLabels& k) { EXPECT_LT(k.bands.size(), base.bands.size()); }},
        {"hidden", [](TChart& c) { c.LeftAxis.Labels = false; },
         [&](const LeftLabels& k) {
             EXPECT_TRUE(k.box.isEmpty());
             EXPECT_LT(k.plot.left(), base.plot.left()) << "the plot takes their room";
         }},
        {"style None", [](TChart& c) { c.LeftAxis.LabelStyle = talNone; },
         [&](const LeftLabels& k) { EXPECT_TRUE(k.box.isEmpty()); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // SCOPED_TRACE adds the case name to every failure raised inside the check.
        k.check(DrawLeftLabels(k.setup));
    }
}

TEST(AxisLabelsPicture, RoundFirstAndOnAxisDecideTheLabelsAtTheAxisEnds)
{
    struct Case {
        bool roundFirst, onAxis;
        bool atMinimum, atMaximum;  // a label stands at the end of the axis
    };
    // Table: without rounding and with labels on the axis, the first label is 0.33 itself at the
    // bottom; rounding moves the first label off the axis end; labels off the axis drop both ends.
    // In all three cases no label lands at 2.3.
    for (const Case& k : {Case{false, true, true, false}, Case{true, true, false, false},
                          Case{false, false, false, false}}) {
        SCOPED_TRACE(std::to_string(k.roundFirst) + std::to_string(k.onAxis));
        const LeftLabels l = DrawLeftLabels([&](TChart& chart) {
            chart.LeftAxis.SetMinMax(0.33, 2.3);
            chart.LeftAxis.RoundFirstLabel = k.roundFirst;
            chart.LeftAxis.LabelsOnAxis = k.onAxis;
        });
        // The axis runs from the plot's bottom (0.33) to its top (2.3).
        EXPECT_EQ(BandNear(l.bands, l.plot.bottom()), k.atMinimum);
        EXPECT_EQ(BandNear(l.bands, l.plot.top()), k.atMaximum);
        // In every case at least four labels remain inside the range.
        EXPECT_GE(l.bands.size(), 4u);
    }
}

TEST(AxisLabelsPicture, ALogarithmicAxisLabelsThePowersOfItsBase)
{
    // Both base 10 and base e are checked.
    for (double base : {10.0, std::exp(1.0)}) {
        SCOPED_TRACE(base);
        TChart c;
        picture::PlainBars(c);
        c.LeftAxis.LabelsFont.Color = kLabel;
        c.LeftAxis.Logarithmic = true;
        c.LeftAxis.LogarithmicBase = base;
        c.LeftAxis.SetMinMax(0.1, 100);
        const QImage img = picture::Draw(c);
        const std::vector<double> bands = Bands(img, kLabel, QRect(0, 0, c.ChartRect.left() - 1, img.height()));
        int powers = 0;
        // Exponents -3..5 cover every power inside 0.1..100 for both bases: 10^-1..10^2 gives 4,
        // and e^-2 (0.135) to e^4 (54.6) gives 7.
        for (int k = -3; k <= 5; ++k) {
            const double v = std::pow(base, k);
            if (v >= 0.1 && v <= 100)
                powers += BandNear(bands, c.LeftAxis.CalcYPosValue(v));
        }
        // Each power is counted at most once, so equal counts mean no label band stands off a
        // power.
        EXPECT_EQ(static_cast<size_t>(powers), bands.size()) << "every label stands at a power";
        // For base e at least 6 of its 7 powers must carry a label, which lets one label be left
        // out for room.
        EXPECT_GE(powers, base == 10.0 ? 4 : 6);
    }
}

TEST(AxisLabelsPicture, BottomLabelsBreakAtSpacesIntoLinesAndTurnByTheirAngle)
{
    const auto labelsBox = [](const std::function<void(TChart&)>& setup) {
        TChart c;
        picture::PlainBars(c);
        c.BottomAxis.LabelsFont.Color = kLabel;
        // The quoted literal adds " mm", which gives each label a space where multi-line labels
        // can break.
        c.BottomAxis.AxisValuesFormat = "0.0 \"mm\"";
        setup(c);
        const QImage img = picture::Draw(c);
        // The search covers everything from one pixel below the plot to the image bottom.
        return Find(img, kLabel, QRect(0, c.ChartRect.bottom() + 1, img.width(), img.height()));
    };
    const QRect oneLine = labelsBox([](TChart&) {});
    const QRect twoLines = labelsBox([](TChart& c) { c.BottomAxis.LabelsMultiLine = true; });
    const QRect turned = labelsBox([](TChart& c) { c.BottomAxis.LabelsAngle = 90; });
    const QRect twoRows = labelsBox([](TChart& c) { c.BottomAxis.LabelsAlternate = true; });
    ASSERT_FALSE(oneLine.isEmpty());
    // Two lines make the labels more than half again as tall as one line.
    EXPECT_GT(twoLines.height(), oneLine.height() * 3 / 2);
    // Turned by 90 degrees, the text's width becomes its height, so the box grows to more than
    // twice the height of one line.
    EXPECT_GT(turned.height(), oneLine.height() * 2);
    EXPECT_GT(twoRows.height(), oneLine.height() * 3 / 2);
}
