/*
 * Builds the legend's items. Series with ShowInLegend are collected, and the legend style, with
 * Auto settled by how many there are, picks items for each value of the first of them, the last
 * value of each, or each series. The text style sets the columns and which of them are numeric;
 * Inverted then reverses the items.
 */
#include "LegendItems.h"

#include "Chart.h"
#include "ChartSeries.h"

#include "runtime/Format.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

std::vector<const TChartSeries*> LegendSeries(const TChart& chart)
{
    std::vector<const TChartSeries*> list;
    for (const TChartSeries* s : chart.SeriesList())
        if (s->ShowInLegend())
            list.push_back(s);
    return list;
}

QString SeriesText(const TChart& chart, const TChartSeries& s)
{
    // The fallback goes from Title to Name to the series' 1-based place among all series, shown or
    // not; e.g. an untitled, unnamed third series is "Series3".
    if (!s.Title->isEmpty())
        return s.Title();
    if (!s.Name->isEmpty())
        return s.Name();
    const auto& list = chart.SeriesList();
    const auto it = std::find(list.begin(), list.end(), &s);
    return QStringLiteral("Series%1").arg(it - list.begin() + 1);
}

QColor SeriesSymbolColor(const TChartSeries& s)
{
    // An invalid SeriesColor is the automatic colour; then the first point's drawn colour stands
    // for the series, unless it has no points.
    return s.SeriesColor->isValid() || s.Count() == 0 ? s.SeriesColor() : s.ValueColor(0);
}

// A value's share of the series' total (of magnitudes), as "12.5 %".
QString PercentText(const TChartSeries& s, int i)
{
    // Non-finite values are left out; e.g. values 1, -3 and NaN total 4, so -3 shows as 75 %.
    double total = 0;
    for (double v : s.YValues.Values())
        if (std::isfinite(v))
            total += std::fabs(v);
    // A total of 0, with no finite nonzero value, gives 0 % instead of a division by zero.
    const double share = total > 0 ? std::fabs(s.YValues[i]) * 100.0 / total : 0.0;
    return QString::fromStdString(rt::FormatFloat("##0.##", share)) + QStringLiteral(" %");
}

// The columns of one value: its label (the series title for a last-value
// item; an unlabelled value is named by its X value, as a histogram's
// classes are), its Y value, its percent and its X value.
QStringList Columns(TLegendTextStyle style, const QString& label, const TChartSeries& s, int i)
{
    const QString value = s.FormatMarkValue(s.YValues[i]);
    const QString x = s.FormatMarkValue(s.XValues[i]);
    switch (style) {
    case ltsPlain: return {label};
    case ltsLeftValue: return {value, label};
    case ltsRightValue: return {label, value};
    case ltsLeftPercent: return {PercentText(s, i), label};
    case ltsRightPercent: return {label, PercentText(s, i)};
    case ltsXValue: return {x};
    case ltsValue: return {value};
    case ltsPercent: return {PercentText(s, i)};
    case ltsXAndValue: return {x, value};
    case ltsXAndPercent: return {x, PercentText(s, i)};
    }
    return {label};
}

// Must give as many flags, in the same order, as Columns gives texts for the style; e.g.
// ltsLeftValue gives {value, label} and {true, false}.
std::vector<bool> NumericColumns(TLegendTextStyle style)
{
    switch (style) {
    case ltsPlain: return {false};
    case ltsLeftValue:
    case ltsLeftPercent: return {true, false};
    case ltsRightValue:
    case ltsRightPercent: return {false, true};
    case ltsXValue:
    case ltsValue:
    case ltsPercent: return {true};
    case ltsXAndValue:
    case ltsXAndPercent: return {true, true};
    }
    return {false};
}

// The style drawn: Auto lists the values of a lone series and else the series.
TLegendStyle EffectiveStyle(TLegendStyle style, size_t seriesCount)
{
    if (style == lsAuto)
        return seriesCount == 1 ? lsValues : lsSeries;
    // The chart keeps no groups of series: each series is a group of its own.
    if (style == lsSeriesGroups)
        return lsSeries;
    return style;
}

}  // namespace

LegendContents MakeLegendContents(const TChart& chart)
{
    const TChartLegend& l = chart.Legend;
    const std::vector<const TChartSeries*> series = LegendSeries(chart);
    LegendContents contents;
    switch (EffectiveStyle(l.LegendStyle(), series.size())) {
    case lsValues:
        // With no series shown, items and numeric both stay empty.
        if (!series.empty()) {
            const TChartSeries& s = *series.front();
            contents.numeric = NumericColumns(l.TextStyle());
            for (int i = 0; i < s.Count(); ++i) {
                // e.g. an unlabelled point at X 2.5 is listed under 2.5, formatted as its marks
                // show values.
                const QString label = s.Label(i).isEmpty() ? s.FormatMarkValue(s.XValues[i]) : s.Label(i);
                contents.items.push_back({&s, i, s.ValueColor(i), Columns(l.TextStyle(), label, s, i)});
            }
        }
        break;
    case lsLastValues:
        contents.numeric = NumericColumns(l.TextStyle());
        for (const TChartSeries* s : series) {
            // An empty series has no last value, so it gets no item.
            if (s->Count() == 0)
                continue;
            const int last = s->Count() - 1;
            contents.items.push_back(
                {s, last, SeriesSymbolColor(*s), Columns(l.TextStyle(), SeriesText(chart, *s), *s, last)});
        }
        break;
    default:
        // Series items carry one text column, never numeric, and pointIndex -1.
        contents.numeric = {false};
        for (const TChartSeries* s : series)
            contents.items.push_back({s, -1, SeriesSymbolColor(*s), {SeriesText(chart, *s)}});
        break;
    }
    if (l.Inverted())
        std::reverse(contents.items.begin(), contents.items.end());
    return contents;
}

}  // namespace chart
