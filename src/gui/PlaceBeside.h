#pragma once
// Places a window beside another one, so that neither covers the other,
// where the screen has room for that.
#include <optional>

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace gui {

// Where a frame of size frame stands on screen without overlapping other:
// right of it, else left of it, else below, else above, aligned with its
// top (left) edge as far as the screen allows. None when no side has room.
std::optional<QPoint> PlaceBeside(const QRect& other, const QSize& frame, const QRect& screen);

// Moves window, as it is being shown, beside other on other's screen; leaves
// it where it is when the screen has no room beside other.
void PlaceBeside(QWidget* window, const QWidget* other);

}  // namespace gui
