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

namespace chart {

TChartSeries::TChartSeries()
{
    ChartDefaults::Apply(*this);
}

TChartSeries::~TChartSeries()
{
    if (parent_ != nullptr)
        parent_->RemoveSeries(this);
}

void TChartSeries::AttachTo(TChart* chart)
{
    parent_ = chart;
    notifier_.SetParent(chart != nullptr ? &chart->Notifier() : nullptr);
}

int TChartSeries::InsertIndex(double x) const
{
    const std::vector<double>& xs = XValues.Values();
    switch (XValues.Order()) {
    case loAscending:
        return static_cast<int>(std::upper_bound(xs.begin(), xs.end(), x) - xs.begin());
    case loDescending:
        return static_cast<int>(
            std::upper_bound(xs.begin(), xs.end(), x, [](double a, double b) { return a > b; }) -
            xs.begin());
    case loNone:
        break;
    }
    return static_cast<int>(xs.size());
}

int TChartSeries::AddXY(double x, double y, const QString& label, const QColor& color)
{
    const int index = InsertIndex(x);
    XValues.InsertAt(index, x);
    YValues.InsertAt(index, y);
    labels_.insert(labels_.begin() + index, label);
    colors_.insert(colors_.begin() + index, color);
    InsertedAt(index);
    notifier_.Changed();
    return index;
}

void TChartSeries::Clear()
{
    XValues.ClearValues();
    YValues.ClearValues();
    labels_.clear();
    colors_.clear();
    Cleared();
    notifier_.Changed();
}

void TChartSeries::Delete(int index)
{
    XValues.RemoveAt(index);
    YValues.RemoveAt(index);
    labels_.erase(labels_.begin() + index);
    colors_.erase(colors_.begin() + index);
    DeletedAt(index);
    notifier_.Changed();
}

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
    return Label(index).isEmpty() ? FormatMarkValue(YValues[index]) : Label(index);
}

TChartAxis* TChartSeries::GetHorizAxis() const
{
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
    RadiusValues.SetValue(index, radius);
    return index;
}

TArrowSeries::TArrowSeries()
{
    ChartDefaults::Apply(*this);
}

int TArrowSeries::AddArrow(double x0, double y0, double x1, double y1, const QString& label, const QColor& color)
{
    const int index = AddXY(x0, y0, label, color);
    EndXValues.SetValue(index, x1);
    EndYValues.SetValue(index, y1);
    return index;
}

}  // namespace chart
