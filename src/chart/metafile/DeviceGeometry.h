#pragma once
// Drawing geometry in the integer coordinates of a picture file. Geometry
// is clipped to the picture's frame widened by a margin before it becomes
// integers, so coordinates far away (a log axis at zero, a value above a
// fixed axis maximum) never overflow, and what lies inside the picture is
// exactly where the screen draws it. Edges the clip adds run in the margin,
// outside the picture.
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QVector>

namespace metafile {

// The frame of a picture of `size` widened by the margin.
QRectF drawableArea(const QSize& size);

// A point clamped into `area`, rounded to the nearest integer point.
QPoint toDevicePoint(const QPointF& point, const QRectF& area);

// The parts of an open line that lie in `area`, each a line of at least
// two points, before rounding.
QVector<QPolygonF> cutLine(const QPolygonF& line, const QRectF& area);

// The parts of an open line that lie in `area`, each a line of at least
// two points.
QVector<QPolygon> clippedLine(const QPolygonF& line, const QRectF& area);

// A closed polygon cut to `area`, before rounding; empty when nothing of
// it is inside or it is not finite.
QPolygonF cutPolygon(const QPolygonF& polygon, const QRectF& area);

// A closed polygon cut to `area` (fills the same inside the area, with
// either fill rule); empty when nothing of it is inside.
QPolygon clippedPolygon(const QPolygonF& polygon, const QRectF& area);

// `rect` cut to `area`; a null rectangle when they do not meet or `rect`
// is not finite.
QRectF clippedRect(const QRectF& rect, const QRectF& area);

}  // namespace metafile
