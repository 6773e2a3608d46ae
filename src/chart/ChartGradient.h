#pragma once
// A colour gradient fill. A MidColor that is not valid means no middle colour.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"

#include <QColor>
#include <QRect>

class QBrush;
class QPainter;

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

    // The named direction runs from EndColor to StartColor: gdBottomTop has
    // StartColor at the top edge and EndColor at the bottom edge. Angle turns
    // a linear direction counter-clockwise by that many degrees; the radial
    // directions have no axis to turn.
    QBrush Brush(const QRect& rect) const;
    // Fills rect with the gradient (rounded corners of roundRectSize pixels).
    void Draw(QPainter& painter, const QRect& rect, int roundRectSize = 0) const;
};

}  // namespace chart
