/*
 * Cuts lines and filled areas whose point counts exceed what one record can hold. A line is sliced
 * into consecutive parts that share their end points. A fill is turned into one path under its
 * rule and halved recursively along pixel-aligned rectangles until the rounded polygons of each
 * piece fit. pointCount sums the points of a set of polygons and serves both as the test and as a
 * helper.
 */
#include "chart/metafile/PointLimits.h"

#include <QPainterPath>

#include <algorithm>

namespace metafile {

namespace {

// Points are rounded to integers here. Subpaths of fewer than three points are dropped because
// they enclose no area.
QVector<QPolygon> integerPolygons(const QPainterPath& path)
{
    QVector<QPolygon> out;
    for (const QPolygonF& p : path.toSubpathPolygons()) {
        if (p.size() >= 3)
            out << p.toPolygon();
    }
    return out;
}

// Halves the piece at a whole pixel across its longer side until each part
// fits. Cuts at whole pixels keep the parts' common edges exact, so they
// fill without seams.
void splitPath(const QPainterPath& path, int maxPoints, int depth, QVector<FillPiece>& out)
{
    const QVector<QPolygon> polygons = integerPolygons(path);
    // The test counts the rounded polygons, which is the form the pieces are written in.
    if (pointCount(polygons) <= maxPoints) {
        // A half that misses the shape entirely adds no piece.
        if (!polygons.isEmpty())
            out.push_back({polygons, path.fillRule()});
        return;
    }
    const QRect box = path.boundingRect().toAlignedRect();
    // The depth cap bounds the recursion. A box of one pixel or less cannot be halved at a whole
    // pixel.
    if (depth > 40 || (box.width() <= 1 && box.height() <= 1))
        return;  // no pixel left to cut: nothing visible is lost
    QRect first = box;
    QRect second = box;
    // The longer side is cut, and a square box is cut across its width. For example, a box at left
    // 0 and width 9 gives columns 0–3 and 4–8.
    if (box.width() >= box.height()) {
        first.setRight(box.left() + box.width() / 2 - 1);
        second.setLeft(first.right() + 1);
    } else {
        first.setBottom(box.top() + box.height() / 2 - 1);
        second.setTop(first.bottom() + 1);
    }
    for (const QRect& half : {first, second}) {
        QPainterPath cut;
        // The half is used as a rectangle with exactly integer edges, so neighbouring halves meet
        // on the same x or y.
        cut.addRect(QRectF(half.left(), half.top(), half.width(), half.height()));
        splitPath(path.intersected(cut), maxPoints, depth + 1, out);
    }
}

}  // namespace

int pointCount(const QVector<QPolygon>& polygons)
{
    int n = 0;
    for (const QPolygon& p : polygons)
        n += int(p.size());
    return n;
}

// Each part begins at the last point of the one before, so the stride is maxPoints − 1, which
// needs maxPoints ≥ 2 to advance. For example, 10 points with a limit of 4 give points 0–3, 3–6
// and 6–9. No one-point tail is left over.
QVector<QPolygon> splitLine(const QPolygon& line, int maxPoints)
{
    if (line.size() <= maxPoints)
        return {line};
    QVector<QPolygon> parts;
    for (int start = 0; start + 1 < line.size(); start += maxPoints - 1)
        parts << line.mid(start, std::min<int>(maxPoints, int(line.size()) - start));
    return parts;
}

QVector<FillPiece> fillPieces(const QVector<QPolygon>& polygons, Qt::FillRule rule, int maxPoints)
{
    // When the points already fit, the polygons and rule go out unchanged, without a round trip
    // through a path.
    if (pointCount(polygons) <= maxPoints)
        return {{polygons, rule}};
    QPainterPath path;
    path.setFillRule(rule);
    for (const QPolygon& p : polygons) {
        // Every polygon becomes a closed subpath of one path, so the fill rule is applied across
        // all of them (holes under odd-even stay holes).
        path.addPolygon(QPolygonF(p));
        path.closeSubpath();
    }
    QVector<FillPiece> out;
    splitPath(path, maxPoints, 0, out);
    return out;
}

}  // namespace metafile
