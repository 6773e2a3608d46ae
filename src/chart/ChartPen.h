#pragma once
// A line's pen: visible, colour, width in pixels, style.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"

#include <QColor>

namespace chart {

// A pen width in pixels. A negative width is refused: the pen keeps the
// width it had, so a mistyped "-1" never leaves a line that cannot be drawn.
class PenWidth : public Prop<int> {
public:
    using Prop<int>::Prop;
    PenWidth& operator=(int value)
    {
        if (value >= 0)
            Prop<int>::operator=(value);
        return *this;
    }
    PenWidth& operator=(const PenWidth& other) { return *this = other(); }
};

class TChartPen : public ChartElement {
public:
    explicit TChartPen(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Visible{notifier_};
    Prop<QColor> Color{notifier_};
    PenWidth Width{notifier_};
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
