#include "calculator/LinkLabel.h"

#include <QMouseEvent>

#include "calculator/UrlOpener.h"
#include "gui/HandlerGuard.h"

namespace calculator {

LinkLabel::LinkLabel(const QString& caption, const QUrl& address, QWidget* parent)
    : QLabel(caption, parent), address_(address)
{
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    setPalette(linkPalette);
    connect(this, &LinkLabel::clicked, this, gui::Guarded([this] { OpenUrl(address_); }));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    window()->setCursor(Qt::PointingHandCursor);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    window()->setCursor(Qt::ArrowCursor);
}

}  // namespace calculator
