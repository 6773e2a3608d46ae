#include "graph/HistogramClasses.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "runtime/Errors.h"

namespace MyDraw {

namespace {

// A strict order also for NaN (placed last), so sorting stays defined
// whatever the list holds.
bool Before(double a, double b)
{
    return a < b || (std::isnan(b) && !std::isnan(a));
}

// Index of the first value not below bound.
std::size_t FirstNotBelow(const std::vector<double>& sorted, long double bound)
{
    auto it = std::lower_bound(sorted.begin(), sorted.end(), bound,
                               [](double x, long double b) { return static_cast<long double>(x) < b; });
    return static_cast<std::size_t>(it - sorted.begin());
}

}  // namespace

void SortAscending(std::vector<double>& data)
{
    std::sort(data.begin(), data.end(), Before);
}

void FrequencyClasses(const std::vector<double>& data, std::uint16_t numClasses,
                      std::vector<double>& midpoints, std::vector<std::int32_t>& counts)
{
    assert(!data.empty());
    assert(std::is_sorted(data.begin(), data.end(), Before));

    const long double minValue = data.front();
    const long double maxValue = data.back();
    if (numClasses == 0) {
        if (maxValue == minValue)
            rt::raiseInvalidOp();
        rt::raiseZeroDivide();
    }
    const long double width = (maxValue - minValue) / numClasses;

    midpoints.assign(numClasses, 0.0);
    counts.assign(numClasses, 0);
    for (unsigned k = 0; k < numClasses; ++k)
        midpoints[k] = static_cast<double>(k * width + minValue + width / 2);

    // Class k ends before the first value not below its upper bound U(k);
    // the next class starts there. The first class starts with the first
    // value and the last one ends with the last value, so each value lands
    // in exactly one class.
    std::size_t start = 0;
    for (unsigned k = 0; k < numClasses; ++k) {
        std::size_t end = data.size();
        if (k + 1 < numClasses)
            end = FirstNotBelow(data, (k + 1) * width + minValue);
        counts[k] = static_cast<std::int32_t>(end - start);
        start = end;
    }
}

}  // namespace MyDraw
