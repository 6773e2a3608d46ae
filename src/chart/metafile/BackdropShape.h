#pragma once
// Shapes as the backdrop paints them. Qt's raster painter spends time in
// proportion to how far a shape reaches (a 3D bar of a huge value, an arrow
// to the end of double, a dashed edge miles long), so a shape reaching out
// of the drawable area is cut to it first: the fill as polygons, the
// outline as lines, mapped back to the painter's own coordinates so pens
// keep their width. The cuts run in the margin, outside the picture.
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QVector>

class QPainter;

namespace metafile {

struct BackdropShape {
    QVector<QPolygonF> fill;  // closed polygons, painted without outline
    Qt::FillRule rule = Qt::OddEvenFill;
    QVector<QPolygonF> outline;  // open lines, painted without fill
    QVector<QPolygonF> closedOutline;  // closed figures wholly in the area, painted without fill

    void paint(QPainter& painter) const;
};

// Whether points (device coordinates) are all finite and in `area`.
bool withinArea(const QPolygonF& devicePoints, const QRectF& area);

// Closed figures (the painter's coordinates) under `t` cut to `area`
// (device coordinates), back in the painter's coordinates. A figure with a
// point that is not finite is left out, as the picture's records leave it.
// A figure is closed when it ends where it starts; its outline is cut from
// a corner outside the area, so that the cuts, not its corners, fall on
// the ends of the lines.
BackdropShape cutShape(const QVector<QPolygonF>& figures, Qt::FillRule rule, const QTransform& t,
                       const QRectF& area);

// Open lines under `t` cut to `area`, in their own coordinates.
BackdropShape cutLines(const QVector<QPolygonF>& lines, const QTransform& t, const QRectF& area);

}  // namespace metafile
