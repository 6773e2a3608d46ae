#pragma once
// A wall behind or beside the plot area: fill colour, brush, border pen.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"
#include "chart/ChartPen.h"

#include <QColor>

namespace chart {

class TChartBrush : public ChartElement {
public:
    explicit TChartBrush(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<TBrushStyle> Style{notifier_};
    Prop<QColor> Color{notifier_};
};

class TChartWall : public ChartElement {
public:
    explicit TChartWall(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Visible{notifier_};
    Prop<QColor> Color{notifier_};
    Prop<bool> Transparent{notifier_};
    Prop<int> Size{notifier_};
    TChartBrush Brush{notifier_};
    TChartPen Pen{notifier_};
};

}  // namespace chart
