#pragma once
// What the two information windows share: a fixed client size on a white
// background, a title bar with the close button only, the program's icon,
// and a place in the middle of the screen.
#include <QSize>
#include <QString>

class QDialog;

namespace calculator {

void SetUpInfoWindow(QDialog& window, const QString& caption, QSize clientSize);

}  // namespace calculator
