#pragma once
// The symbol drawn at each point of a line, point or bubble series.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"
#include "chart/ChartPen.h"

namespace chart {

class TSeriesPointer : public ChartElement {
public:
    explicit TSeriesPointer(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Visible{notifier_};
    Prop<TSeriesPointerStyle> Style{notifier_};
    // Half width and half height in pixels.
    Prop<int> HorizSize{notifier_};
    Prop<int> VertSize{notifier_};
    TChartPen Pen{notifier_};
};

}  // namespace chart
