// The grid that finds quickly whether a rectangle meets any of many gives
// the answer a look at every one of them gives.
#include "chart/RectGrid.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace chart;

namespace {

bool MeetsAny(const std::vector<QRectF>& rects, const QRectF& r)
{
    for (const QRectF& o : rects)
        if (o.intersects(r))
            return true;
    return false;
}

}  // namespace

TEST(RectGrid, AnswersAsALookAtEveryRectangle)
{
    // Marks of many sizes, some far from the crowd, and queries inside,
    // across, on the edges of and outside the rectangles' bounds.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-50, 450), size(0, 40);
    for (const int count : {0, 1, 3, 500, 5000}) {
        std::vector<QRectF> rects;
        for (int k = 0; k < count; ++k)
            rects.emplace_back(at(random), at(random) / 4, size(random), size(random) / 2);
        const RectGrid grid(rects);
        for (int q = 0; q < 2000; ++q) {
            const QRectF query(at(random) * 1.2, at(random) / 3, size(random) * 2, size(random));
            ASSERT_EQ(grid.Intersects(query), MeetsAny(rects, query)) << count << " rectangles, query " << q;
        }
        for (const QRectF& r : rects)
            ASSERT_EQ(grid.Intersects(r), !r.isEmpty()) << count << " rectangles";
    }
}

// A mark or a text far out (a bubble at 5e70 in 3D) gives cell numbers
// beyond any int; the grid still answers.
TEST(RectGrid, AnswersForRectanglesFarOut)
{
    const std::vector<QRectF> rects = {QRectF(0, 0, 1, 1), QRectF(2, 2, 1, 1), QRectF(4, 4, 1, 1), QRectF(6, 6, 1, 1)};
    const RectGrid grid(rects);
    EXPECT_TRUE(grid.Intersects(QRectF(0, 0, 5e70, 1)));
    EXPECT_TRUE(grid.Intersects(QRectF(-5e70, 6.5, 1e71, 1e71)));
    const std::vector<QRectF> farOut = {QRectF(0, 0, 1, 1), QRectF(5e70, 0, 1e60, 1), QRectF(2, 2, 1, 1),
                                        QRectF(3, 3, 1, 1)};
    const RectGrid wide(farOut);
    EXPECT_TRUE(wide.Intersects(QRectF(2.5, 2.5, 0.1, 0.1)));
    EXPECT_FALSE(wide.Intersects(QRectF(1e69, 0, 1, 1)));
}
