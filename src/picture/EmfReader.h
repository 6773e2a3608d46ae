#pragma once
// Enhanced metafiles (.emf), read by libemf2svg into SVG text that Qt's SVG
// renderer draws at any size.
#include "picture/Picture.h"

#include <QByteArray>

namespace picture {

// The drawing of an enhanced metafile; throws PictureError when the bytes
// are not a whole, readable enhanced metafile.
PicturePtr ReadEnhancedMetafile(const QByteArray& bytes);

}  // namespace picture
