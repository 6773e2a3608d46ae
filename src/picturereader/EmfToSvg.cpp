/*
 * Converts an enhanced metafile to SVG text with libemf2svg. The bytes are checked first and their
 * own size is passed as the image size. A failed, empty or missing result throws PictureError.
 */
#include "picturereader/Convert.h"

#include "picture/MetafileCheck.h"
#include "picture/PictureError.h"

#include <emf2svg.h>

#include <cstdlib>
#include <memory>

namespace picture {

QByteArray EnhancedMetafileToSvg(const QByteArray& emf)
{
    CheckEnhancedMetafile(emf);
    const QSize size = EnhancedMetafileSize(emf);
    generatorOptions options{};
    options.nameSpace = nullptr;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = size.width();
    options.imgHeight = size.height();
    QByteArray input = emf;
    char* out = nullptr;
    size_t outLength = 0;
    const int ok = emf2svg(input.data(), static_cast<size_t>(input.size()), &out, &outLength, &options);
    // The output is owned before the result is tested, so it is freed with std::free whether the
    // function returns or throws.
    const std::unique_ptr<char, decltype(&std::free)> owned(out, &std::free);
    if (ok == 0 || out == nullptr || outLength == 0)
        throw PictureError("the enhanced metafile is damaged");
    return QByteArray(out, static_cast<qsizetype>(outLength));
}

}  // namespace picture
