/*
 * Gives a dialog the information windows' shared look. It sets the title, the flags, the program
 * icon and the window font, then a fixed size and a white background, and places it centred on the
 * primary screen.
 */
#include "calculator/InfoWindowStyle.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include "calculator/Artwork.h"
#include "gui/WindowFont.h"

namespace calculator {

void SetUpInfoWindow(QDialog& window, const QString& caption, QSize clientSize)
{
    window.setWindowTitle(caption);
    // CustomizeWindowHint with only these hints leaves the minimize and maximize buttons out.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowIcon(ProgramIcon());
    gui::UseWindowFont(&window);
    window.setFixedSize(clientSize);
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    // Without this the white Window role would not be painted behind the children.
    window.setAutoFillBackground(true);
    // With no primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect bounds(QPoint(0, 0), clientSize);
        // Centres on the available geometry, which excludes areas such as taskbars.
        bounds.moveCenter(screen->availableGeometry().center());
        window.move(bounds.topLeft());
    }
}

}  // namespace calculator
