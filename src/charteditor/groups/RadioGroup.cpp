/*
 * Builds a captioned group box of stacked radio buttons and keeps them in a QButtonGroup parented
 * to that box. Each button's id is its item position, so the group's checked id serves directly as
 * the item index. Clicks reach the bound handler through the group's idClicked signal, while
 * SetItemIndex only changes check states.
 */
#include "charteditor/groups/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/HandlerGuard.h"

namespace charteditor {

RadioGroup::RadioGroup(QWidget* parent, const QString& name, const QString& caption, const QStringList& items)
    : Box(new QGroupBox(caption, parent)), buttons_(new QButtonGroup(Box))
{
    Box->setObjectName(name);
    auto* layout = new QVBoxLayout(Box);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], Box);
        // Each id is the item's position. With items {"A","B","C"}, checking "C" makes checkedId
        // return 2.
        buttons_->addButton(button, i);
        layout->addWidget(button);
    }
    layout->addStretch(1);
}

// checkedId gives -1 when no button is checked, as right after construction or after SetItemIndex
// with an unknown index.
int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int index)
{
    // button() gives null for an id that was never added, so -1 or items.size() fall through to
    // the unchecking branch.
    QAbstractButton* button = buttons_->button(index);
    if (button != nullptr) {
        button->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    buttons_->setExclusive(false);
    for (QAbstractButton* b : buttons_->buttons())
        b->setChecked(false);
    // Exclusivity is switched back on so that later user clicks again leave at most one button
    // checked.
    buttons_->setExclusive(true);
}

void RadioGroup::OnClick(std::function<void()> handler)
{
    // Box is the connection's context object, so the connection ends when the box is destroyed.
    // The handler is wrapped by gui::Guarded before it is connected.
    QObject::connect(buttons_, &QButtonGroup::idClicked, Box, gui::Guarded(std::move(handler)));
}

}  // namespace charteditor
