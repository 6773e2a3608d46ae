#pragma once
// A colour gradient fill. A MidColor that is not valid means no middle colour.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"

#include <QColor>

namespace chart {

class TTeeGradient : public ChartElement {
public:
    explicit TTeeGradient(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Visible{notifier_};
    Prop<TGradientDirection> Direction{notifier_};
    Prop<QColor> StartColor{notifier_};
    Prop<QColor> MidColor{notifier_};
    Prop<QColor> EndColor{notifier_};
    Prop<int> Angle{notifier_};
};

}  // namespace chart
