/*
 * A chart element holding the options of the three-dimensional projection, each a property built
 * on the element's notifier: orthogonal and its angle, zoom, text zoom, rotation, elevation,
 * offsets and perspective.
 */
#pragma once
// The projection of the three-dimensional view.
#include "chart/ChangeNotifier.h"

namespace chart {

class TView3DOptions : public ChartElement {
public:
    explicit TView3DOptions(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Orthogonal{notifier_};
    Prop<int> OrthoAngle{notifier_};
    Prop<bool> ZoomText{notifier_};
    Prop<int> FontZoom{notifier_};
    Prop<int> Zoom{notifier_};
    Prop<int> Rotation{notifier_};
    Prop<int> Elevation{notifier_};
    Prop<int> HorizOffset{notifier_};
    Prop<int> VertOffset{notifier_};
    Prop<int> Perspective{notifier_};
};

}  // namespace chart
