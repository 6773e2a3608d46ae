/*
 * Paints the pop-up menu's three 16 x 16 icons in code. Each public function passes a lambda to
 * Drawn, which gives it a painter on a transparent pixmap, ends the painting and wraps the pixmap
 * in a QIcon. Sheet, shared by the copy and print pictures, draws a white page with a dark outline
 * and grey text lines on every second row.
 */
#include "graph/GraphMenuIcons.h"

#include <functional>

#include <QPainter>
#include <QPixmap>

namespace graph {

namespace {

constexpr int kSize = 16;

// Draws a 16 x 16 picture on a transparent ground.
QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's pixels are undefined, so it is filled first; the transparent fill also leaves
    // everything around the drawing see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter);
    // Painting ends before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

void Sheet(QPainter& p, const QRect& r)
{
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QColor(128, 128, 160));
    // Lines start three rows below the top and stop short of the bottom edge: for QRect(1, 1, 9,
    // 11), whose bottom is row 11, they fall on rows 4, 6 and 8, from x 3 to x 7.
    for (int y = r.top() + 3; y < r.bottom() - 1; y += 2)
        p.drawLine(r.left() + 2, y, r.right() - 2, y);
}

}  // namespace

QIcon CopyIcon()
{
    return Drawn([](QPainter& p) {
        Sheet(p, QRect(1, 1, 9, 11));
        // The second sheet is drawn later, so it covers the lower right part of the first.
        Sheet(p, QRect(6, 4, 9, 11));
    });
}

QIcon SaveIcon()
{
    return Drawn([](QPainter& p) {
        p.setPen(QColor(20, 30, 70));
        p.setBrush(QColor(50, 80, 170));
        p.drawRect(1, 1, 13, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);  // label
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(4, 9, 7, 5);  // shutter
        p.fillRect(8, 10, 2, 3, QColor(20, 30, 70));
    });
}

QIcon PrintIcon()
{
    return Drawn([](QPainter& p) {
        Sheet(p, QRect(4, 1, 8, 6));
        p.setPen(QColor(40, 40, 40));
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(1, 6, 14, 6);  // body
        p.fillRect(12, 8, 2, 1, QColor(0, 160, 0));  // lamp
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);  // sheet coming out
    });
}

}  // namespace graph
