// libFuzzer harness of the structure checks alone: the only metafile code
// that runs inside the program's own process.
#include "picture/MetafileCheck.h"
#include "picture/PictureError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        picture::CheckEnhancedMetafile(bytes);
        picture::EnhancedMetafileSize(bytes);
    } catch (const picture::PictureError&) {
    }
    try {
        picture::CheckWindowsMetafile(bytes);
    } catch (const picture::PictureError&) {
    }
    return 0;
}
