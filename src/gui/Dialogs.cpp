/*
 * Keeps the one Dialogs service in a function-local static, creating QtDialogs on first use.
 * SetDialogs swaps in another service and hands back the old one, which is null if none was made.
 */
#include "gui/Dialogs.h"

#include "gui/QtDialogs.h"
#include "picture/PictureLoader.h"

namespace gui {
namespace {

std::unique_ptr<Dialogs>& Service()
{
    static std::unique_ptr<Dialogs> service;
    return service;
}

}  // namespace

QString Dialogs::OpenPicture()
{
    return OpenPictureFileName(QStringLiteral("Open"), picture::OpenPictureFilter());
}

Dialogs& dialogs()
{
    auto& service = Service();
    if (!service)
        service = std::make_unique<QtDialogs>();
    return *service;
}

std::unique_ptr<Dialogs> SetDialogs(std::unique_ptr<Dialogs> service)
{
    std::unique_ptr<Dialogs> previous = std::move(Service());
    Service() = std::move(service);
    return previous;
}

}  // namespace gui
