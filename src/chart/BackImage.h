#pragma once
// The chart's background picture and where a custom-placed one stands.
#include "chart/ChangeNotifier.h"
#include "picture/Picture.h"

#include <QImage>

#include <memory>

namespace chart {

// A picture or none. A drawing (metafile) is drawn afresh at every size.
struct ImageValue {
    ImageValue() = default;
    ImageValue(picture::PicturePtr p) : picture(std::move(p)) {}
    ImageValue(const QImage& image)
        : picture(image.isNull() ? nullptr : std::make_shared<picture::BitmapPicture>(image))
    {
    }
    bool IsEmpty() const { return picture == nullptr; }

    picture::PicturePtr picture;
    // Pictures compare by identity: a newly loaded picture always notifies.
    bool operator==(const ImageValue& o) const { return picture == o.picture; }
};

class TBackImage : public ChartElement {
public:
    explicit TBackImage(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<ImageValue> Graphic{notifier_};
    Prop<int> Left{notifier_};
    Prop<int> Top{notifier_};
};

}  // namespace chart
