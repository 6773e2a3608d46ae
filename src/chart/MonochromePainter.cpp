#include "MonochromePainter.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <private/qfont_p.h>
#include <private/qfontengine_p.h>
#include <private/qpainter_p.h>
#include <private/qtextengine_p.h>

namespace chart {

namespace {

// Lines and text stay visible on white unless they are white themselves.
constexpr int kInkWhiteFrom = 224;
// Fills: dark is black, light is white.
constexpr int kFillWhiteFrom = 128;

QColor BlackOrWhite(const QColor& color, int whiteFrom)
{
    if (!color.isValid())
        return color;
    const QRgb rgb = color.rgb();
    QColor mapped = qGray(rgb) >= whiteFrom ? QColor(Qt::white) : QColor(Qt::black);
    mapped.setAlpha(color.alpha());
    return mapped;
}

// The colour a gradient's fill reads as: the mean of its stops.
QColor MeanColor(const QGradient& gradient)
{
    const QGradientStops stops = gradient.stops();
    if (stops.isEmpty())
        return Qt::white;
    int r = 0, g = 0, b = 0, a = 0;
    for (const QGradientStop& stop : stops) {
        r += stop.second.red();
        g += stop.second.green();
        b += stop.second.blue();
        a += stop.second.alpha();
    }
    const int n = static_cast<int>(stops.size());
    return QColor(r / n, g / n, b / n, a / n);
}

QImage MonochromeImage(const QImage& image)
{
    // As BlackOrWhite, pixel by pixel on the plain values.
    QImage mono = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < mono.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mono.scanLine(y));
        for (int x = 0; x < mono.width(); ++x)
            line[x] = (line[x] & 0xFF000000u) | (qGray(line[x]) >= kFillWhiteFrom ? 0x00FFFFFFu : 0u);
    }
    return mono;
}

QBrush MonochromeBrush(const QBrush& brush)
{
    switch (brush.style()) {
    case Qt::NoBrush:
        return brush;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern:
        return QBrush(MonochromeFill(MeanColor(*brush.gradient())));
    case Qt::TexturePattern:
        return QBrush(MonochromeImage(brush.textureImage()));
    default: {
        QBrush mapped = brush;
        mapped.setColor(MonochromeFill(brush.color()));
        return mapped;
    }
    }
}

QPen MonochromePen(const QPen& pen)
{
    QPen mapped = pen;
    if (pen.style() != Qt::NoPen)
        mapped.setColor(MonochromeInk(pen.color()));
    return mapped;
}

}  // namespace

QColor MonochromeInk(const QColor& color) { return BlackOrWhite(color, kInkWhiteFrom); }

QColor MonochromeFill(const QColor& color) { return BlackOrWhite(color, kFillWhiteFrom); }

// Passes each drawing to the target painter, with the source painter's
// transformation and clip and its tools turned black and white.
class MonochromeEngine : public QPaintEngine {
public:
    explicit MonochromeEngine(QPainter& target) : QPaintEngine(QPaintEngine::AllFeatures), target_(target) {}

    bool begin(QPaintDevice*) override
    {
        target_.save();
        base_ = target_.worldTransform();
        dirty_ = AllDirty;
        fontSet_ = false;
        penSet_ = false;
        brushSet_ = false;
        penDirty_ = true;
        return true;
    }
    bool end() override
    {
        target_.restore();
        return true;
    }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override { dirty_ |= state.state(); }

    void drawRects(const QRect* rects, int count) override
    {
        Sync();
        target_.drawRects(rects, count);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        Sync();
        target_.drawRects(rects, count);
    }
    void drawLines(const QLine* lines, int count) override
    {
        Sync();
        target_.drawLines(lines, count);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        Sync();
        target_.drawLines(lines, count);
    }
    void drawEllipse(const QRectF& r) override
    {
        Sync();
        target_.drawEllipse(r);
    }
    void drawEllipse(const QRect& r) override
    {
        Sync();
        target_.drawEllipse(r);
    }
    void drawPath(const QPainterPath& path) override
    {
        Sync();
        target_.drawPath(path);
    }
    void drawPoints(const QPointF* points, int count) override
    {
        Sync();
        target_.drawPoints(points, count);
    }
    void drawPoints(const QPoint* points, int count) override
    {
        Sync();
        target_.drawPoints(points, count);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        Sync();
        if (mode == PolylineMode)
            target_.drawPolyline(points, count);
        else
            target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        Sync();
        if (mode == PolylineMode)
            target_.drawPolyline(points, count);
        else
            target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override
    {
        Sync();
        target_.drawImage(r, MonochromeImage(pixmap.toImage()), source);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        Sync();
        target_.drawImage(r, Mapped(image), source);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset) override
    {
        Sync();
        target_.drawTiledPixmap(r, QPixmap::fromImage(MonochromeImage(pixmap.toImage())), offset);
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        Sync();
        // Text is drawn without smoothing: the glyphs the source laid out,
        // from the same face loaded without smoothing. Laying the text out
        // again would cost more than the rest of the drawing.
        const auto& laidOut = static_cast<const QTextItemInt&>(item);
        if (laidOut.fontEngine != sourceEngine_)
            FindUnsmoothedEngine(laidOut);
        if (unsmoothedEngine_ != nullptr) {
            QTextItemInt unsmoothed(laidOut);
            unsmoothed.fontEngine = unsmoothedEngine_;
            target_.drawTextItem(at, unsmoothed);
            return;
        }
        // A face the font falls back to: the text laid out again.
        if (!fontSet_ || item.font() != sourceFont_) {
            sourceFont_ = item.font();
            QFont font = sourceFont_;
            font.setStyleStrategy(QFont::NoAntialias);
            target_.setFont(font);
            fontSet_ = true;
        }
        target_.drawText(at, item.text());
    }

private:
    // Brings the target to the source painter's state: what changed since
    // the last drawing. A new clip starts again from the target's own state
    // (its own clip), then takes the source's transformation, clip and tools.
    // The pen is left for later when withPen is false.
    void Sync(bool withPen = true)
    {
        if (dirty_ != 0)
            SyncState();
        if (withPen && (penDirty_ || !penSet_))
            SyncPen();
    }

    void SyncState()
    {
        const QPainter* source = painter();
        constexpr DirtyFlags clipFlags = DirtyClipPath | DirtyClipRegion | DirtyClipEnabled;
        if (dirty_ & clipFlags) {
            target_.restore();
            target_.save();
            dirty_ |= AllDirty;
            fontSet_ = false;
            penSet_ = false;
            brushSet_ = false;
        }
        if (dirty_ & DirtyTransform)
            target_.setWorldTransform(source->combinedTransform() * base_);
        if ((dirty_ & clipFlags) && source->hasClipping())
            ClipAsSource(*source);
        if (dirty_ & DirtyPen)
            penDirty_ = true;
        if ((dirty_ & DirtyBrush) && (!brushSet_ || source->brush() != sourceBrush_)) {
            sourceBrush_ = source->brush();
            target_.setBrush(MonochromeBrush(sourceBrush_));
            brushSet_ = true;
        }
        if (dirty_ & DirtyBrushOrigin)
            target_.setBrushOrigin(source->brushOrigin());
        if (dirty_ & DirtyBackground)
            target_.setBackground(MonochromeBrush(source->background()));
        if (dirty_ & DirtyBackgroundMode)
            target_.setBackgroundMode(source->backgroundMode());
        if (dirty_ & DirtyOpacity)
            target_.setOpacity(source->opacity());
        if (dirty_ & DirtyHints) {
            target_.setRenderHint(QPainter::Antialiasing, false);
            target_.setRenderHint(QPainter::TextAntialiasing, false);
            target_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        }
        dirty_ = 0;
    }

    // The chart sets its pen and brush before each mark, mostly the same
    // again: each is mapped and handed on only when it changes, the pen
    // only when a drawing needs it.
    void SyncPen()
    {
        penDirty_ = false;
        const QPen& pen = painter()->pen();
        if (penSet_ && pen == sourcePen_)
            return;
        sourcePen_ = pen;
        target_.setPen(MonochromePen(pen));
        penSet_ = true;
    }

    // Thousands of marks are stamped from a few images: each is mapped once.
    QImage Mapped(const QImage& image)
    {
        constexpr int kMappedKept = 4096;
        const qint64 key = image.cacheKey();
        auto it = mapped_.constFind(key);
        if (it != mapped_.constEnd())
            return *it;
        if (mapped_.size() >= kMappedKept)
            mapped_.clear();
        const QImage mono = MonochromeImage(image);
        // An image that is only drawn once, large, is not kept.
        if (qint64(image.width()) * image.height() <= 256 * 256)
            mapped_.insert(key, mono);
        return mono;
    }

    // The engine of the unsmoothed font that draws what laidOut's engine
    // draws: both fonts' primary face. Null for a fallback face.
    void FindUnsmoothedEngine(const QTextItemInt& laidOut)
    {
        sourceEngine_ = laidOut.fontEngine;
        unsmoothedEngine_ = nullptr;
        if (laidOut.f == nullptr)
            return;
        engineFont_ = *laidOut.f;  // keeps sourceEngine_ loaded
        unsmoothedFont_ = engineFont_;
        unsmoothedFont_.setStyleStrategy(QFont::StyleStrategy(engineFont_.styleStrategy() | QFont::NoAntialias));
        QFontEngine* source = QFontPrivate::get(engineFont_)->engineForScript(QChar::Script_Common);
        QFontEngine* unsmoothed = QFontPrivate::get(unsmoothedFont_)->engineForScript(QChar::Script_Common);
        if (source == nullptr || unsmoothed == nullptr || source->type() != unsmoothed->type())
            return;
        if (source->type() == QFontEngine::Multi) {
            source = static_cast<QFontEngineMulti*>(source)->engine(0);
            unsmoothed = static_cast<QFontEngineMulti*>(unsmoothed)->engine(0);
        }
        if (source == sourceEngine_)
            unsmoothedEngine_ = unsmoothed;
    }

    // The source's clips one by one, each under the transformation it was
    // set with, the first intersected with the target's own clip: rectangles
    // stay rectangles (fast), and no clip becomes a region, which a turned
    // box's outline far beyond the picture makes of millions of rectangles.
    void ClipAsSource(const QPainter& source)
    {
        const QPainterState* state = QPainterPrivate::get(const_cast<QPainter*>(&source))->state.get();
        const QTransform now = target_.worldTransform();
        bool first = true;
        for (const QPainterClipInfo& clip : state->clipInfo) {
            const Qt::ClipOperation op = first ? Qt::IntersectClip : clip.operation;
            first = false;
            target_.setWorldTransform(clip.matrix * base_);
            switch (clip.clipType) {
            case QPainterClipInfo::RegionClip: target_.setClipRegion(clip.region, op); break;
            case QPainterClipInfo::PathClip: target_.setClipPath(clip.path, op); break;
            case QPainterClipInfo::RectClip: target_.setClipRect(clip.rect, op); break;
            case QPainterClipInfo::RectFClip: target_.setClipRect(clip.rectf, op); break;
            }
        }
        target_.setWorldTransform(now);
    }

    QPainter& target_;
    QTransform base_;  // the target's own transformation
    int dirty_ = AllDirty;
    bool fontSet_ = false;  // the target holds sourceFont_ without smoothing
    bool penSet_ = false;    // the target holds sourcePen_ mapped
    bool brushSet_ = false;  // the target holds sourceBrush_ mapped
    bool penDirty_ = true;   // the source's pen may have changed since
    QPen sourcePen_;
    QBrush sourceBrush_;
    QFont sourceFont_;
    // The last text's engine, and the one that draws its glyphs unsmoothed.
    const QFontEngine* sourceEngine_ = nullptr;
    QFontEngine* unsmoothedEngine_ = nullptr;
    QFont engineFont_;      // the font of sourceEngine_
    QFont unsmoothedFont_;  // holds unsmoothedEngine_
    QHash<qint64, QImage> mapped_;  // mapped images by their source's cache key
};

MonochromeDevice::MonochromeDevice(QPainter& target)
    : target_(target), engine_(std::make_unique<MonochromeEngine>(target))
{
}

MonochromeDevice::~MonochromeDevice() = default;

QPaintEngine* MonochromeDevice::paintEngine() const { return engine_.get(); }

const MonochromeDevice* MonochromeDevice::Of(const QPaintDevice* device)
{
    return dynamic_cast<const MonochromeDevice*>(device);
}

const QPaintDevice* MonochromeDevice::TargetDevice() const { return target_.device(); }

int MonochromeDevice::metric(PaintDeviceMetric metric) const
{
    // The target's device, so fonts and sizes come out as on the target.
    const QPaintDevice* device = target_.device();
    switch (metric) {
    case PdmWidth: return device->width();
    case PdmHeight: return device->height();
    case PdmWidthMM: return device->widthMM();
    case PdmHeightMM: return device->heightMM();
    case PdmNumColors: return device->colorCount();
    case PdmDepth: return device->depth();
    case PdmDpiX: return device->logicalDpiX();
    case PdmDpiY: return device->logicalDpiY();
    case PdmPhysicalDpiX: return device->physicalDpiX();
    case PdmPhysicalDpiY: return device->physicalDpiY();
    case PdmDevicePixelRatio: return device->devicePixelRatio();
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(device->devicePixelRatioF() * QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}

}  // namespace chart
