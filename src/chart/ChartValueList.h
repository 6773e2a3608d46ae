#pragma once
// One list of a series' values (X, Y, bubble radii, arrow ends).
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"

#include <vector>

namespace chart {

class TChartValueList : public ChartElement {
public:
    explicit TChartValueList(const ChangeNotifier* n) : ChartElement(n) {}
    // The order points keep when added: ascending X puts a new point in place.
    Prop<TChartListOrder> Order{notifier_};
    // Values are date-times (days since 30 Dec 1899); labels show them as dates.
    Prop<bool> DateTime{notifier_};

    int Count() const { return static_cast<int>(values_.size()); }
    double Value(int index) const { return values_[static_cast<size_t>(index)]; }
    double operator[](int index) const { return Value(index); }
    void SetValue(int index, double v);
    const std::vector<double>& Values() const { return values_; }
    double MinValue() const;
    double MaxValue() const;

    // Used by the series, which keeps all its lists the same length.
    void InsertAt(int index, double v) { values_.insert(values_.begin() + index, v); }
    void RemoveAt(int index) { values_.erase(values_.begin() + index); }
    void ClearValues() { values_.clear(); }
    void Reserve(int n) { values_.reserve(static_cast<size_t>(n)); }

private:
    std::vector<double> values_;
};

}  // namespace chart
