#include "chart/metafile/Backdrop.h"

namespace metafile {

Backdrop::Backdrop(const QSize& size) : image_(size, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    painter_.begin(&image_);
}

QPainter& Backdrop::painter(const QPaintEngineState& state, const std::optional<QRect>& clip)
{
    if (clip != clip_) {
        // Clips are set in device pixels, before the drawing's transform.
        painter_.resetTransform();
        if (clip)
            painter_.setClipRect(*clip);
        else
            painter_.setClipping(false);
        clip_ = clip;
    }
    painter_.setTransform(state.transform());
    painter_.setPen(state.pen());
    painter_.setBrush(state.brush());
    painter_.setBrushOrigin(state.brushOrigin());
    painter_.setFont(state.font());
    painter_.setBackground(state.backgroundBrush());
    painter_.setBackgroundMode(state.backgroundMode());
    painter_.setOpacity(state.opacity());
    painter_.setRenderHints(state.renderHints());
    painter_.setCompositionMode(state.compositionMode());
    return painter_;
}

std::optional<QRgb> Backdrop::uniformColor(const QRect& area) const
{
    const QRect r = area.intersected(image_.rect());
    if (r.isEmpty())
        return std::nullopt;
    const QRgb first = image_.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (line[x] != first)
                return std::nullopt;
        }
    }
    return first;
}

}  // namespace metafile
