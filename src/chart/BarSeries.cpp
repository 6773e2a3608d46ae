/*
 * Computes where a bar series' bars sit in pixels, from the axes' layout of the last drawing.
 * BarWidthPixels finds the narrowest gap between neighbouring X values, converts it to pixels on
 * the horizontal axis and keeps BarWidthPercent of it. BarBounds centres one bar on its X pixel,
 * shifts it by OffsetPercent of that width, and spans it between the Y value and the vertical
 * origin.
 */
#include "BarSeries.h"

#include "AxisScale.h"
#include "ChartAxis.h"

#include <algorithm>
#include <cmath>

namespace chart {

double TBarSeries::BarWidthPixels() const
{
    const TChartAxis* h = GetHorizAxis();
    if (h == nullptr || Count() == 0)
        return 0;
    std::vector<double> xs = XValues.Values();
    // BarSpacing needs sorted X values, so a sorted copy is used when the series' X order is not
    // ascending.
    if (XValues.Order() != loAscending)
        std::sort(xs.begin(), xs.end());
    const double spacing = BarSpacing(xs);
    const double x = xs.front();
    const double px = std::fabs(h->CalcPosValue(x + spacing) - h->CalcPosValue(x));
    // A spacing that spans 40 pixels at 70 percent gives 28 pixels; the floor of 1 keeps a bar
    // visible.
    return std::max(1.0, px * BarWidthPercent() / 100.0);
}

QRectF TBarSeries::BarBounds(int index, double widthPixels) const
{
    const TChartAxis* h = GetHorizAxis();
    const TChartAxis* v = GetVertAxis();
    if (h == nullptr || v == nullptr)
        return QRectF();
    const double center = h->CalcPosValue(XValues[index]) + widthPixels * OffsetPercent() / 100.0;
    const double yValue = v->CalcPosValue(YValues[index]);
    // A logarithmic axis has no zero: bars rise from its lower end.
    const double yOrigin = v->CalcPosValue(v->Logarithmic() ? v->IMinimum() : 0.0);
    return QRectF(QPointF(center - widthPixels / 2, std::min(yValue, yOrigin)),
                  QPointF(center + widthPixels / 2, std::max(yValue, yOrigin)));
}

}  // namespace chart
