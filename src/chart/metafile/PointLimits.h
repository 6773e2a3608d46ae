#pragma once
// Lines and polygons with more points than one record of the file holds
// (standard metafiles count points in 16 bits), cut into pieces that fit.
#include <QPolygon>
#include <QVector>

namespace metafile {

// `line` as lines of at most `maxPoints` points, each starting where the
// one before stopped.
QVector<QPolygon> splitLine(const QPolygon& line, int maxPoints);

// The area `polygons` fill under `rule`, as pieces of at most `maxPoints`
// points together; pieces do not overlap and each is filled with its own rule.
struct FillPiece {
    QVector<QPolygon> polygons;
    Qt::FillRule rule;
};
QVector<FillPiece> fillPieces(const QVector<QPolygon>& polygons, Qt::FillRule rule, int maxPoints);

int pointCount(const QVector<QPolygon>& polygons);

}  // namespace metafile
