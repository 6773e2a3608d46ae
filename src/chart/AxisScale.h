#pragma once
// The numbers behind an axis: the series' extent along it and the values
// at which it puts labels, ticks and grid lines.
#include <vector>

namespace chart {

class TChart;
class TChartAxis;

struct ValueRange {
    double min = 0;
    double max = 0;
    bool empty = true;
    void Include(double v);
};

// Extent of the active series drawn on the axis (bars include their origin
// and, with side margins, half a bar's space on each side).
ValueRange SeriesExtent(const TChart& chart, const TChartAxis& axis);
// True when an active series is drawn on the axis.
bool AxisHasSeries(const TChart& chart, const TChartAxis& axis);
// The smallest positive distance between neighbouring X values of a series
// of bars, 1 when there is none.
double BarSpacing(const std::vector<double>& sortedX);

// A step of 1, 2 or 5 times a power of ten, at least minStep.
double NiceStep(double minStep);
// Label values of a linear axis from min to max, given the smallest step that
// keeps labels apart. increment > 0 is the smallest step the user wants.
// At most maxCount labels: those that fit the axis, whatever the range's
// rounding makes of the step.
std::vector<double> LinearLabels(double min, double max, double minStep, double increment, bool roundFirst,
                                 int maxCount);
// Label values of a logarithmic axis: the powers of base within the range,
// every n-th when they would crowd (maxCount labels at most).
std::vector<double> LogLabels(double min, double max, double base, int maxCount);

}  // namespace chart
