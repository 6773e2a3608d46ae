#include "picture/EmfReader.h"

#include "picture/DrawingPicture.h"
#include "picture/MetafileCheck.h"
#include "picture/PictureError.h"
#include "picture/ReaderProcess.h"

namespace picture {

namespace {

// libemf2svg leaves the proportions of an embedded bitmap to the SVG
// default, which keeps them; a metafile stretches its bitmaps.
QByteArray StretchImages(QByteArray svg)
{
    svg.replace("<image ", "<image preserveAspectRatio=\"none\" ");
    return svg;
}

}  // namespace

PicturePtr ReadEnhancedMetafile(const QByteArray& bytes)
{
    CheckEnhancedMetafile(bytes);
    const QSize size = EnhancedMetafileSize(bytes);
    const QByteArray svg = RunReader(ReaderProgram(), {QStringLiteral("emf")}, bytes);
    auto picture = std::make_shared<SvgPicture>(StretchImages(svg), size);
    if (!picture->IsValid())
        throw PictureError("the enhanced metafile is damaged");
    return picture;
}

}  // namespace picture
