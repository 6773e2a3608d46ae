#pragma once
// The labels a series draws at its points, with frame, arrow and shadow.
#include "chart/ChangeNotifier.h"
#include "chart/ChartFont.h"
#include "chart/ChartPen.h"
#include "chart/ChartShadow.h"

#include <QColor>

namespace chart {

class TSeriesMarks : public ChartElement {
public:
    explicit TSeriesMarks(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Visible{notifier_};
    // Background of the label box.
    Prop<QColor> Color{notifier_};
    Prop<bool> Transparent{notifier_};
    TChartPen Frame{notifier_};
    // The line from the point to its label.
    TChartPen Arrow{notifier_};
    Prop<int> ArrowLength{notifier_};
    TChartFont Font{notifier_};
    TTeeShadow Shadow{notifier_};
};

}  // namespace chart
