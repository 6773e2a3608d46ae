#pragma once
// The conversions the picture reader program runs with the foreign parsers:
// an enhanced metafile to SVG text (libemf2svg), a Windows metafile to a
// bitmap (libwmf's raster device). Each checks the bytes first and throws
// picture::PictureError with the reason when they cannot be converted.
#include <QByteArray>
#include <QSize>

namespace picture {

QByteArray EnhancedMetafileToSvg(const QByteArray& emf);

// A Windows metafile played into ARGB pixels (4 bytes each, row by row).
struct PlayedMetafile {
    QSize ownSize;  // at 96 pixels per inch
    QSize size;     // of the pixels
    QByteArray pixels;
};

// Played at size, or, when size is empty, at the metafile's own size made
// to fit within maxSide on each side with its proportions kept.
PlayedMetafile PlayMetafile(const QByteArray& wmf, QSize size, int maxSide);

}  // namespace picture
