/*
 * Cuts shapes to the drawable area in device coordinates, then maps the pieces back through the
 * inverse transform, so the backdrop paints them with the painter's own transform and pen.
 * cutShape gives each figure a fill part from cutPolygon and an outline part. A figure lying
 * wholly in the area keeps its outline as a closed figure; any other is opened at a corner outside
 * the area and cut by cutLine. cutLines does only the outline part, for open lines.
 * BackdropShape::paint draws the fill without a pen and then the outlines without a brush.
 */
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
    // A transform that cannot be inverted squashes the drawing flat, so the result is empty and
    // nothing is painted.
    const QTransform back = t.inverted(&invertible);
    QVector<QPolygonF> out;
    if (!invertible)
        return out;
    for (const QPolygonF& p : device)
        out << back.map(p);
    return out;
}

bool inArea(const QPointF& p, const QRectF& area)
{
    return p.x() >= area.left() && p.x() <= area.right() && p.y() >= area.top() && p.y() <= area.bottom();
}

// A closed figure (ending where it starts) going round from its first
// corner outside `area`; an open one as it is.
QPolygonF fromOutside(const QPolygonF& figure, const QRectF& area)
{
    // A figure with fewer than three points, or one whose last point differs from its first, is
    // returned unchanged.
    if (figure.size() < 3 || figure.first() != figure.last())
        return figure;
    // Drops the repeated closing point, leaving each corner once.
    const QPolygonF ring = figure.mid(0, figure.size() - 1);
    qsizetype k = 0;
    while (k < ring.size() && inArea(ring[k], area))
        ++k;
    // When every corner lies in the area there is no outside corner to start from.
    if (k == ring.size())
        return figure;
    // Example: the ring A,B,C,D with C the first corner outside becomes C,D,A,B, and C is added
    // again to close it.
    QPolygonF out = ring.mid(k) + ring.mid(0, k);
    out << ring[k];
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
        // save and restore keep the step's own pen for the outline part and for later steps.
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.drawPath(path);
        painter.restore();
    }
    // Outlines are drawn only when the painter's pen draws anything.
    if ((!outline.isEmpty() || !closedOutline.isEmpty()) && painter.pen().style() != Qt::NoPen) {
        painter.save();
        painter.setBrush(Qt::NoBrush);
        for (const QPolygonF& line : outline)
            painter.drawPolyline(line);
        for (const QPolygonF& figure : closedOutline)
            painter.drawPolygon(figure);
        painter.restore();
    }
}

bool withinArea(const QPolygonF& devicePoints, const QRectF& area)
{
    return std::all_of(devicePoints.begin(), devicePoints.end(), [&](const QPointF& p) { return inArea(p, area); });
}

BackdropShape cutShape(const QVector<QPolygonF>& figures, Qt::FillRule rule, const QTransform& t,
                       const QRectF& area)
{
    QVector<QPolygonF> fill;
    QVector<QPolygonF> outline;
    QVector<QPolygonF> closedOutline;
    for (const QPolygonF& figure : figures) {
        const QPolygonF device = t.map(figure);
        const QPolygonF cut = cutPolygon(device, area);
        if (!cut.isEmpty())
            fill << cut;
        // A figure wholly inside is drawn as a polygon, so its closing corner is joined like the
        // others. A point that is not a number fails every comparison, so such a figure goes to
        // the cut branch.
        if (withinArea(device, area))
            closedOutline << device;
        else
            outline << cutLine(fromOutside(device, area), area);
    }
    BackdropShape shape;
    shape.fill = mappedBack(fill, t);
    shape.rule = rule;
    shape.outline = mappedBack(outline, t);
    shape.closedOutline = mappedBack(closedOutline, t);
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
