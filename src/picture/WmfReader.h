#pragma once
// Windows metafiles (.wmf), played into bitmaps by the picture reader
// program at the size they are shown, so a stretched metafile is drawn
// sharp, not enlarged.
#include "picture/Picture.h"

#include <QByteArray>

namespace picture {

class WmfPicture : public Picture {
public:
    // Throws PictureError when the metafile cannot be played.
    explicit WmfPicture(QByteArray bytes);
    QSize Size() const override { return size_; }
    void Draw(QPainter& painter, const QRectF& target) const override;
    bool IsDrawing() const override { return true; }
    // The metafile played into a bitmap of the given size (at most
    // kMaxPlayedSide a side; the painter scales beyond).
    QImage Render(QSize size) const;

    static constexpr int kMaxPlayedSide = 4096;

private:
    QByteArray bytes_;
    QSize size_;
    // The last bitmap played, kept for repaints at the same size.
    mutable QImage cache_;
};

// The drawing of a Windows metafile; throws PictureError when damaged.
PicturePtr ReadMetafile(const QByteArray& bytes);

}  // namespace picture
