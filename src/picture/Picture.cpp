/*
 * Makes a bitmap of any picture through its own Draw, and draws a BitmapPicture by scaling its
 * image into the target.
 */
#include "picture/Picture.h"

#include <QPainter>

namespace picture {

QImage Picture::ToImage(QSize size) const
{
    if (size.isEmpty())
        size = Size();
    if (size.width() > kMaxImageSide || size.height() > kMaxImageSide)
        size = size.scaled(kMaxImageSide, kMaxImageSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    Draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return image;
}

void BitmapPicture::Draw(QPainter& painter, const QRectF& target) const
{
    painter.drawImage(target, image_);
}

}  // namespace picture
