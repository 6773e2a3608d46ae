/*
 * Paints the editor's 16 x 16 tree and series pictures with QPainter. AxisImage and SeriesImage
 * map an index to one drawing routine and pass it to Draw, which supplies a fresh transparent
 * pixmap and a painter on it. The routines share the few colours defined at the top and draw only
 * within pixel coordinates 0 to 15. Bars and the plain line chart serve in both lists. An index
 * outside a list's range gives a null pixmap.
 */
#include "charteditor/EditorIcons.h"

#include <functional>

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace charteditor {
namespace {

const QColor kInk(40, 40, 40);
const QColor kMark(200, 30, 30);
const QColor kBlue(40, 90, 200);
const QColor kGreen(30, 150, 60);
const QColor kYellow(230, 180, 20);

// Each picture starts fully transparent, so pixels a routine leaves untouched show whatever lies
// behind the icon.
QPixmap Draw(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    draw(p);
    return pixmap;
}

// Two axes meeting at the bottom left; marked: the side drawn red and thick.
void Axes(QPainter& p, int marked)
{
    p.setPen(QPen(kInk, 1));
    p.drawRect(2, 2, 11, 11);
    // With marked = -1 there is no red side; a thick dark L along the left and bottom is drawn
    // over the thin frame instead.
    if (marked < 0) {
        p.setPen(QPen(kInk, 2));
        p.drawLine(3, 1, 3, 13);
        p.drawLine(3, 13, 15, 13);
        return;
    }
    p.setPen(QPen(kMark, 3));
    // Indexed by marked: 0 is left, 1 right, 2 top and 3 bottom, so marked must be -1 or 0 to 3.
    // The 3-pixel pen is centred on the frame's own edge and covers it.
    const QLine sides[] = {QLine(2, 2, 2, 13), QLine(13, 2, 13, 13), QLine(2, 2, 13, 2), QLine(2, 13, 13, 13)};
    p.drawLine(sides[marked]);
}

void Bars(QPainter& p)
{
    // The three bars stand on the baseline at y = 14, since each rect ends at row 13: y 8 with
    // height 6 covers rows 8 to 13.
    p.fillRect(2, 8, 3, 6, kBlue);
    p.fillRect(6, 4, 3, 10, kMark);
    p.fillRect(10, 6, 3, 8, kGreen);
    p.setPen(kInk);
    p.drawLine(1, 14, 14, 14);
}

void Panel(QPainter& p)
{
    p.fillRect(1, 2, 14, 12, QColor(200, 200, 200));
    // White top and left edges with grey bottom and right edges give a raised look.
    p.setPen(Qt::white);
    p.drawLine(1, 2, 14, 2);
    p.drawLine(1, 2, 1, 13);
    p.setPen(QColor(110, 110, 110));
    p.drawLine(1, 13, 14, 13);
    p.drawLine(14, 2, 14, 13);
    p.fillRect(4, 5, 8, 6, Qt::white);
}

void Printer(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(1, 6, 13, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 4);
    p.fillRect(11, 8, 2, 1, kGreen);
}

void Page(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 10, 13);
    // Three text lines, at y = 4, 7 and 10.
    for (int y = 4; y <= 10; y += 3)
        p.drawLine(5, y, 11, y);
}

void Cube(QPainter& p)
{
    // The faces are drawn front, top, then side, in three shades of blue; the later faces share
    // edges with the front.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kInk);
    p.setBrush(QColor(120, 160, 230));
    p.drawPolygon(QPolygon({QPoint(1, 5), QPoint(10, 5), QPoint(10, 14), QPoint(1, 14)}));
    p.setBrush(QColor(170, 200, 250));
    p.drawPolygon(QPolygon({QPoint(1, 5), QPoint(5, 1), QPoint(14, 1), QPoint(10, 5)}));
    p.setBrush(QColor(80, 120, 200));
    p.drawPolygon(QPolygon({QPoint(10, 5), QPoint(14, 1), QPoint(14, 10), QPoint(10, 14)}));
}

void Legend(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 13, 13);
    const QColor colors[] = {kMark, kBlue, kGreen};
    // Row i sits 4 pixels below row i - 1: swatches start at y = 3, 7 and 11, and each line is one
    // pixel lower, at its swatch's middle row.
    for (int i = 0; i < 3; ++i) {
        p.fillRect(3, 3 + 4 * i, 3, 3, colors[i]);
        p.drawLine(8, 4 + 4 * i, 12, 4 + 4 * i);
    }
}

void LineChart(QPainter& p, bool withPoints)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygon points({QPoint(2, 12), QPoint(6, 6), QPoint(10, 9), QPoint(14, 3)});
    // Without points the picture is a 2-pixel polyline through the four points; with points it
    // shows only the markers and no line.
    if (!withPoints) {
        p.setPen(QPen(kBlue, 2));
        p.drawPolyline(points);
        return;
    }
    p.setPen(kInk);
    p.setBrush(kMark);
    // Each marker starts one pixel up and left of its point, so (6, 6) gets the 3 x 3 square from
    // (5, 5), centred on the point.
    for (const QPoint& at : points)
        p.drawRect(at.x() - 1, at.y() - 1, 3, 3);
}

void Export(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(QColor(170, 210, 250));
    p.drawRect(1, 3, 11, 10);
    p.setBrush(kGreen);
    p.drawPolygon(QPolygon({QPoint(2, 12), QPoint(6, 7), QPoint(10, 12)}));
    p.fillRect(8, 5, 2, 2, kYellow);
    p.setPen(QPen(kMark, 2));
    p.drawLine(10, 1, 15, 1);
    p.drawLine(15, 1, 15, 6);
}

void Titles(QPainter& p)
{
    p.setPen(QPen(kInk, 3));
    p.drawLine(2, 3, 13, 3);
    p.drawLine(8, 3, 8, 14);
}

void Arrow(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBlue, 2));
    p.drawLine(2, 13, 12, 3);
    p.setBrush(kBlue);
    // The filled triangle forms the head: its tip at (14, 1) lies beyond the line's end at (12,
    // 3).
    p.drawPolygon(QPolygon({QPoint(14, 1), QPoint(8, 3), QPoint(12, 7)}));
}

void Bubbles(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kInk);
    p.setBrush(kMark);
    // Antialiasing set above smooths the fractional centres and radii (4, 3.5 and 2).
    p.drawEllipse(QPointF(5, 10), 4, 4);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(11, 5), 3.5, 3.5);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(12.5, 12.5), 2, 2);
}

}  // namespace

QPixmap AxisImage(int index)
{
    // Index 0 is the plain axes picture; the order matches the tree's node pictures.
    switch (index) {
    case 0:
        return Draw([](QPainter& p) { Axes(p, -1); });
    case 1:
    case 2:
    case 3:
    case 4:
        // index - 1 picks the red side, so 1 gives the left side and 4 the bottom.
        return Draw([index](QPainter& p) { Axes(p, index - 1); });
    case 5:
        return Draw(Panel);
    case 6:
        return Draw(Printer);
    case 7:
        return Draw(Page);
    case 8:
        return Draw(Cube);
    case 9:
        return Draw(Bars);
    case 10:
        return Draw(Legend);
    case 11:
        return Draw([](QPainter& p) { LineChart(p, false); });
    case 12:
        return Draw(Export);
    case 13:
        return Draw(Titles);
    // Indexes outside 0 to 13 give a null pixmap.
    default:
        return QPixmap();
    }
}

QPixmap SeriesImage(int index)
{
    // 0 to 4 give line, points only, bars, arrow and bubbles; other indexes give a null pixmap.
    switch (index) {
    case 0:
        return Draw([](QPainter& p) { LineChart(p, false); });
    case 1:
        return Draw([](QPainter& p) { LineChart(p, true); });
    case 2:
        return Draw(Bars);
    case 3:
        return Draw(Arrow);
    case 4:
        return Draw(Bubbles);
    default:
        return QPixmap();
    }
}

}  // namespace charteditor
