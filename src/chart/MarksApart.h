#pragma once
// Marks that would cover each other: a mark is moved a little along its
// arrow to clear the marks placed before it, and one that cannot stand
// without covering another, even so, is left out, as charting programs do.
#include <QRectF>

#include <cstddef>
#include <vector>

namespace chart {

struct MarkToPlace {
    QRectF box;
    double along = 0;  // its arrow's direction on the screen: -1 up, 1 down, 0 none
    double arrow = 0;  // its arrow's length: how far it may move back towards its point
};

// How far each mark moves along its arrow (pixels down the screen; NaN
// where it is left out), the marks taken in the order given, the most
// wanted first: a mark stays where it stands, or makes the least move, out
// by at most farthest or back by at most its arrow, that leaves it meeting
// no mark kept before it; with an area that is not null, it must also stay
// inside it. Marks missing from order are left out.
std::vector<double> MarksKeptApart(const std::vector<MarkToPlace>& marks, const std::vector<size_t>& order,
                                   const QRectF& area = QRectF(), double farthest = 0);

}  // namespace chart
