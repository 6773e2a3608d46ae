#pragma once
// Points joined by a line, with an optional pointer at each point.
#include "chart/ChartPen.h"
#include "chart/ChartSeries.h"
#include "chart/SeriesPointer.h"

namespace chart {

class TLineSeries : public TChartSeries {
public:
    TLineSeries();
    QString ClassName() const override { return QStringLiteral("TLineSeries"); }
    TSeriesPointer Pointer{Notifier()};
    TChartPen LinePen{Notifier()};
};

}  // namespace chart
