// Marks kept apart: the most wanted stand first; a later one that would
// cover one of them moves out along its arrow, or back along it when that
// is the shorter way, or is left out when neither way is free.
#include "chart/MarksApart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace chart;

namespace {

// A mark 20 x 10 whose top-left corner is at (x, y), its arrow pointing up
// (the mark above its point) and 8 pixels long.
MarkToPlace Up(double x, double y)
{
    return {QRectF(x, y, 20, 10), -1, 8};
}

}  // namespace

TEST(MarksApart, EachMarkMovesTheShorterFreeWayOrIsLeftOut)
{
    const double none = std::nan("");
    struct Case {
        const char* name;
        MarkToPlace second;
        QRectF area;
        double moved;  // the second mark's move down the screen; NaN: left out
    } cases[] = {
        {"apart, stays", Up(40, 100), QRectF(), 0},
        {"touching edges, stays", Up(20, 100), QRectF(), 0},
        {"a little below, moves back to its point", Up(10, 104), QRectF(), 6},
        {"a little above, moves out", Up(10, 96), QRectF(), -6},
        {"back along its whole arrow", Up(5, 102), QRectF(), 8},
        {"its arrow too short, out by less than the farthest", Up(5, 99), QRectF(), -9},
        {"neither way free within the limits", Up(5, 101), QRectF(), none},
        {"the move out would leave the area", Up(5, 99), QRectF(0, 95, 200, 200), none},
        {"without an arrow, left out", {QRectF(5, 101, 20, 10), 0, 0}, QRectF(), none},
        {"not finite, left out", Up(std::nan(""), 0), QRectF(), none},
    };
    for (const Case& k : cases) {
        const std::vector<MarkToPlace> marks{Up(0, 100), k.second};
        const std::vector<double> moved = MarksKeptApart(marks, {0, 1}, k.area, 10);
        EXPECT_EQ(moved[0], 0) << k.name;
        if (std::isnan(k.moved))
            EXPECT_TRUE(std::isnan(moved[1])) << k.name << ": moved by " << moved[1];
        else
            EXPECT_DOUBLE_EQ(moved[1], k.moved) << k.name;
    }
}

TEST(MarksApart, TheOrderSaysWhichStaysAndMovedMarksAreClearedInTurn)
{
    // Three marks on one spot: the first in the order stays, the next moves
    // out above it, the third would have to pass both and is left out.
    const std::vector<MarkToPlace> marks{Up(0, 100), Up(0, 100), Up(0, 100)};
    const std::vector<double> moved = MarksKeptApart(marks, {2, 0, 1}, QRectF(), 10);
    EXPECT_EQ(moved[2], 0);
    EXPECT_DOUBLE_EQ(moved[0], -10);
    EXPECT_TRUE(std::isnan(moved[1]));
    // Left out of the order, left out of the drawing.
    EXPECT_TRUE(std::isnan(MarksKeptApart(marks, {0}, QRectF(), 10)[1]));
}
