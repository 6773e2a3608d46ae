#include "RenderText.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace chart {

QSizeF RotatedTextSize(const QFontMetrics& fm, const QString& text, double angle)
{
    const double w = fm.horizontalAdvance(text);
    const double h = fm.height();
    const double a = angle * M_PI / 180.0;
    const double c = std::fabs(std::cos(a));
    const double s = std::fabs(std::sin(a));
    return QSizeF(w * c + h * s, w * s + h * c);
}

void DrawTextCentered(QPainter& p, const QPointF& center, const QString& text, double angle)
{
    const QFontMetrics fm(p.font());
    const double w = fm.horizontalAdvance(text);
    const double h = fm.height();
    if (angle == 0) {
        p.drawText(QRectF(center.x() - w / 2 - 1, center.y() - h / 2, w + 2, h), Qt::AlignCenter, text);
        return;
    }
    p.save();
    p.translate(center);
    p.rotate(-angle);
    p.drawText(QRectF(-w / 2 - 1, -h / 2, w + 2, h), Qt::AlignCenter, text);
    p.restore();
}

}  // namespace chart
