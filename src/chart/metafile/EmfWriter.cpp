/*
 * Hands the metafile writer an EmfRecorder, so its pictures are encoded as enhanced metafiles.
 */
#include "chart/metafile/EmfWriter.h"

#include "chart/metafile/EmfRecorder.h"

namespace metafile {

std::unique_ptr<GdiRecorder> EmfWriter::createRecorder() const
{
    return std::make_unique<EmfRecorder>();
}

}  // namespace metafile
