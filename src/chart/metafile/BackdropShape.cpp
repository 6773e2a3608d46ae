#include "chart/metafile/BackdropShape.h"

#include "chart/metafile/DeviceGeometry.h"

#include <QPainter>

#include <algorithm>

namespace metafile {

namespace {

// Device polygons back in the drawing's coordinates; nothing when `t`
// flattens the drawing (then nothing of it shows).
QVector<QPolygonF> mappedBack(const QVector<QPolygonF>& device, const QTransform& t)
{
    bool invertible = false;
    const QTransform back = t.inverted(&invertible);
    QVector<QPolygonF> out;
    if (!invertible)
        return out;
    for (const QPolygonF& p : device)
        out << back.map(p);
    return out;
}

}  // namespace

void BackdropShape::paint(QPainter& painter) const
{
    if (!fill.isEmpty()) {
        QPainterPath path;
        path.setFillRule(rule);
        for (const QPolygonF& p : fill)
            path.addPolygon(p);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.drawPath(path);
        painter.restore();
    }
    if (!outline.isEmpty() && painter.pen().style() != Qt::NoPen) {
        painter.save();
        painter.setBrush(Qt::NoBrush);
        for (const QPolygonF& line : outline)
            painter.drawPolyline(line);
        painter.restore();
    }
}

bool withinArea(const QPolygonF& devicePoints, const QRectF& area)
{
    return std::all_of(devicePoints.begin(), devicePoints.end(), [&](const QPointF& p) {
        return p.x() >= area.left() && p.x() <= area.right() && p.y() >= area.top() && p.y() <= area.bottom();
    });
}

BackdropShape cutShape(const QVector<QPolygonF>& figures, Qt::FillRule rule, const QTransform& t,
                       const QRectF& area)
{
    QVector<QPolygonF> fill;
    QVector<QPolygonF> outline;
    for (const QPolygonF& figure : figures) {
        const QPolygonF device = t.map(figure);
        const QPolygonF cut = cutPolygon(device, area);
        if (!cut.isEmpty())
            fill << cut;
        outline << cutLine(device, area);
    }
    BackdropShape shape;
    shape.fill = mappedBack(fill, t);
    shape.rule = rule;
    shape.outline = mappedBack(outline, t);
    return shape;
}

BackdropShape cutLines(const QVector<QPolygonF>& lines, const QTransform& t, const QRectF& area)
{
    QVector<QPolygonF> outline;
    for (const QPolygonF& line : lines)
        outline << cutLine(t.map(line), area);
    BackdropShape shape;
    shape.outline = mappedBack(outline, t);
    return shape;
}

}  // namespace metafile
