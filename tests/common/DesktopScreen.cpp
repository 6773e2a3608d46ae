/*
 * Makes the primary screen report a new size for as long as a scope lives. The constructor first
 * saves the screen's full and available rectangles and then reports the new size. The destructor
 * reports the saved rectangles again.
 */
#include "DesktopScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

namespace testdesktop {
namespace {

void Resize(const QRect& geometry, const QRect& available)
{
    QWindowSystemInterface::handleScreenGeometryChange(QGuiApplication::primaryScreen(), geometry, available);
    // Flushing delivers the queued change before the constructor or destructor returns.
    QWindowSystemInterface::flushWindowSystemEvents();
}

}  // namespace

ScreenSizeScope::ScreenSizeScope(const QRect& geometry)
    : geometry_(QGuiApplication::primaryScreen()->geometry()),
      available_(QGuiApplication::primaryScreen()->availableGeometry())
{
    Resize(geometry, geometry);
}

ScreenSizeScope::~ScreenSizeScope() { Resize(geometry_, available_); }

}  // namespace testdesktop
