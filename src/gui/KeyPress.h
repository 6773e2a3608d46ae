#pragma once
// Key-press handlers of edits: the handler sees each character that a key
// press types, before the edit does, and may change it; setting it to the
// null character swallows the key press.
//
// Typed characters are the printable ones, Backspace (8), Enter (13) and
// the Control+letter characters 1 to 26 (Ctrl+C 3, Ctrl+V 22, Ctrl+X 24);
// the other clipboard shortcuts (Shift+Insert, ...) count as the
// Control+letter they stand for. Navigation and editing keys (arrows, Home,
// End, Delete), Tab and Escape type nothing and reach the edit or window
// untouched.
#include <functional>
#include <optional>

#include <QChar>

class QKeyEvent;
class QLineEdit;
class QObject;

namespace gui {

using KeyPressHandler = std::function<void(QObject* sender, QChar& key)>;

// The character a key press types, if any.
std::optional<QChar> TypedCharacter(const QKeyEvent& event);

// Binds an edit's key-press handler; it runs inside the handler guard, and
// a key whose handler ends on an error is swallowed.
void OnKeyPress(QLineEdit* edit, KeyPressHandler handler);

}  // namespace gui
