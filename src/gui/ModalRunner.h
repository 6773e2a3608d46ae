#pragma once
// Every window of the program that is shown modally (the graph window, the
// windows it opens, the population windows and their pickers) goes through
// RunModal, so tests can look at the window and answer or close it instead
// of waiting in its event loop.
#include <functional>

class QDialog;

namespace gui {

using ModalRunner = std::function<int(QDialog&)>;

// Shows dialog modally and returns its result (QDialog::Accepted or Rejected).
int RunModal(QDialog& dialog);

// Replaces the runner (an empty one restores QDialog::exec); returns the
// previous one.
ModalRunner SetModalRunner(ModalRunner runner);

}  // namespace gui
