#pragma once
// Colours and font styles of the main window's controls.
#include <QColor>

class QWidget;

namespace calculator {

inline const QColor kResultColour(255, 0, 0);      // results: bold red
inline const QColor kUnitColour(0, 0, 255);        // units: bold blue
inline const QColor kReynoldsColour(128, 0, 0);    // Reynolds labels: maroon
inline const QColor kReadOnlyFieldColour(255, 251, 240);  // cream

// Bold text in the given colour.
void SetBoldColour(QWidget* control, const QColor& colour);
// Text colour only.
void SetTextColour(QWidget* control, const QColor& colour);
// Background of an edit field.
void SetFieldColour(QWidget* control, const QColor& colour);
// Font size in points, keeping the family and style.
void SetPointSize(QWidget* control, int points);

}  // namespace calculator
