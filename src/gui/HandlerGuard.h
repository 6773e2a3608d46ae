#pragma once
// Every event handler of the program runs inside one guard.
//
// A handler can run nested inside another: writing a text into an edit runs
// that edit's change handler at once, inside the write. A runtime error
// (rt::Error or any std::exception) raised anywhere ends the handler it was
// raised in and every handler that it ran inside, the outermost included;
// then the outermost guard shows one standard error box with the error's
// text. Texts written before the error keep their new values.
//
// Exceptions never unwind through Qt's frames: a nested guard catches the
// error and parks it; the helper that made the Qt call (SetText, SetChecked,
// CallNested) rethrows it in our own frames once the Qt call has returned.
// A handler counts as nested when it runs inside such a helper; any other
// handler (the first of an event, or one that a modal window opened by a
// handler runs) is outermost and shows its own box. So every Qt call made
// inside a handler that may fire another handler goes through SetText,
// SetChecked or CallNested; never wrap a modal exec() in CallNested.
//
// Handlers read the controls' current state (edit->text()), never the
// signal's arguments: when a nested handler rewrites a text, a slot
// connected later to the same outer emission still receives the old value.
#include <functional>
#include <utility>

#include <QString>

class QAbstractButton;
class QCheckBox;
class QLineEdit;

namespace gui {

// Runs handler inside the guard (see above).
void RunGuarded(const std::function<void()>& handler);

// Wraps a handler for QObject::connect: the slot runs it inside the guard,
// ignoring the signal's arguments.
template <typename F>
auto Guarded(F handler)
{
    return [handler](auto&&...) { RunGuarded(handler); };
}

// Makes a Qt call that may run nested handlers, then rethrows here an error
// that one of them parked.
void CallNested(const std::function<void()>& qtCall);

// Writes a text into an edit. Its change handler runs nested, only when the
// text differs from the current one.
void SetText(QLineEdit* edit, const QString& text);

// Sets a check box by code; its click handler runs as a user's click would,
// only when the state changes.
void SetChecked(QCheckBox* box, bool checked);

// Binds an edit's change handler: runs on every change of the text, typed or
// written by code.
void OnChange(QLineEdit* edit, std::function<void()> handler);

// Binds a button's or check box's click handler (user clicks and SetChecked).
// A ColorButton's click is the user's confirmed choice of a colour.
void OnClick(QAbstractButton* button, std::function<void()> handler);

// True while some guarded handler is running.
bool InsideHandler();

}  // namespace gui
