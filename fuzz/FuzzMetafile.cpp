// libFuzzer harness of the picture reader's conversion: the structure checks
// the program itself runs, then the foreign parser, exactly as the reader
// program does. Built twice: FUZZ_EMF for enhanced metafiles, else Windows
// metafiles.
#include "picture/MetafileCheck.h"
#include "picture/PictureError.h"
#include "picturereader/Convert.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
#ifdef FUZZ_EMF
        picture::EnhancedMetafileToSvg(bytes);
#else
        // Small, so each run is quick; the size does not change the parsing.
        picture::PlayMetafile(bytes, QSize(), 128);
#endif
    } catch (const picture::PictureError&) {
    }
    return 0;
}
