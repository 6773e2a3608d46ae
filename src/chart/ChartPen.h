#pragma once
// A line's pen: visible, colour, width in pixels, style.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"

#include <QColor>

namespace chart {

class TChartPen : public ChartElement {
public:
    explicit TChartPen(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Visible{notifier_};
    Prop<QColor> Color{notifier_};
    Prop<int> Width{notifier_};
    Prop<TPenStyle> Style{notifier_};
};

// The axis grid pen adds where and how often grid lines are drawn.
class TAxisGridPen : public TChartPen {
public:
    explicit TAxisGridPen(const ChangeNotifier* n) : TChartPen(n) {}
    Prop<bool> Centered{notifier_};
    Prop<double> ZPosition{notifier_};
    Prop<int> DrawEvery{notifier_};
};

// The zoom rectangle's pen.
using TTeeZoomPen = TChartPen;

}  // namespace chart
