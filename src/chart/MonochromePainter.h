#pragma once
// Black and white drawing: a paint device that passes every drawing on to
// another painter with its colours turned black or white. The chart draws
// through it when its Monochrome is set, so the screen, bitmaps, metafiles
// and prints all show the same black and white chart.
//
// Lines and text are black unless they are (nearly) white; fills and
// pictures are black where they are dark and white where they are light;
// transparency is kept. Edges are drawn without smoothing, so a bitmap holds
// only black and white pixels.
#include <QColor>
#include <QPaintDevice>

#include <memory>

class QPainter;

namespace chart {

class MonochromeEngine;

// The colour a line or a text of that colour is drawn in.
QColor MonochromeInk(const QColor& color);
// The colour an area of that colour is filled with.
QColor MonochromeFill(const QColor& color);

class MonochromeDevice : public QPaintDevice {
public:
    // target: the painter that receives the drawing; it must stay active
    // while a painter draws on this device.
    explicit MonochromeDevice(QPainter& target);
    ~MonochromeDevice() override;

    QPaintEngine* paintEngine() const override;

    // The monochrome device `device` is, or null.
    static const MonochromeDevice* Of(const QPaintDevice* device);
    // The device the drawing lands on: the target painter's.
    const QPaintDevice* TargetDevice() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPainter& target_;
    std::unique_ptr<MonochromeEngine> engine_;
};

}  // namespace chart
