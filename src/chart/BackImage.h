#pragma once
// The chart's background picture and where a custom-placed one stands.
#include "chart/ChangeNotifier.h"

#include <QImage>

namespace chart {

struct ImageValue {
    QImage image;
    // Pictures compare by identity: a newly loaded picture always notifies.
    bool operator==(const ImageValue& o) const { return image.cacheKey() == o.image.cacheKey(); }
};

class TBackImage : public ChartElement {
public:
    explicit TBackImage(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<ImageValue> Graphic{notifier_};
    Prop<int> Left{notifier_};
    Prop<int> Top{notifier_};
};

}  // namespace chart
