#pragma once
// The windows' font: Tahoma 8 pt where a Tahoma is available (the system's
// own, or the free look-alike that Wine's font package ships, registered
// here on first use), else the desktop's sans font at 8 pt.
#include <QFont>

class QWidget;

namespace gui {

QFont WindowFont();
// Gives window (and so its children) the windows' font.
void UseWindowFont(QWidget* window);

}  // namespace gui
