#pragma once
// Opens web addresses in the user's web browser. When no browser could be
// started, a box shows the address for the user to copy. Tests replace the
// opener so that nothing is really opened.
#include <functional>

#include <QUrl>

namespace calculator {

// Starts a browser on url; calls notOpened, at once or when that turns out
// later, when none could be started.
using UrlOpener = std::function<void(const QUrl& url, const std::function<void()>& notOpened)>;

// Hands url to the current opener; says so with the address when it fails.
void OpenUrl(const QUrl& url);

// Installs another opener (an empty one restores the desktop's); returns
// the previous one.
UrlOpener SetUrlOpener(UrlOpener opener);

// The desktop's opener: xdg-open where it is installed (it fails when it
// finds no browser, after trying them), else Qt's own choice of browser.
void OpenInDesktopBrowser(const QUrl& url, const std::function<void()>& notOpened);

}  // namespace calculator
