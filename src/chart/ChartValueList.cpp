/*
 * Holds one list of values: SetValue tells the owner's notifier, while Permute reorders without
 * notifying, because the series' sort reports the change itself.
 */
#include "ChartValueList.h"

#include <algorithm>

namespace chart {

void TChartValueList::SetValue(int index, double v)
{
    values_[static_cast<size_t>(index)] = v;
    if (notifier_ != nullptr)
        notifier_->Changed();
}

void TChartValueList::Permute(const std::vector<int>& from)
{
    std::vector<double> sorted;
    sorted.reserve(from.size());
    // For example, from {2,0,1} on {a,b,c} gives {c,a,b}; filling a new list avoids overwriting
    // values not yet read.
    for (int i : from)
        sorted.push_back(values_[static_cast<size_t>(i)]);
    values_.swap(sorted);
}

double TChartValueList::MinValue() const
{
    return values_.empty() ? 0 : *std::min_element(values_.begin(), values_.end());
}

double TChartValueList::MaxValue() const
{
    return values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end());
}

}  // namespace chart
