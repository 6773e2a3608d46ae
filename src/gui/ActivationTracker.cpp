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

// The program turns inactive when the focus goes to another application,
// before its window hears of the loss; focus moving between the program's
// own windows keeps it active.
bool ProgramIsInactive()
{
    return QGuiApplication::applicationState() != Qt::ApplicationActive;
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
    case QEvent::WindowDeactivate:
        leftProgram_ = !blocked_ && ProgramIsInactive();
        return false;
    case QEvent::WindowActivate: {
        const bool cameBack = std::exchange(leftProgram_, false);
        return !blocked_ && !std::exchange(returning_, false) && !cameBack;
    }
    default:
        return false;
    }
}

}  // namespace gui
