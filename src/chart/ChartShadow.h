#pragma once
// A drop shadow: offset in pixels, colour, smoothing and transparency.
#include "chart/ChangeNotifier.h"

#include <QColor>

namespace chart {

class TTeeShadow : public ChartElement {
public:
    explicit TTeeShadow(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Visible{notifier_};
    Prop<QColor> Color{notifier_};
    Prop<int> HorizSize{notifier_};
    Prop<int> VertSize{notifier_};
    Prop<bool> Smooth{notifier_};
    Prop<int> Transparency{notifier_};
};

}  // namespace chart
