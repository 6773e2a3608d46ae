#pragma once
// Standard metafiles (.wmf) with the placeable header, of whatever a
// QPainter draws. Coordinates are 16-bit and text is 8-bit (western code
// page).
#include "chart/metafile/MetafileWriter.h"

namespace metafile {

class WmfWriter final : public MetafileWriter {
public:
    explicit WmfWriter(const QSize& size, int dpi = 96) : MetafileWriter(size, dpi) {}

protected:
    std::unique_ptr<GdiRecorder> createRecorder() const override;
};

}  // namespace metafile
