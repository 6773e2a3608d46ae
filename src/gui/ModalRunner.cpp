/*
 * Keeps one process-wide, replaceable runner for modal dialogs. RunModal uses it when it is set
 * and QDialog::exec otherwise, and SetModalRunner swaps it.
 */
#include "gui/ModalRunner.h"

#include <utility>

#include <QDialog>

namespace gui {

namespace {

ModalRunner& Runner()
{
    static ModalRunner runner;
    return runner;
}

}  // namespace

int RunModal(QDialog& dialog)
{
    if (Runner())
        return Runner()(dialog);
    return dialog.exec();
}

ModalRunner SetModalRunner(ModalRunner runner)
{
    return std::exchange(Runner(), std::move(runner));
}

}  // namespace gui
