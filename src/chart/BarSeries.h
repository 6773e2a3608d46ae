#pragma once
// A bar from the X axis origin up to each point's Y value.
#include "chart/ChartPen.h"
#include "chart/ChartSeries.h"

#include <QRectF>

namespace chart {

class TBarSeries : public TChartSeries {
public:
    TBarSeries();
    QString ClassName() const override { return QStringLiteral("TBarSeries"); }
    Prop<TBarStyle> BarStyle{Notifier()};
    Prop<int> DepthPercent{Notifier()};
    // Bar width as a percent of the space between neighbouring points.
    Prop<int> BarWidthPercent{Notifier()};
    // Shift of each bar, percent of its width.
    Prop<int> OffsetPercent{Notifier()};
    // Half a bar's space is left free before the first and after the last bar.
    Prop<bool> SideMargins{Notifier()};
    // Moves a mark up when it would overlap the previous one.
    Prop<bool> AutoMarkPosition{Notifier()};
    TChartPen BarPen{Notifier()};

    // Layout of the last drawing: a bar's width and its rectangle in pixels,
    // from the value end to the origin.
    double BarWidthPixels() const;
    QRectF BarBounds(int index, double widthPixels) const;
    QRectF BarBounds(int index) const { return BarBounds(index, BarWidthPixels()); }
};

}  // namespace chart
