#pragma once
// Places a window, as it is being shown, in the middle of the screen, not
// over the window that opened it.
class QWidget;

namespace gui {

// Moves window so that it and its frame stand centred on the screen of the
// window it belongs to (its parent's, else the active window's), keeping
// its title bar on the screen. Call it from the window's showEvent.
void CentreOnScreen(QWidget* window);

}  // namespace gui
