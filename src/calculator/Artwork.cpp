#include "calculator/Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: register them before first use.
// Q_INIT_RESOURCE must be used outside any namespace.
static void EnsureResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(calculator);
        return true;
    }();
    (void)registered;
}

namespace {

QPixmap Render(const QString& name, QSize size)
{
    EnsureResources();
    QSvgRenderer renderer(QStringLiteral(":/calculator/") + name);
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

}  // namespace

namespace calculator {

QPixmap LogoPicture() { return Render(QStringLiteral("logo.svg"), QSize(109, 73)); }

QPixmap BannerPicture() { return Render(QStringLiteral("banner.svg"), QSize(305, 121)); }

QIcon ProgramIcon()
{
    QIcon icon;
    for (int side : {16, 32, 48, 64})
        icon.addPixmap(Render(QStringLiteral("icon.svg"), QSize(side, side)));
    return icon;
}

}  // namespace calculator
