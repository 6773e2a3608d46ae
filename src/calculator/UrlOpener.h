#pragma once
// Opens web addresses through the desktop (the user's default browser).
// Tests replace the opener so that nothing is really opened.
#include <functional>

#include <QUrl>

namespace calculator {

using UrlOpener = std::function<void(const QUrl&)>;

// Hands url to the current opener; the result is not examined.
void OpenUrl(const QUrl& url);

// Installs another opener (an empty one restores the desktop's); returns
// the previous one.
UrlOpener SetUrlOpener(UrlOpener opener);

}  // namespace calculator
