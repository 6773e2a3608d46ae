#pragma once
// A pointer symbol at each point.
#include "chart/ChartSeries.h"
#include "chart/SeriesPointer.h"

namespace chart {

class TPointSeries : public TChartSeries {
public:
    TPointSeries();
    QString ClassName() const override { return QStringLiteral("TPointSeries"); }
    TSeriesPointer Pointer{Notifier()};
};

}  // namespace chart
