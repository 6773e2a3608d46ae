/*
 * TextCapture is a paint device whose engine records each text item painted on it, with its
 * string, its position mapped through the painter's transform and its font, and drops every other
 * drawing call. A QPainter opened on the device gets that single engine from paintEngine().
 * metric() reports a 96 dpi, 32-bit device of the given size, so font measurement and layout run
 * as they would for a screen. After painting, tests read the records through Texts() or look for
 * an exact string with Has().
 */
#pragma once
// A paint device that keeps the texts drawn on it and where (device pixels),
// and nothing else: what the axis labels and marks say, as any device sees it.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>
#include <QTextItem>

#include <vector>

namespace charttest {

struct DrawnText {
    QString text;
    QPointF at;
    QFont font;
};

class TextCaptureEngine : public QPaintEngine {
public:
    // Filled only by drawTextItem, in the order the texts are painted; nothing shown here clears
    // it, so records pile up across paintings of one device.
    std::vector<DrawnText> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The point is mapped through the painter's current transform, so a painter translated by
        // (10, 0) that draws at (5, 20) records (15, 20).
        texts.push_back({item.text(), painter()->transform().map(p), item.font()});
    }
    Type type() const override { return QPaintEngine::User; }
};

class TextCapture : public QPaintDevice {
public:
    TextCapture(int width, int height) : width_(width), height_(height) {}
    // engine_ is mutable because this override is const; every painter opened on the device shares
    // the one engine and its record list.
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnText>& Texts() const { return engine_.texts; }
    bool Has(const QString& text) const
    {
        // A linear scan for an exact, case-sensitive match; a device with nothing drawn answers
        // false.
        for (const DrawnText& t : engine_.texts)
            if (t.text == text)
                return true;
        return false;
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return width_;
        case PdmHeight:
            return height_;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmWidthMM:
            // Millimetres at 96 dpi are pixels × 25.4 / 96, written as × 254 / 960 to stay in
            // integers; 100 pixels gives 25400 / 960, truncated to 26.
            return width_ * 254 / 960;
        case PdmHeightMM:
            return height_ * 254 / 960;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    int width_;
    int height_;
    mutable TextCaptureEngine engine_;
};

}  // namespace charttest
