#include "gui/CentreOnScreen.h"

#include <algorithm>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace gui {
namespace {

// The window's own frame once the window system has framed it; before its
// first showing, the frame of the window it belongs to, framed alike.
QMargins FrameMargins(const QWidget* window, const QWidget* owner)
{
    for (const QWidget* framed : {window, owner}) {
        if (framed != nullptr && framed->windowHandle() != nullptr) {
            const QMargins margins = framed->windowHandle()->frameMargins();
            if (!margins.isNull())
                return margins;
        }
    }
    return {};
}

}  // namespace

void CentreOnScreen(QWidget* window)
{
    const QWidget* owner = window->parentWidget() != nullptr ? window->parentWidget()->window()
                                                             : QApplication::activeWindow();
    const QScreen* screen = owner != nullptr ? owner->screen() : window->screen();
    const QRect area = screen->availableGeometry();
    const QSize framed = window->size().grownBy(FrameMargins(window, owner));
    // move() places the frame's corner.
    const int x = area.x() + (area.width() - framed.width()) / 2;
    const int y = area.y() + (area.height() - framed.height()) / 2;
    window->move(std::max(x, area.x()), std::max(y, area.y()));
}

}  // namespace gui
