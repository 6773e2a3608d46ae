#pragma once
// The desktop's screen changing size, told to Qt the way a windowing system
// tells it, for as long as the scope lives.
#include <QRect>

namespace testdesktop {

class ScreenSizeScope {
public:
    // The primary screen becomes geometry (all of it available to windows).
    explicit ScreenSizeScope(const QRect& geometry);
    ~ScreenSizeScope();
    ScreenSizeScope(const ScreenSizeScope&) = delete;
    ScreenSizeScope& operator=(const ScreenSizeScope&) = delete;

private:
    QRect geometry_;
    QRect available_;
};

}  // namespace testdesktop
