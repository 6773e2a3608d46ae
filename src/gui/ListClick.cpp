#include "gui/ListClick.h"

#include <QApplication>
#include <QListWidget>

#include "gui/HandlerGuard.h"

namespace gui {

void OnListClick(QListWidget* list, std::function<void()> handler)
{
    // A mouse press changes the current entry while its button is down and
    // then reports the press: the press alone runs the handler, once, also
    // when the entry pressed was already current.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [handler](int) {
        if (QApplication::mouseButtons() == Qt::NoButton)
            RunGuarded(handler);
    });
    QObject::connect(list, &QListWidget::pressed, list, [handler](const QModelIndex&) { RunGuarded(handler); });
}

}  // namespace gui
