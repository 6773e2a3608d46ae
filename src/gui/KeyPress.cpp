/*
 * Turns key presses into the characters an edit would type and lets a bound handler rewrite or
 * swallow them. An event filter owned by the edit catches its KeyPress events, and TypedCharacter
 * maps each one to a character. Swallowed then runs the handler inside the guard and decides
 * whether the edit still sees the key.
 */
#include "gui/KeyPress.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include "gui/HandlerGuard.h"

namespace gui {
namespace {

// Control+letter codes: Ctrl+C is 3, Ctrl+V is 22, Ctrl+X is 24.
constexpr char16_t kCopy = 3;
constexpr char16_t kPaste = 22;
constexpr char16_t kCut = 24;

// Matching the standard key sequences also maps platform shortcuts such as Shift+Insert to the
// Control+letter code.
std::optional<QChar> ClipboardCharacter(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Paste))
        return QChar(kPaste);
    if (event.matches(QKeySequence::Copy))
        return QChar(kCopy);
    if (event.matches(QKeySequence::Cut))
        return QChar(kCut);
    return std::nullopt;
}

bool Swallowed(QLineEdit* edit, const QKeyEvent& event, const KeyPressHandler& handler)
{
    const std::optional<QChar> typed = TypedCharacter(event);
    // Keys that type nothing reach the edit untouched, and the handler does not run.
    if (!typed)
        return false;
    QChar key = *typed;
    bool ran = false;
    RunGuarded([&] {
        handler(edit, key);
        ran = true;
    });
    // The edit inserts the key as typed; a changed character is typed in
    // its place.
    if (!ran || key.isNull())
        return true;
    if (key == *typed)
        return false;
    // A changed character that is not printable, such as a control code, is swallowed without
    // inserting anything.
    if (key.isPrint())
        edit->insert(QString(key));
    return true;
}

class KeyPressFilter : public QObject {
public:
    // The filter is a child of the edit, so it is deleted with it.
    KeyPressFilter(QLineEdit* edit, KeyPressHandler handler)
        : QObject(edit), edit_(edit), editObject_(edit), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The kind first: the edit sends events while it is being destroyed.
        if (event->type() == QEvent::KeyPress && watched == editObject_ &&
            Swallowed(edit_, *static_cast<QKeyEvent*>(event), handler_))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* edit_;
    QObject* editObject_;
    KeyPressHandler handler_;
};

}  // namespace

std::optional<QChar> TypedCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QChar(u'\b');
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(u'\r');
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return std::nullopt;
    default:
        break;
    }
    // Clipboard shortcuts are checked before the Control+letter rule, so Shift+Insert yields 22.
    if (const std::optional<QChar> clipboard = ClipboardCharacter(event))
        return clipboard;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Control together with Alt is not a Control+letter; it falls through to the event's text.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return QChar(static_cast<char16_t>(event.key() - Qt::Key_A + 1));
        return std::nullopt;
    }
    const QString text = event.text();
    // Only the first character of the event's text counts.
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::nullopt;
    return text.at(0);
}

void OnKeyPress(QLineEdit* edit, KeyPressHandler handler)
{
    edit->installEventFilter(new KeyPressFilter(edit, std::move(handler)));
}

}  // namespace gui
