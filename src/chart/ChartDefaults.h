#pragma once
// Every default of the chart model, in one place.
#include <QColor>
#include <QString>

namespace chart {

class TChart;
class TChartSeries;
class TLineSeries;
class TPointSeries;
class TBarSeries;
class TBubbleSeries;
class TArrowSeries;

namespace ChartDefaults {

QString FontName();
// Points of the chart's texts; a font of size 0 draws at this size.
int FontSize();
// Colours given in turn to new series and to the points of a series that
// colours each point.
QColor PaletteColor(int index);

void Apply(TChart& chart);
void Apply(TChartSeries& series);
void Apply(TLineSeries& series);
void Apply(TPointSeries& series);
void Apply(TBarSeries& series);
void Apply(TBubbleSeries& series);
void Apply(TArrowSeries& series);

}  // namespace ChartDefaults
}  // namespace chart
