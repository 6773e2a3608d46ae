#pragma once
// The numbers-only style of an edit: typed characters other than the digits
// 0 to 9 are refused. Editing and navigation keys and the clipboard
// shortcuts work as usual; pasted text is not checked, so a handler that
// reads the field still meets text that is not a number.
class QLineEdit;

namespace gui {

void SetNumbersOnly(QLineEdit* edit, bool numbersOnly = true);
bool IsNumbersOnly(const QLineEdit* edit);

}  // namespace gui
