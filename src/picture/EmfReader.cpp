#include "picture/EmfReader.h"

#include "picture/DrawingPicture.h"
#include "picture/PictureError.h"

#include <emf2svg.h>

#include <QtEndian>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace picture {

namespace {

constexpr int kHeaderSize = 88;
constexpr quint32 kHeaderRecord = 1;
constexpr quint32 kSignature = 0x464D4520;  // " EMF"

qint32 Int32At(const QByteArray& b, int offset)
{
    return qFromLittleEndian<qint32>(b.constData() + offset);
}

// The picture's own size: its frame (hundredths of a millimetre) at 96
// pixels per inch, or its bounds in device pixels when the frame is empty.
QSize OwnSize(const QByteArray& b)
{
    const double frameWidth = Int32At(b, 32) - Int32At(b, 24);
    const double frameHeight = Int32At(b, 36) - Int32At(b, 28);
    if (frameWidth > 0 && frameHeight > 0)
        return QSize(static_cast<int>(std::lround(frameWidth * 96 / 2540)),
                     static_cast<int>(std::lround(frameHeight * 96 / 2540)));
    return QSize(Int32At(b, 16) - Int32At(b, 8) + 1, Int32At(b, 20) - Int32At(b, 12) + 1);
}

void CheckHeader(const QByteArray& b)
{
    if (b.size() < kHeaderSize || static_cast<quint32>(Int32At(b, 0)) != kHeaderRecord ||
        static_cast<quint32>(Int32At(b, 40)) != kSignature)
        throw PictureError("it is not an enhanced metafile");
    const qint64 declared = static_cast<quint32>(Int32At(b, 48));
    if (declared > b.size())
        throw PictureError("the enhanced metafile is cut short");
}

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
    CheckHeader(bytes);
    const QSize size = OwnSize(bytes);
    if (size.isEmpty() || size.width() > 1 << 15 || size.height() > 1 << 15)
        throw PictureError("the enhanced metafile has no valid size");

    generatorOptions options{};
    options.nameSpace = nullptr;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = size.width();
    options.imgHeight = size.height();
    QByteArray input = bytes;
    char* out = nullptr;
    size_t outLength = 0;
    const int ok = emf2svg(input.data(), static_cast<size_t>(input.size()), &out, &outLength, &options);
    const std::unique_ptr<char, decltype(&std::free)> owned(out, &std::free);
    if (ok == 0 || out == nullptr || outLength == 0)
        throw PictureError("the enhanced metafile is damaged");
    auto picture = std::make_shared<SvgPicture>(StretchImages(QByteArray(out, static_cast<int>(outLength))), size);
    if (!picture->IsValid())
        throw PictureError("the enhanced metafile is damaged");
    return picture;
}

}  // namespace picture
