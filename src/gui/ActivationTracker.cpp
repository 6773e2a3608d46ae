#include "gui/ActivationTracker.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>

#include <utility>

namespace gui {
namespace {

// The value prompt is a window of the program; message boxes and the
// system's file, colour and print dialogs are not.
bool ValuePromptIsOpen()
{
    return qobject_cast<QInputDialog*>(QApplication::activeModalWidget()) != nullptr;
}

}  // namespace

bool ActivationTracker::IsNewActivation(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::WindowBlocked:
        blocked_ = true;
        returning_ = !(prompts_ == ValuePrompts::AreProgramWindows && ValuePromptIsOpen());
        return false;
    case QEvent::WindowUnblocked:
        blocked_ = false;
        return false;
    case QEvent::WindowActivate:
        return !blocked_ && !std::exchange(returning_, false);
    default:
        return false;
    }
}

}  // namespace gui
