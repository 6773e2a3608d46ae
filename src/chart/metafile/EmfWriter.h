#pragma once
// Enhanced metafiles (.emf) of whatever a QPainter draws.
#include "chart/metafile/MetafileWriter.h"

namespace metafile {

class EmfWriter final : public MetafileWriter {
public:
    explicit EmfWriter(const QSize& size, int dpi = 96) : MetafileWriter(size, dpi) {}

protected:
    std::unique_ptr<GdiRecorder> createRecorder() const override;
};

}  // namespace metafile
