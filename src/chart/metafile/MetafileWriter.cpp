/*
 * Answers Qt's questions about the writer as a paint device, using the size and resolution fixed
 * at construction, and hands out a single paint engine that is made on the first request and
 * reused after that.
 */
#include "chart/metafile/MetafileWriter.h"

#include "chart/metafile/MetafilePaintEngine.h"

#include <cmath>

namespace metafile {

// The size is grown to at least 1×1, so a zero or negative size still gives a device with pixels.
// The resolution is kept as given.
MetafileWriter::MetafileWriter(const QSize& size, int dpi) : size_(size.expandedTo(QSize(1, 1))), dpi_(dpi) {}

MetafileWriter::~MetafileWriter() = default;

QPaintEngine* MetafileWriter::paintEngine() const
{
    // The engine is made lazily inside a const method, which is why engine_ is mutable.
    if (!engine_)
        engine_ = std::make_unique<MetafilePaintEngine>();
    return engine_.get();
}

int MetafileWriter::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // Millimetres are pixels × 25.4 / dpi, rounded; for example 960 pixels at 96 dpi gives 254
        // mm.
        return int(std::lround(size_.width() * 25.4 / dpi_));
    case PdmHeightMM:
        return int(std::lround(size_.height() * 25.4 / dpi_));
    case PdmNumColors:
        // 2^24 colours, matching the 24-bit depth reported below.
        return 0x1000000;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi_;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

}  // namespace metafile
