#pragma once
// Every window the population windows show modally goes through RunModal,
// so tests can look at the window and answer for the user instead of
// waiting in its event loop.
#include <functional>

class QDialog;

namespace populations {

using ModalRunner = std::function<int(QDialog&)>;

// Shows dialog modally and returns its result (QDialog::Accepted or Rejected).
int RunModal(QDialog& dialog);

// Replaces the runner (an empty one restores QDialog::exec); returns the
// previous one.
ModalRunner SetModalRunner(ModalRunner runner);

}  // namespace populations
