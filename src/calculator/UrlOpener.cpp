#include "calculator/UrlOpener.h"

#include <utility>

#include <QDesktopServices>

namespace calculator {
namespace {

UrlOpener& CurrentOpener()
{
    static UrlOpener opener;
    return opener;
}

}  // namespace

void OpenUrl(const QUrl& url)
{
    if (CurrentOpener())
        CurrentOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

UrlOpener SetUrlOpener(UrlOpener opener) { return std::exchange(CurrentOpener(), std::move(opener)); }

}  // namespace calculator
