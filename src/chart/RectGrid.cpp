/*
 * Answers whether a rectangle meets any of a fixed set of rectangles. The constructor splits the
 * set's joint bounds into an equal grid and files each rectangle's index in every cell it covers.
 * Intersects then tests only the rectangles filed in the cells its query spans, and SpanOf finds
 * those cells for both.
 */
#include "RectGrid.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr int kMostCells = 64;  // columns, and rows, at most

}  // namespace

RectGrid::RectGrid(std::vector<QRectF> rects) : rects_(std::move(rects))
{
    for (const QRectF& r : rects_)
        bounds_ |= r;
    // With nothing to bound, no cells are made, and SpanOf then turns down every query, since
    // nothing meets empty bounds.
    if (bounds_.isEmpty())
        return;
    // About one rectangle to a cell where they lie side by side.
    const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(rects_.size()))), 1, kMostCells);
    // For example, 10 rectangles give a 3 by 3 grid, and 5000 are held to 64 by 64.
    columns_ = side;
    rows_ = side;
    cellWidth_ = bounds_.width() / columns_;
    cellHeight_ = bounds_.height() / rows_;
    cells_.resize(static_cast<size_t>(columns_) * rows_);
    Span span{};
    for (size_t k = 0; k < rects_.size(); ++k)
        if (SpanOf(rects_[k], span))
            for (int row = span.top; row <= span.bottom; ++row)
                for (int column = span.left; column <= span.right; ++column)
                    cells_[static_cast<size_t>(row) * columns_ + column].push_back(static_cast<int>(k));
}

bool RectGrid::SpanOf(const QRectF& r, Span& span) const
{
    // Empty rectangles are never filed and never match, so an empty query always answers false.
    if (r.isEmpty() || !r.intersects(bounds_))
        return false;
    // Clamped before it becomes an int: a query far out, or bounds that
    // are not finite, make any quotient.
    const auto cell = [](double at, double size, int count) {
        const double c = std::floor(at / size);
        // With bounds from 0 to 300 in 3 columns of 100, a right edge at exactly 300 gives cell 3,
        // which is clamped to 2.
        return std::isnan(c) ? 0 : static_cast<int>(std::clamp(c, 0.0, count - 1.0));
    };
    span.left = cell(r.left() - bounds_.left(), cellWidth_, columns_);
    span.right = cell(r.right() - bounds_.left(), cellWidth_, columns_);
    span.top = cell(r.top() - bounds_.top(), cellHeight_, rows_);
    span.bottom = cell(r.bottom() - bounds_.top(), cellHeight_, rows_);
    return true;
}

bool RectGrid::Intersects(const QRectF& r) const
{
    Span span{};
    if (!SpanOf(r, span))
        return false;
    for (int row = span.top; row <= span.bottom; ++row)
        for (int column = span.left; column <= span.right; ++column)
            for (int k : cells_[static_cast<size_t>(row) * columns_ + column])
                if (rects_[static_cast<size_t>(k)].intersects(r))
                    return true;
    return false;
}

}  // namespace chart
