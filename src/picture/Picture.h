#pragma once
// A picture read from a file: a bitmap, or a drawing (a metafile) that is
// drawn afresh at the size it is shown, so a stretched drawing stays sharp.
#include <QImage>
#include <QRectF>
#include <QSize>

#include <memory>

class QPainter;

namespace picture {

class Picture {
public:
    virtual ~Picture() = default;
    // The picture's own size in pixels (drawings at 96 pixels per inch).
    virtual QSize Size() const = 0;
    // Draws the whole picture filling target.
    virtual void Draw(QPainter& painter, const QRectF& target) const = 0;
    // True for a drawing, false for a bitmap.
    virtual bool IsDrawing() const = 0;
    // The picture as an ARGB bitmap of the given size (its own size when
    // size is empty), made to fit kMaxImageSide a side with its proportions
    // kept when larger; parts the picture does not cover stay transparent.
    QImage ToImage(QSize size = QSize()) const;

    // The largest bitmap made of a picture, on a side: a file's header may
    // claim any size.
    static constexpr int kMaxImageSide = 4096;
};

using PicturePtr = std::shared_ptr<const Picture>;

// A bitmap: drawn pixel for pixel, stretched without smoothing.
class BitmapPicture : public Picture {
public:
    explicit BitmapPicture(QImage image) : image_(std::move(image)) {}
    QSize Size() const override { return image_.size(); }
    void Draw(QPainter& painter, const QRectF& target) const override;
    bool IsDrawing() const override { return false; }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

}  // namespace picture
