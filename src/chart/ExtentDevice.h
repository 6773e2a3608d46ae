#pragma once
// A paint device that draws nothing and keeps where things would stand: the
// rectangle of each text and the bounds of everything else, in the
// painter's coordinates. The 3D view's layout draws its axes on it to learn
// how far their texts reach.
#include <QPaintDevice>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace chart {

class ExtentEngine;

struct TextExtent {
    QString text;
    QRectF rect;
};

class ExtentDevice : public QPaintDevice {
public:
    explicit ExtentDevice(const QSize& size);
    ~ExtentDevice() override;
    QPaintEngine* paintEngine() const override;

    const std::vector<TextExtent>& Texts() const;
    // The bounds of the lines, shapes and pictures drawn (texts left out).
    QRectF Others() const;
    void Clear();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    std::unique_ptr<ExtentEngine> engine_;
};

}  // namespace chart
