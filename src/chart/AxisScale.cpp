/*
 * Works out the value range an axis must show, taken from the active series on it. Besides the raw
 * values, it counts half a bar spacing for bars with side margins, zero for bars, bubble radii and
 * arrow ends. It then picks label values: linear steps of 1, 2 or 5 times a power of ten, or a
 * fixed increment, and powers of the base on a logarithmic axis.
 */
#include "AxisScale.h"

#include "BarSeries.h"
#include "BubbleSeries.h"
#include "ArrowSeries.h"
#include "Chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

void ValueRange::Include(double v)
{
    // NaN and infinities are skipped, so a range fed only those stays empty.
    if (!std::isfinite(v))
        return;
    if (empty) {
        min = max = v;
        empty = false;
        return;
    }
    min = std::min(min, v);
    max = std::max(max, v);
}

bool AxisHasSeries(const TChart& chart, const TChartAxis& axis)
{
    for (const TChartSeries* s : chart.SeriesList()) {
        if (!s->Active())
            continue;
        if (s->GetHorizAxis() == &axis || s->GetVertAxis() == &axis)
            return true;
    }
    return false;
}

// This gives the smallest non-zero gap between neighbours; duplicates are passed over. For example
// {1, 3, 3, 4} gives 1, and fewer than two distinct values give 1.
double BarSpacing(const std::vector<double>& sortedX)
{
    double best = 0;
    for (size_t i = 1; i < sortedX.size(); ++i) {
        const double d = std::fabs(sortedX[i] - sortedX[i - 1]);
        if (d > 0 && (best == 0 || d < best))
            best = d;
    }
    return best > 0 ? best : 1.0;
}

namespace {

void IncludeHorizontal(ValueRange& r, const TChartSeries& s)
{
    if (s.Count() == 0)
        return;
    r.Include(s.XValues.MinValue());
    r.Include(s.XValues.MaxValue());
    // Half a spacing at each end keeps the outer bars whole: x {0, 2, 5} gives spacing 2, and the
    // range runs from -1 to 6.
    if (auto bar = dynamic_cast<const TBarSeries*>(&s); bar != nullptr && bar->SideMargins()) {
        std::vector<double> xs = s.XValues.Values();
        if (s.XValues.Order() != loAscending)
            std::sort(xs.begin(), xs.end());
        const double half = BarSpacing(xs) / 2;
        r.Include(s.XValues.MinValue() - half);
        r.Include(s.XValues.MaxValue() + half);
    }
    if (auto arrow = dynamic_cast<const TArrowSeries*>(&s)) {
        r.Include(arrow->EndXValues.MinValue());
        r.Include(arrow->EndXValues.MaxValue());
    }
}

void IncludeVertical(ValueRange& r, const TChartSeries& s)
{
    if (s.Count() == 0)
        return;
    r.Include(s.YValues.MinValue());
    r.Include(s.YValues.MaxValue());
    // Bars rise from zero, so zero is always in their range.
    if (dynamic_cast<const TBarSeries*>(&s) != nullptr)
        r.Include(0.0);
    if (auto bubble = dynamic_cast<const TBubbleSeries*>(&s)) {
        for (int i = 0; i < s.Count(); ++i) {
            // fabs lets a negative radius still widen the range on both sides.
            r.Include(s.YValues[i] + std::fabs(bubble->RadiusValues[i]));
            r.Include(s.YValues[i] - std::fabs(bubble->RadiusValues[i]));
        }
    }
    if (auto arrow = dynamic_cast<const TArrowSeries*>(&s)) {
        r.Include(arrow->EndYValues.MinValue());
        r.Include(arrow->EndYValues.MaxValue());
    }
}

}  // namespace

ValueRange SeriesExtent(const TChart& chart, const TChartAxis& axis)
{
    ValueRange r;
    for (const TChartSeries* s : chart.SeriesList()) {
        if (!s->Active())
            continue;
        // A series whose horizontal axis is this axis counts only its x values here, even when its
        // vertical axis is the same axis.
        if (s->GetHorizAxis() == &axis)
            IncludeHorizontal(r, *s);
        else if (s->GetVertAxis() == &axis)
            IncludeVertical(r, *s);
    }
    return r;
}

// This returns the smallest of 1, 2, 5 or 10 times a power of ten that is not below minStep. For
// 0.37, p is 0.1 and the result is 0.5. A non-positive, NaN or infinite minStep gives 1.
double NiceStep(double minStep)
{
    if (!(minStep > 0) || !std::isfinite(minStep))
        return 1;
    const double p = std::pow(10.0, std::floor(std::log10(minStep)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        // The tolerance lets a minStep a rounding error above a nice value still take that value.
        if (m * p >= minStep * (1 - 1e-12))
            return m * p;
    }
    return 10 * p;
}

std::vector<double> LinearLabels(double min, double max, double minStep, double increment, bool roundFirst,
                                 int maxCount)
{
    std::vector<double> out;
    if (!(max > min) || !std::isfinite(min) || !std::isfinite(max) || maxCount < 1)
        return out;
    // A step past the largest double: one label, at the start.
    if (!(minStep < std::numeric_limits<double>::infinity()))
        return {min};
    double step;
    // A fixed increment is doubled until it reaches minStep: 0.25 with minStep 0.6 gives 1.
    if (increment > 0) {
        step = increment;
        while (step < minStep)
            step *= 2;
    } else {
        // Halves, so that a range across all doubles does not overflow.
        step = NiceStep(std::max(minStep, (max / 2 - min / 2) / 500));
    }
    if (!std::isfinite(step))
        return {min};
    const double eps = step * 1e-9;
    // With roundFirst, the first label is the first multiple of step at or above min: min 0.3 with
    // step 0.5 gives 0.5.
    const double first = roundFirst ? std::ceil((min - eps) / step) * step : min;
    for (int i = 0;; ++i) {
        double v = first + i * step;
        // A step below the values' resolution would repeat a label.
        if (v > max + eps || i >= std::min(maxCount, 1001) || (!out.empty() && !(v > out.back())))
            break;
        // Sums that land within eps of zero become exactly 0, so the label does not read as a tiny
        // leftover.
        if (std::fabs(v) < eps)
            v = 0;
        out.push_back(v);
    }
    return out;
}

std::vector<double> LogLabels(double min, double max, double base, int maxCount)
{
    std::vector<double> out;
    if (!(min > 0) || !(max > min) || !(base > 1))
        return out;
    // The powers' exponents stay doubles: a base just above 1 makes them
    // larger than any int.
    const double lb = std::log(base);
    // k0 and k1 are the exponents of the first and last power inside [min, max]: min 3, max 2000
    // and base 10 give 1 and 3, so the labels are 10, 100 and 1000.
    const double k0 = std::ceil(std::log(min) / lb - 1e-9);
    const double k1 = std::floor(std::log(max) / lb + 1e-9);
    if (!std::isfinite(k0) || !std::isfinite(k1) || k1 < k0)
        return out;
    const int most = std::max(1, maxCount);
    // This skips exponents so that at most maxCount labels are made: 7 exponents with maxCount 3
    // give every 3, so the labels are at k0, k0+3 and k0+6.
    const double every = std::max(1.0, std::ceil((k1 - k0 + 1) / most));
    for (int i = 0; i < most && k0 + i * every <= k1; ++i)
        out.push_back(std::pow(base, k0 + i * every));
    return out;
}

}  // namespace chart
