/*
 * Sends window-activation events to Qt's window-system interface with synchronous delivery, so the
 * focus has already moved by the time either function returns.
 */
#include "DesktopFocus.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace testdesktop {

void FocusGoesToAnotherApplication()
{
    // A null window means no window of this program is active.
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr);
}

void FocusComesBackTo(QWidget& window)
{
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        window.windowHandle(), Qt::ActiveWindowFocusReason);
}

}  // namespace testdesktop
