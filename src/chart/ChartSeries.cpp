/*
 * Stores a series' points in parallel arrays (XValues, YValues, labels_, colors_ and added_) that
 * share one index, and keeps them sorted by X in XValues.Order(), then by Y in YValues.Order(),
 * then by insertion number. AddXY binary-searches the insertion position, and changing either
 * Order re-sorts every point. Each change to the points calls a derived hook (InsertedAt,
 * Reordered, Cleared or DeletedAt) and then notifier_.Changed(). Derived constructors apply their
 * own defaults after the base defaults.
 */
#include "ChartSeries.h"

#include "ArrowSeries.h"
#include "BarSeries.h"
#include "BubbleSeries.h"
#include "Chart.h"
#include "ChartDefaults.h"
#include "LineSeries.h"
#include "PointSeries.h"

#include "runtime/Format.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace chart {

TChartSeries::TChartSeries()
{
    // Changing an Order re-sorts the points at once, which keeps InsertIndex's binary search
    // valid.
    XValues.OrderChanged.fn = [this] { SortPoints(); };
    YValues.OrderChanged.fn = [this] { SortPoints(); };
    // Because *this is a TChartSeries here, this selects the base overload. Each derived
    // constructor below then applies its own defaults, which override the base ones.
    ChartDefaults::Apply(*this);
}

TChartSeries::~TChartSeries()
{
    // The owning chart is told to remove this series before the series goes away.
    if (parent_ != nullptr)
        parent_->RemoveSeries(this);
}

void TChartSeries::AttachTo(TChart* chart)
{
    parent_ = chart;
    notifier_.SetParent(chart != nullptr ? &chart->Notifier() : nullptr);
}

namespace {

// -1, 0 or 1 as a comes before, with or after b in the order; values that
// are not numbers come last.
int CompareIn(TChartListOrder order, double a, double b)
{
    // With loNone every pair ties, so the decision passes to the next key.
    if (order == loNone)
        return 0;
    const bool aNumber = !std::isnan(a);
    const bool bNumber = !std::isnan(b);
    if (!aNumber || !bNumber)
        return aNumber == bNumber ? 0 : (aNumber ? -1 : 1);
    if (a == b)
        return 0;
    // For descending, a = 3 and b = 1: (3 < 1) is false, which equals (order == loAscending), so
    // the result is -1 and 3 comes first.
    return (a < b) == (order == loAscending) ? -1 : 1;
}

}  // namespace

// b is an index into the stored points. The insertion number decides last, and since insertion
// numbers differ between points, two distinct points never tie.
bool TChartSeries::Before(double xa, double ya, long long addedA, int b) const
{
    const size_t j = static_cast<size_t>(b);
    if (const int byX = CompareIn(XValues.Order(), xa, XValues[b]))
        return byX < 0;
    if (const int byY = CompareIn(YValues.Order(), ya, YValues[b]))
        return byY < 0;
    return addedA < added_[j];
}

int TChartSeries::InsertIndex(double x, double y) const
{
    // The points are in order: the new one goes after all that come before it.
    int lo = 0;
    int hi = Count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (Before(x, y, nextAdded_, mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

int TChartSeries::AddXY(double x, double y, const QString& label, const QColor& color)
{
    const int index = InsertIndex(x, y);
    XValues.InsertAt(index, x);
    YValues.InsertAt(index, y);
    labels_.insert(labels_.begin() + index, label);
    colors_.insert(colors_.begin() + index, color);
    // The counter only grows, and Clear does not reset it, so a later point always has the larger
    // number.
    added_.insert(added_.begin() + index, nextAdded_++);
    InsertedAt(index);
    notifier_.Changed();
    return index;
}

void TChartSeries::SortPoints()
{
    // from[k] is the old index of the point that ends at position k, as the copy loop below reads
    // it.
    std::vector<int> from(static_cast<size_t>(Count()));
    std::iota(from.begin(), from.end(), 0);
    // The comparator reads the arrays unchanged, because nothing is moved until the sort has
    // finished.
    std::sort(from.begin(), from.end(),
              [this](int a, int b) { return Before(XValues[a], YValues[a], added_[static_cast<size_t>(a)], b); });
    XValues.Permute(from);
    YValues.Permute(from);
    std::vector<QString> labels;
    std::vector<QColor> colors;
    std::vector<long long> added;
    for (int i : from) {
        labels.push_back(labels_[static_cast<size_t>(i)]);
        colors.push_back(colors_[static_cast<size_t>(i)]);
        added.push_back(added_[static_cast<size_t>(i)]);
    }
    labels_.swap(labels);
    colors_.swap(colors);
    added_.swap(added);
    Reordered(from);
    notifier_.Changed();
}

void TChartSeries::Clear()
{
    XValues.ClearValues();
    YValues.ClearValues();
    labels_.clear();
    colors_.clear();
    added_.clear();
    Cleared();
    notifier_.Changed();
}

void TChartSeries::Delete(int index)
{
    // index must lie in 0..Count()-1; erase beyond the end is undefined behaviour.
    XValues.RemoveAt(index);
    YValues.RemoveAt(index);
    labels_.erase(labels_.begin() + index);
    colors_.erase(colors_.begin() + index);
    added_.erase(added_.begin() + index);
    DeletedAt(index);
    notifier_.Changed();
}

// A valid colour of the point's own wins. Otherwise the choice is PaletteColor(index) when each
// point is coloured, then SeriesColor, then PaletteColor(0): point 3 with no colour of its own
// under ColorEachPoint gets PaletteColor(3).
QColor TChartSeries::ValueColor(int index) const
{
    const QColor own = colors_[static_cast<size_t>(index)];
    if (own.isValid())
        return own;
    if (ColorEachPoint())
        return ChartDefaults::PaletteColor(index);
    if (SeriesColor->isValid())
        return SeriesColor();
    return ChartDefaults::PaletteColor(0);
}

QString TChartSeries::FormatMarkValue(double value) const
{
    return QString::fromStdString(rt::FormatFloat(ValueFormat().toStdString(), value));
}

QString TChartSeries::MarkText(int index) const
{
    // A point with an empty label shows its Y value formatted with ValueFormat.
    return Label(index).isEmpty() ? FormatMarkValue(YValues[index]) : Label(index);
}

TChartAxis* TChartSeries::GetHorizAxis() const
{
    // A series not attached to a chart has no axes.
    if (parent_ == nullptr)
        return nullptr;
    return HorizAxis() == aTopAxis ? &parent_->TopAxis : &parent_->BottomAxis;
}

TChartAxis* TChartSeries::GetVertAxis() const
{
    if (parent_ == nullptr)
        return nullptr;
    return VertAxis() == aRightAxis ? &parent_->RightAxis : &parent_->LeftAxis;
}

TLineSeries::TLineSeries()
{
    // This runs after the base constructor, so the line defaults overlay the base ones.
    ChartDefaults::Apply(*this);
}

TPointSeries::TPointSeries()
{
    ChartDefaults::Apply(*this);
}

TBarSeries::TBarSeries()
{
    ChartDefaults::Apply(*this);
}

TBubbleSeries::TBubbleSeries()
{
    ChartDefaults::Apply(*this);
}

int TBubbleSeries::AddBubble(double x, double y, double radius, const QString& label, const QColor& color)
{
    const int index = AddXY(x, y, label, color);
    // The radius goes at the sorted position AddXY returned, which need not be the end.
    RadiusValues.SetValue(index, radius);
    return index;
}

TArrowSeries::TArrowSeries()
{
    ChartDefaults::Apply(*this);
}

int TArrowSeries::AddArrow(double x0, double y0, double x1, double y1, const QString& label, const QColor& color)
{
    // The start point decides where the arrow is sorted; its end coordinates are stored at the
    // same index.
    const int index = AddXY(x0, y0, label, color);
    EndXValues.SetValue(index, x1);
    EndYValues.SetValue(index, y1);
    return index;
}

}  // namespace chart
