#pragma once
// The numeric key filter of the program's number fields. A typed character
// passes when it is a digit, the minus sign (anywhere, any number of
// times), Backspace, or the decimal separator (rt::DecimalSeparator(), read
// at each key) while the field's text holds none yet, wherever the caret
// and whatever is selected. Every other character is swallowed (set to the
// null character): letters, blanks, "+", the exponent letter, the other
// locales' separator, Enter and the Control characters such as Ctrl+C,
// Ctrl+V and Ctrl+X. Keys that type nothing (arrows, Home, End, Delete) and
// the context menu's Paste are not filtered.
//
// A window binds its fields to its own forwarder:
//     void TfrmX::txtKeyPress(QObject* sender, QChar& key) { gui::NumericKeyPress(sender, key); }
//     gui::OnKeyPress(txtTemp, [this](QObject* s, QChar& k) { txtKeyPress(s, k); });
#include <QChar>

class QLineEdit;
class QObject;

namespace gui {

// Decides one typed character for sender; a sender that is not an edit is
// left alone.
void NumericKeyPress(QObject* sender, QChar& key);

// Routes the edit's key presses through NumericKeyPress (for fields whose
// window has no txtKeyPress of its own to bind).
void InstallNumericKeyFilter(QLineEdit* edit);

}  // namespace gui
