#pragma once
// Many rectangles sorted into the cells of a coarse grid over them: tells
// quickly whether a rectangle meets any of them, as the 3D layout asks for
// each step of each axis text it moves clear of thousands of marks.
#include <QRectF>

#include <vector>

namespace chart {

class RectGrid {
public:
    explicit RectGrid(std::vector<QRectF> rects);
    bool Intersects(const QRectF& r) const;

private:
    // The cells a rectangle meets, as first and last column and row.
    struct Span {
        int left, top, right, bottom;
    };
    bool SpanOf(const QRectF& r, Span& span) const;

    std::vector<QRectF> rects_;
    QRectF bounds_;
    int columns_ = 0, rows_ = 0;
    double cellWidth_ = 1, cellHeight_ = 1;
    std::vector<std::vector<int>> cells_;  // row by row: the rectangles meeting each cell
};

}  // namespace chart
