#pragma once
// Binds a handler to the focus entering a control (by the keyboard, a click
// or code). The handler runs inside the handler guard.
#include <functional>

class QWidget;

namespace calculator {

void OnEnter(QWidget* control, std::function<void()> handler);

}  // namespace calculator
