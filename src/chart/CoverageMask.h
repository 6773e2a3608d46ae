#pragma once
// A bit for each pixel of an area, set where something opaque was drawn:
// tells whether a rectangle is hidden under what was drawn, so that a
// drawing made from the top down can leave out what would not show.
#include <QRect>

#include <cstdint>
#include <vector>

namespace chart {

class CoverageMask {
public:
    explicit CoverageMask(const QRect& area);
    // Whether every pixel of r inside the area is covered.
    bool Covers(const QRect& r) const;
    void Add(const QRect& r);

private:
    QRect area_;
    int words_;  // 64-bit words a row
    std::vector<std::uint64_t> bits_;
};

}  // namespace chart
