#pragma once
// Enhanced metafiles (.emf), converted to SVG text by the picture reader
// program and drawn by Qt's SVG renderer at any size.
#include "picture/Picture.h"

#include <QByteArray>

namespace picture {

// The drawing of an enhanced metafile; throws PictureError when the bytes
// are not a whole, readable enhanced metafile.
PicturePtr ReadEnhancedMetafile(const QByteArray& bytes);

}  // namespace picture
