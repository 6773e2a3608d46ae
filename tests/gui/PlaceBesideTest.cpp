// Placing a window beside another one.
#include "gui/PlaceBeside.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Places a 660×440 window beside `other` on a 1280×1024 screen, covering the right, left, below
// and above sides and the case where none has room.
TEST(PlaceBeside, TakesTheFirstSideWithRoomElseNone)
{
    const QRect screen(0, 0, 1280, 1024);
    const QSize editor(660, 440);
    struct Case {
        const char* what;
        QRect other;
        std::optional<QPoint> at;
    };
    // For "top kept on screen", x is 700 − 660 = 40 and y is pulled up from 800 to 1024 − 440 =
    // 584. For "above it", y is 500 − 440 = 60.
    const std::vector<Case> cases{
        {"right of it, top edges level", QRect(100, 200, 440, 370), QPoint(540, 200)},
        {"left of it", QRect(700, 200, 440, 370), QPoint(40, 200)},
        {"top kept on screen", QRect(700, 800, 440, 200), QPoint(40, 584)},
        {"below it", QRect(400, 0, 800, 500), QPoint(400, 500)},
        {"above it", QRect(0, 500, 1280, 500), QPoint(0, 60)},
        {"no room", QRect(300, 300, 700, 600), std::nullopt},
    };
    // The streamed case name labels any failure.
    for (const Case& c : cases)
        EXPECT_EQ(gui::PlaceBeside(c.other, editor, screen), c.at) << c.what;
    // On a second screen's coordinates.
    EXPECT_EQ(gui::PlaceBeside(QRect(1300, 10, 400, 300), editor, QRect(1280, 0, 1920, 1080)), QPoint(1700, 10));
}

}  // namespace
