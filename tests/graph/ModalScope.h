#pragma once
// Replaces the graph windows' modal display for a test's lifetime: each
// window is handed to the test's function instead of running its event loop.
#include <functional>
#include <utility>

#include <QDialog>

#include "gui/ModalRunner.h"

class ModalScope {
public:
    explicit ModalScope(std::function<void(QDialog&)> inspect)
        : previous_(gui::SetModalRunner([this, inspect = std::move(inspect)](QDialog& dialog) {
              ++shown_;
              inspect(dialog);
              return static_cast<int>(QDialog::Rejected);
          }))
    {
    }
    ~ModalScope() { gui::SetModalRunner(previous_); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    int Shown() const { return shown_; }

private:
    gui::ModalRunner previous_;
    int shown_ = 0;
};
