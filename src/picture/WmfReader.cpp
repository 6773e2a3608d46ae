#include "picture/WmfReader.h"

#include "picture/MetafileCheck.h"
#include "picture/PictureError.h"
#include "picture/ReaderProcess.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace picture {

namespace {

// Played once when loaded (a damaged file is refused then) at its own size
// fitted in this square: enough for any preview.
constexpr int kLoadSide = 1024;

struct Played {
    QSize ownSize;
    QImage image;
};

// The reader's answer: own and played size, then the pixels.
Played Decode(const QByteArray& out)
{
    const auto at = [&out](int i) { return int(qFromLittleEndian<quint32>(out.constData() + 4 * i)); };
    if (out.size() < 16)
        throw PictureError("the metafile is damaged");
    const QSize own(at(0), at(1));
    const QSize size(at(2), at(3));
    if (own.isEmpty() || size.isEmpty() || size.width() > WmfPicture::kMaxPlayedSide ||
        size.height() > WmfPicture::kMaxPlayedSide || out.size() != 16 + qsizetype(size.width()) * size.height() * 4)
        throw PictureError("the metafile is damaged");
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        std::copy_n(out.constData() + 16 + qsizetype(y) * size.width() * 4, size.width() * 4,
                    reinterpret_cast<char*>(image.scanLine(y)));
    return {own, image};
}

Played Play(const QByteArray& bytes, const QStringList& args)
{
    return Decode(RunReader(ReaderProgram(), args, bytes));
}

}  // namespace

WmfPicture::WmfPicture(QByteArray bytes) : bytes_(std::move(bytes))
{
    CheckWindowsMetafile(bytes_);
    Played played = Play(bytes_, {QStringLiteral("wmf-fit"), QString::number(kLoadSide)});
    size_ = played.ownSize;
    cache_ = std::move(played.image);
}

QImage WmfPicture::Render(QSize size) const
{
    size = size.boundedTo(QSize(kMaxPlayedSide, kMaxPlayedSide)).expandedTo(QSize(1, 1));
    if (cache_.size() != size)
        cache_ = Play(bytes_, {QStringLiteral("wmf"), QString::number(size.width()), QString::number(size.height())}).image;
    return cache_;
}

void WmfPicture::Draw(QPainter& painter, const QRectF& target) const
{
    // Played at the size the target covers on the device, pixel for pixel.
    const QRectF onDevice = painter.deviceTransform().mapRect(target);
    const QSize pixels(std::max(1, static_cast<int>(std::min(1e6, std::round(onDevice.width())))),
                       std::max(1, static_cast<int>(std::min(1e6, std::round(onDevice.height())))));
    try {
        painter.drawImage(target, Render(pixels));
    } catch (const PictureError&) {
        // Played without fault when loaded: the last bitmap played, scaled.
        painter.drawImage(target, cache_);
    }
}

PicturePtr ReadMetafile(const QByteArray& bytes)
{
    return std::make_shared<WmfPicture>(bytes);
}

}  // namespace picture
