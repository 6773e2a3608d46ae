#pragma once
// The desktop moving the keyboard focus, told to Qt the way a windowing
// system tells it: the program's windows lose the focus to a window of
// another application (no window of the program has it any more), or one of
// them gets it back.
class QWidget;

namespace testdesktop {

// Another application's window takes the focus.
void FocusGoesToAnotherApplication();
// The user clicks window, which takes the focus back.
void FocusComesBackTo(QWidget& window);

}  // namespace testdesktop
