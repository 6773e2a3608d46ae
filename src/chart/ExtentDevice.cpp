/*
 * Pairs a paint device with a recording engine: a QPainter begun on ExtentDevice draws through
 * ExtentEngine, which paints nothing. The engine keeps each text item with its box and grows one
 * bounding rectangle over all other drawings, mapping both through the painter's current transform
 * itself. Clear empties both records so the device can measure again; the device reports its given
 * size at 96 dpi.
 */
#include "ExtentDevice.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextItem>

namespace chart {

// Every feature declared: drawings arrive untransformed, with the
// painter's transform beside them.
class ExtentEngine : public QPaintEngine {
public:
    ExtentEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<TextExtent> texts;
    QRectF others;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QFontMetricsF fm(item.font());
        // The top lies an ascent above the baseline point; the width is the text's advance and the
        // height is ascent plus descent, before mapping.
        const QRectF box(at.x(), at.y() - fm.ascent(), fm.horizontalAdvance(item.text()), fm.ascent() + fm.descent());
        texts.push_back({item.text(), Mapped(box)});
    }
    void drawPath(const QPainterPath& path) override { Add(path.boundingRect()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        // A polygon counts by the bounding rectangle of its points.
        Add(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        // Converts the integer points and reuses the float overload, so both kinds are bounded the
        // same way.
        QList<QPointF> f;
        for (int i = 0; i < count; ++i)
            f << QPointF(points[i]);
        drawPolygon(f.constData(), count, mode);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        // Each line counts by the rectangle between its ends; normalized keeps the size positive
        // when a line runs right to left or upwards.
        for (int i = 0; i < count; ++i)
            Add(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            Add(QRectF(QPointF(lines[i].p1()), QPointF(lines[i].p2())).normalized());
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            Add(rects[i]);
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            Add(QRectF(rects[i]));
    }
    void drawEllipse(const QRectF& r) override { Add(r); }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Add(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { Add(r); }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { Add(r); }

private:
    // painter() is the QPainter drawing at the moment, so its transform is read at each call.
    QRectF Mapped(const QRectF& r) const { return painter()->transform().mapRect(r); }
    // A line along an axis has an empty rectangle: it still counts.
    void Add(const QRectF& r)
    {
        const QRectF m = Mapped(r);
        // A null start is replaced by the first drawing; afterwards the tiny widening keeps a
        // zero-size rectangle from being ignored by united().
        others = others.isNull() ? m : others.united(m.adjusted(0, 0, 1e-9, 1e-9));
    }
};

ExtentDevice::ExtentDevice(const QSize& size) : size_(size), engine_(std::make_unique<ExtentEngine>()) {}

ExtentDevice::~ExtentDevice() = default;

QPaintEngine* ExtentDevice::paintEngine() const
{
    return engine_.get();
}

const std::vector<TextExtent>& ExtentDevice::Texts() const
{
    return engine_->texts;
}

QRectF ExtentDevice::Others() const
{
    return engine_->others;
}

void ExtentDevice::Clear()
{
    engine_->texts.clear();
    engine_->others = QRectF();
}

int ExtentDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    // Millimetres from pixels at 96 dpi, 25.4 mm an inch: mm = px * 254 / 960; e.g. 960 px gives
    // 254 mm.
    case PdmWidthMM: return size_.width() * 254 / 960;
    case PdmHeightMM: return size_.height() * 254 / 960;
    case PdmNumColors: return 1 << 24;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    // Matches a device pixel ratio of 1.
    case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    // Any other metric reads as 0.
    default: return 0;
    }
}

}  // namespace chart
