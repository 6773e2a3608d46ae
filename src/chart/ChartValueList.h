#pragma once
// One list of a series' values (X, Y, bubble radii, arrow ends).
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"

#include <functional>
#include <vector>

namespace chart {

// The order of a value list. A change re-sorts the series' points at once,
// through the hook its series sets (the sort notifies).
class ListOrder : public Prop<TChartListOrder> {
public:
    struct Hook {
        std::function<void()> fn;
        Hook() = default;
        Hook(const Hook&) = delete;
        // A copied list keeps the hook of its own series.
        Hook& operator=(const Hook&) { return *this; }
    };
    ListOrder(const ChangeNotifier* n, const Hook* hook) : Prop<TChartListOrder>(n), hook_(hook) {}
    ListOrder& operator=(const TChartListOrder& value)
    {
        if (value == (*this)() || !hook_->fn) {
            Prop<TChartListOrder>::operator=(value);
            return *this;
        }
        // The sort tells the change, once, with the points in their new order.
        SetQuiet(value);
        hook_->fn();
        return *this;
    }
    ListOrder& operator=(const ListOrder& other) { return *this = other(); }

private:
    const Hook* hook_;
};

class TChartValueList : public ChartElement {
public:
    explicit TChartValueList(const ChangeNotifier* n) : ChartElement(n) {}
    ListOrder::Hook OrderChanged;
    // The order of the points: ascending or descending values, or as added
    // (a series sorts by its X list first, then by its Y list).
    ListOrder Order{notifier_, &OrderChanged};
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
    // Puts the value at from[i] at i.
    void Permute(const std::vector<int>& from);

private:
    std::vector<double> values_;
};

}  // namespace chart
