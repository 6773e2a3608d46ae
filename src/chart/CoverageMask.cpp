/*
 * Stores the mask row by row, with words_ 64-bit words a row and one bit a column, counted from
 * the area's top-left. Covers and Add both clip the rectangle to the area and walk the same words:
 * Covers checks that each word holds all of its span's bits, and Add ORs the span in.
 */
#include "CoverageMask.h"

#include <algorithm>

namespace chart {

namespace {

// The bits of one word that columns from..to (inclusive, in the word's own
// 0 to 63 range) take.
std::uint64_t Span(int from, int to)
{
    // A shift by 64 is undefined for a 64-bit word, so a span reaching column 63 takes all ones;
    // e.g. Span(2,4) = 0b11111 & ~0b11 = 0b11100.
    const std::uint64_t upTo = to == 63 ? ~std::uint64_t(0) : (std::uint64_t(1) << (to + 1)) - 1;
    return upTo & ~((std::uint64_t(1) << from) - 1);
}

}  // namespace

CoverageMask::CoverageMask(const QRect& area)
    : area_(area.normalized()),
      words_((area_.width() + 63) / 64),
      bits_(static_cast<size_t>(words_) * static_cast<size_t>(std::max(0, area_.height())))
{
}

bool CoverageMask::Covers(const QRect& r) const
{
    // A rectangle wholly outside the area clips to an empty one, whose rows never run, so Covers
    // returns true.
    const QRect in = (r & area_).translated(-area_.topLeft());
    for (int y = in.top(); y <= in.bottom(); ++y) {
        const std::uint64_t* row = &bits_[static_cast<size_t>(y) * static_cast<size_t>(words_)];
        for (int w = in.left() / 64; w <= in.right() / 64; ++w) {
            const std::uint64_t want = Span(std::max(in.left(), w * 64) - w * 64, std::min(in.right(), w * 64 + 63) - w * 64);
            if ((row[w] & want) != want)
                return false;
        }
    }
    return true;
}

void CoverageMask::Add(const QRect& r)
{
    const QRect in = (r & area_).translated(-area_.topLeft());
    for (int y = in.top(); y <= in.bottom(); ++y) {
        std::uint64_t* row = &bits_[static_cast<size_t>(y) * static_cast<size_t>(words_)];
        for (int w = in.left() / 64; w <= in.right() / 64; ++w)
            row[w] |= Span(std::max(in.left(), w * 64) - w * 64, std::min(in.right(), w * 64 + 63) - w * 64);
    }
}

}  // namespace chart
