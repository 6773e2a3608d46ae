#pragma once
// Every window of this folder that is shown modally (the graph window and
// the windows it opens) goes through RunModal, so tests can look at the
// window and close it instead of waiting in its event loop.
#include <functional>

class QDialog;

namespace graph {

using ModalRunner = std::function<int(QDialog&)>;

// Shows dialog modally and returns its result.
int RunModal(QDialog& dialog);

// Replaces the runner (an empty one restores QDialog::exec); returns the
// previous one.
ModalRunner SetModalRunner(ModalRunner runner);

}  // namespace graph
