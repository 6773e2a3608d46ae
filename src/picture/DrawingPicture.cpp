#include "picture/DrawingPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace picture {

SvgPicture::SvgPicture(QByteArray svg, QSize size)
    : svg_(std::move(svg)), size_(size), renderer_(std::make_unique<QSvgRenderer>(svg_))
{
    // The drawing fills the rectangle it is given, whatever its proportions.
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
}

SvgPicture::~SvgPicture() = default;

bool SvgPicture::IsValid() const
{
    return renderer_->isValid();
}

void SvgPicture::Draw(QPainter& painter, const QRectF& target) const
{
    painter.save();
    renderer_->render(&painter, target);
    painter.restore();
}

}  // namespace picture
