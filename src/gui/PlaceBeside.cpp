#include "gui/PlaceBeside.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace gui {
namespace {

// start, moved back as far as needed to keep length inside [low, high].
int Clamped(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
}

}  // namespace

std::optional<QPoint> PlaceBeside(const QRect& other, const QSize& frame, const QRect& screen)
{
    const int y = Clamped(other.top(), frame.height(), screen.top(), screen.bottom());
    const int x = Clamped(other.left(), frame.width(), screen.left(), screen.right());
    const QPoint candidates[] = {
        {other.right() + 1, y},
        {other.left() - frame.width(), y},
        {x, other.bottom() + 1},
        {x, other.top() - frame.height()},
    };
    for (const QPoint& at : candidates)
        if (screen.contains(QRect(at, frame)))
            return at;
    return std::nullopt;
}

void PlaceBeside(QWidget* window, const QWidget* other)
{
    const QScreen* screen = other->screen();
    if (screen == nullptr)
        return;
    // A window about to be shown has no frame yet: take other's frame as a
    // measure of the frame the desktop will give it, and place the window's
    // inside, which is what every platform takes a geometry for.
    const QRect outside = other->frameGeometry();
    const QRect inside = other->geometry();
    const QSize frameExtra = outside.size() - inside.size();
    const auto at = PlaceBeside(outside, window->size() + frameExtra, screen->availableGeometry());
    if (at)
        window->setGeometry(QRect(*at + (inside.topLeft() - outside.topLeft()), window->size()));
}

}  // namespace gui
