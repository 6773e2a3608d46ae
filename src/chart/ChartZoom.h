#pragma once
// How the user may zoom the chart by dragging a rectangle.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"
#include "chart/ChartPen.h"

namespace chart {

class TTeeZoom : public ChartElement {
public:
    explicit TTeeZoom(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Allow{notifier_};
    Prop<TTeeZoomDirection> Direction{notifier_};
    TTeeZoomPen Pen{notifier_};
};

}  // namespace chart
