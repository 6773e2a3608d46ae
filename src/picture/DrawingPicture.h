#pragma once
// A drawing held as SVG text and drawn by Qt's SVG renderer at whatever size
// it is shown (an enhanced metafile after its conversion to SVG).
#include "picture/Picture.h"

#include <QByteArray>

#include <memory>

class QSvgRenderer;

namespace picture {

class SvgPicture : public Picture {
public:
    // svg must be a valid SVG document; size is the drawing's own size.
    SvgPicture(QByteArray svg, QSize size);
    ~SvgPicture() override;
    QSize Size() const override { return size_; }
    void Draw(QPainter& painter, const QRectF& target) const override;
    bool IsDrawing() const override { return true; }
    const QByteArray& Svg() const { return svg_; }
    // False when Qt's renderer could not parse the text.
    bool IsValid() const;

private:
    QByteArray svg_;
    QSize size_;
    std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace picture
