#include "MarksApart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace chart {

namespace {

// The kept boxes sorted into square cells about a mark's size, so that each
// new box is checked against its neighbours only, among thousands of marks.
class KeptGrid {
public:
    explicit KeptGrid(double cell) : cell_(cell) {}

    // A kept box that r meets, or null.
    const QRectF* Hit(const QRectF& r) const
    {
        const QRectF* hit = nullptr;
        ForCells(r, [&](std::int64_t key) {
            const auto found = cells_.find(key);
            if (found == cells_.end() || hit != nullptr)
                return;
            for (const QRectF& kept : found->second)
                if (kept.intersects(r)) {
                    hit = &kept;
                    return;
                }
        });
        return hit;
    }

    void Add(const QRectF& r)
    {
        ForCells(r, [&](std::int64_t key) { cells_[key].push_back(r); });
    }

private:
    template <class Visit>
    void ForCells(const QRectF& r, Visit visit) const
    {
        const auto cellOf = [&](double v) {
            return static_cast<std::int64_t>(std::floor(std::clamp(v / cell_, -1e9, 1e9)));
        };
        for (std::int64_t y = cellOf(r.top()); y <= cellOf(r.bottom()); ++y)
            for (std::int64_t x = cellOf(r.left()); x <= cellOf(r.right()); ++x)
                visit(y * 4000000007LL + x);
    }

    double cell_;
    std::unordered_map<std::int64_t, std::vector<QRectF>> cells_;
};

// A cell as large as the largest box, so that a box meets at most four.
double CellSize(const std::vector<MarkToPlace>& marks)
{
    double size = 16;
    for (const MarkToPlace& m : marks)
        if (std::isfinite(m.box.width()) && std::isfinite(m.box.height()))
            size = std::max({size, m.box.width(), m.box.height()});
    return size;
}

bool Usable(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
           std::isfinite(r.bottom());
}


// The least move of the box in direction dir (-1 up, 1 down), by at most
// limit, past every kept box it meets on the way; NaN if there is none.
double Clear(const KeptGrid& grid, const QRectF& box, double dir, double limit)
{
    constexpr int kMostSteps = 32;
    double t = 0;
    const QRectF* hit = grid.Hit(box);
    for (int step = 0; hit != nullptr && step < kMostSteps; ++step) {
        t = dir < 0 ? box.bottom() - hit->top() : hit->bottom() - box.top();
        if (!(t <= limit))
            return std::numeric_limits<double>::quiet_NaN();
        hit = grid.Hit(box.translated(0, dir * t));
    }
    return hit == nullptr ? dir * t : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

std::vector<double> MarksKeptApart(const std::vector<MarkToPlace>& marks, const std::vector<size_t>& order,
                                   const QRectF& area, double farthest)
{
    std::vector<double> moved(marks.size(), std::numeric_limits<double>::quiet_NaN());
    KeptGrid grid(CellSize(marks));
    const auto fits = [&](const QRectF& r, double dy) {
        return !std::isnan(dy) && (area.isNull() || area.contains(r.translated(0, dy)));
    };
    for (size_t k : order) {
        const MarkToPlace& m = marks[k];
        if (!Usable(m.box))
            continue;
        double dy = m.along == 0 ? (grid.Hit(m.box) ? std::numeric_limits<double>::quiet_NaN() : 0.0)
                                 : Clear(grid, m.box, m.along, farthest);
        if (m.along != 0) {
            const double back = Clear(grid, m.box, -m.along, std::max(0.0, m.arrow));
            if (fits(m.box, back) && (!fits(m.box, dy) || std::abs(back) < std::abs(dy)))
                dy = back;
        }
        if (!fits(m.box, dy))
            continue;
        moved[k] = dy;
        grid.Add(m.box.translated(0, dy));
    }
    return moved;
}

}  // namespace chart
