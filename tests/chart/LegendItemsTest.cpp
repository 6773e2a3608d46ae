// What the legend lists for each legend style and text style.
#include "chart/BarSeries.h"
#include "chart/Chart.h"
#include "chart/LegendItems.h"

#include <gtest/gtest.h>

using namespace chart;

namespace {

// A chart with one bar series holding two unlabelled values, 1 at X 0.5 and 3 at X 1.5; tests may
// add a second series with AddSecond().
class LegendItemsTest : public ::testing::Test {
protected:
    LegendItemsTest()
    {
        first = new TBarSeries;
        // The format prints 0.5 as "0.5" rather than with padding zeros, so the X and value
        // columns can be compared as plain strings.
        first->ValueFormat = "###0.###";
        first->AddXY(0.5, 1);
        first->AddXY(1.5, 3);
        c.AddSeries(first);
    }
    TBarSeries* AddSecond()
    {
        auto* s = new TBarSeries;
        s->Title = "Second";
        s->AddXY(1, 7);
        s->AddXY(2, 8);
        c.AddSeries(s);
        return s;
    }
    TChart c;
    TBarSeries* first = nullptr;
};

// Percent columns show each value's share of the series total: 1 / (1 + 3) gives "25 %" for the
// first value.
TEST_F(LegendItemsTest, EachTextStyleGivesItsColumnsWithValuesFormattedAsTheMarks)
{
    struct Case {
        TLegendTextStyle style;
        QStringList columns;
    };
    // An unlabelled value is named by its X value, as histogram classes are.
    const Case cases[] = {
        {ltsPlain, {"0.5"}},           {ltsLeftValue, {"1", "0.5"}},       {ltsRightValue, {"0.5", "1"}},
        {ltsLeftPercent, {"25 %", "0.5"}}, {ltsRightPercent, {"0.5", "25 %"}}, {ltsXValue, {"0.5"}},
        {ltsValue, {"1"}},             {ltsPercent, {"25 %"}},             {ltsXAndValue, {"0.5", "1"}},
        {ltsXAndPercent, {"0.5", "25 %"}},
    };
    c.Legend.LegendStyle = lsValues;
    for (const Case& k : cases) {
        c.Legend.TextStyle = k.style;
        const LegendContents contents = MakeLegendContents(c);
        // The values style lists the first series' two values, so there are always two items
        // whatever the text style.
        ASSERT_EQ(contents.items.size(), 2u);
        EXPECT_EQ(contents.items[0].columns, k.columns) << EnumNames<TLegendTextStyle>()[k.style].toStdString();
        // One numeric entry is expected for each text column of an item.
        EXPECT_EQ(contents.numeric.size(), static_cast<size_t>(k.columns.size()));
    }
}

TEST_F(LegendItemsTest, ALabelledValueShowsItsLabel)
{
    // The unlabelled first value is replaced by one with the same X and value but with a label.
    first->Delete(0);
    first->AddXY(0.5, 1, "fine sand");
    c.Legend.LegendStyle = lsValues;
    c.Legend.TextStyle = ltsRightValue;
    // The label stands where the X value would, next to the value.
    EXPECT_EQ(MakeLegendContents(c).items[0].columns, (QStringList{"fine sand", "1"}));
}

TEST_F(LegendItemsTest, LegendStylesListValuesOrSeries)
{
    c.Legend.TextStyle = ltsLeftValue;
    struct Case {
        TLegendStyle style;
        bool twoSeries;
        std::vector<QStringList> items;
    };
    // With last values, each series shows its last value, 3 and 8, followed by its title.
    const Case cases[] = {
        {lsAuto, false, {{"1", "0.5"}, {"3", "1.5"}}},  // a lone series shows its values
        {lsAuto, true, {{"Series1"}, {"Second"}}},
        {lsSeries, false, {{"Series1"}}},
        {lsValues, true, {{"1", "0.5"}, {"3", "1.5"}}},  // the first series' values
        {lsLastValues, true, {{"3", "Series1"}, {"8", "Second"}}},
        {lsSeriesGroups, true, {{"Series1"}, {"Second"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(EnumNames<TLegendStyle>()[k.style].toStdString() + (k.twoSeries ? " two series" : ""));
        // Each case builds its own chart, so the fixture's chart and its series play no part here.
        TChart chart;
        auto* a = new TBarSeries;
        a->AddXY(0.5, 1);
        a->AddXY(1.5, 3);
        chart.AddSeries(a);
        if (k.twoSeries) {
            auto* b = new TBarSeries;
            b->Title = "Second";
            b->AddXY(1, 7);
            b->AddXY(2, 8);
            chart.AddSeries(b);
        }
        chart.Legend.LegendStyle = k.style;
        chart.Legend.TextStyle = ltsLeftValue;
        const LegendContents contents = MakeLegendContents(chart);
        ASSERT_EQ(contents.items.size(), k.items.size());
        for (size_t i = 0; i < k.items.size(); ++i)
            EXPECT_EQ(contents.items[i].columns, k.items[i]);
    }
}

TEST_F(LegendItemsTest, InvertedReversesTheOrderAndHiddenSeriesStayOut)
{
    TBarSeries* second = AddSecond();
    c.Legend.LegendStyle = lsSeries;
    c.Legend.Inverted = true;
    LegendContents contents = MakeLegendContents(c);
    ASSERT_EQ(contents.items.size(), 2u);
    EXPECT_EQ(contents.items[0].series, second);
    // A series kept out of the legend leaves only the first series, and it still comes first under
    // Inverted.
    second->ShowInLegend = false;
    contents = MakeLegendContents(c);
    ASSERT_EQ(contents.items.size(), 1u);
    EXPECT_EQ(contents.items[0].series, first);
}

}  // namespace
