#pragma once
// Windows metafiles (.wmf), played by libwmf's raster device at the size
// they are shown, so a stretched metafile is drawn sharp, not enlarged.
#include "picture/Picture.h"

#include <QByteArray>

namespace picture {

class WmfPicture : public Picture {
public:
    // Throws PictureError when libwmf cannot play the bytes.
    explicit WmfPicture(QByteArray bytes);
    QSize Size() const override { return size_; }
    void Draw(QPainter& painter, const QRectF& target) const override;
    bool IsDrawing() const override { return true; }
    // The metafile played into a bitmap of the given size.
    QImage Render(QSize size) const;

private:
    QByteArray bytes_;
    QSize size_;
    // The last bitmap played, kept for repaints at the same size.
    mutable QImage cache_;
};

// The drawing of a Windows metafile; throws PictureError when damaged.
PicturePtr ReadMetafile(const QByteArray& bytes);

}  // namespace picture
