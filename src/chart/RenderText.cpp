/*
 * Measures and draws the chart's text. TextWidth keeps a per-thread cache of advances keyed by
 * font and text. TextSize and RotatedSize give the upright box around text of several lines turned
 * by an angle. DrawTextCentered draws text centred on a point, either in the painter's current
 * coordinates or, while an UprightTextScope is open on the thread, upright on the screen. Scopes
 * nest through a thread-local pointer that each constructor sets and each destructor restores, so
 * they must close in the reverse order of opening.
 */
#include "RenderText.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// Width of the widest line and height of all lines.
QSizeF TextSize(const QFontMetrics& fm, const QString& text)
{
    const QStringList lines = text.split('\n');
    // The height is one line height per line; split keeps empty pieces, so a trailing newline adds
    // a line.
    return QSizeF(WidestLine(fm, lines), static_cast<double>(fm.height()) * lines.size());
}

// The innermost open scope on this thread, or null when none is open.
thread_local UprightTextScope* upright = nullptr;

// Enough for every distinct text of a large chart; beyond that it starts over
// rather than grow without bound.
constexpr int kRememberedWidths = 50000;

}  // namespace

int TextWidth(const QFont& font, const QString& text)
{
    thread_local QHash<QString, int> widths;
    QString key = font.key();
    // A NUL character separates the font key from the text in the cache key.
    key += QChar(0);
    key += text;
    const auto known = widths.constFind(key);
    if (known != widths.constEnd())
        return *known;
    // When the cache is full it is emptied all at once.
    if (widths.size() >= kRememberedWidths)
        widths.clear();
    const int w = QFontMetrics(font).horizontalAdvance(text);
    widths.insert(key, w);
    return w;
}

int WidestLine(const QFontMetrics& fm, const QStringList& lines)
{
    int w = 0;
    for (const QString& l : lines)
        w = std::max(w, fm.horizontalAdvance(l));
    return w;
}

UprightTextScope::UprightTextScope(const QTransform& screenTransform, double textScale)
    : screen(screenTransform), scale(textScale), outer_(upright)
{
    upright = this;
}

UprightTextScope::~UprightTextScope()
{
    upright = outer_;
}

QSizeF RotatedTextSize(const QFontMetrics& fm, const QString& text, double angle)
{
    return RotatedSize(TextSize(fm, text), angle);
}

QSizeF RotatedSize(const QSizeF& size, double angle)
{
    const double w = size.width();
    const double h = size.height();
    const double a = angle * M_PI / 180.0;
    const double c = std::fabs(std::cos(a));
    const double s = std::fabs(std::sin(a));
    // Example: 100 by 20 at 90 degrees gives 20 by 100; at 45 degrees both sides come to about
    // 84.9.
    return QSizeF(w * c + h * s, w * s + h * c);
}

void DrawTextCentered(QPainter& p, const QPointF& center, const QString& text, double angle)
{
    const QSizeF size = TextSize(QFontMetrics(p.font()), text);
    const double w = size.width();
    const double h = size.height();
    if (upright != nullptr) {
        // The centre goes through the painter's full transform to the device and back through the
        // inverse of screen, which gives its place in screen's coordinates before shift is added.
        const QPointF at = upright->screen.inverted().map(p.transform().map(center)) + upright->shift;
        p.save();
        p.setTransform(upright->screen);
        p.translate(at);
        p.scale(upright->scale, upright->scale);
        p.rotate(-angle);
        // The box leaves one pixel of slack on each side of the measured width.
        p.drawText(QRectF(-w / 2 - 1, -h / 2, w + 2, h), Qt::AlignCenter, text);
        p.restore();
        return;
    }
    // Unturned text is drawn in place, without saving the painter.
    if (angle == 0) {
        p.drawText(QRectF(center.x() - w / 2 - 1, center.y() - h / 2, w + 2, h), Qt::AlignCenter, text);
        return;
    }
    p.save();
    p.translate(center);
    // The angle counts counter-clockwise while Qt's rotate turns clockwise on a y-down screen,
    // hence the minus.
    p.rotate(-angle);
    p.drawText(QRectF(-w / 2 - 1, -h / 2, w + 2, h), Qt::AlignCenter, text);
    p.restore();
}

}  // namespace chart
