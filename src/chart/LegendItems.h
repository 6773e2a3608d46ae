#pragma once
// What the legend lists: one item per series or per value of a series, as
// the legend's style says, each with its symbol colour and its texts in
// columns as the text style says.
#include <QColor>
#include <QStringList>

#include <vector>

namespace chart {

class TChart;
class TChartSeries;

struct LegendItem {
    const TChartSeries* series = nullptr;
    int pointIndex = -1;  // the value shown, -1 for a series item
    QColor color;         // the symbol's colour
    QStringList columns;  // texts, left to right
};

struct LegendContents {
    std::vector<LegendItem> items;
    // Per column: true when it holds numbers (drawn right-aligned).
    std::vector<bool> numeric;
};

// The items in the order drawn (Inverted applied).
LegendContents MakeLegendContents(const TChart& chart);

}  // namespace chart
