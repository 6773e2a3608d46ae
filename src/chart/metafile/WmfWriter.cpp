/*
 * Supplies a new WMF recorder each time the metafile writer asks.
 */
#include "chart/metafile/WmfWriter.h"

#include "chart/metafile/WmfRecorder.h"

namespace metafile {

std::unique_ptr<GdiRecorder> WmfWriter::createRecorder() const
{
    return std::make_unique<WmfRecorder>();
}

}  // namespace metafile
