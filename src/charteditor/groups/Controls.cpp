/*
 * Builds the editor's small controls and form rows on Qt widgets, each factory giving its widget
 * the objectName that pages and tests look it up by. The form helpers keep one grid per host,
 * caption in column 0 and control in column 1, and always append after the last used row, so
 * several groups can share a host. Option lists are OptionListBox combo boxes whose rows take the
 * style's menu-item height. Their handlers go through gui::Guarded, and ShowOptionText sets text
 * inside gui::CallNested. Captions and other followers copy a control's enabled state through an
 * event filter that the follower owns.
 */
#include "charteditor/groups/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>
#include <QTabWidget>

#include <algorithm>

#include "charteditor/groups/OptionListBox.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"

namespace charteditor {

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

gui::ColorButton* MakeColorButton(QWidget* parent, const QString& name)
{
    auto* button = new gui::ColorButton(parent);
    button->setObjectName(name);
    // In a QDialog push buttons are auto-default, so without this a focused colour button would be
    // pressed by Enter typed in an edit.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

QWidget* AddTab(QTabWidget* tabs, const QString& caption)
{
    // Created without a parent; addTab reparents the page to the tab widget, which then owns it.
    auto* page = new QWidget;
    page->setObjectName(tabs->objectName() + QStringLiteral("Tab") + caption);
    tabs->addTab(page, caption);
    return page;
}

namespace {

// Rows of an open list as tall as the style makes the rows of a plain
// drop-down list (menu items): an editable list would get bare text lines.
class OptionRowDelegate : public QStyledItemDelegate {
public:
    explicit OptionRowDelegate(QComboBox* list) : QStyledItemDelegate(list), list_(list) {}

    // Keeps the delegate's own width and takes the larger of its height and the style's menu-item
    // height for this entry's text: for example, 18 px from the delegate and 22 px from the style
    // give a 22 px row.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionMenuItem item;
        item.initFrom(list_);
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.text = index.data(Qt::DisplayRole).toString();
        item.font = option.font;
        item.fontMetrics = option.fontMetrics;
        // The bare text size in the view's font; sizeFromContents adds the style's menu-item
        // padding around it.
        const QSize text(option.fontMetrics.horizontalAdvance(item.text), option.fontMetrics.height());
        const QSize row = list_->style()->sizeFromContents(QStyle::CT_MenuItem, &item, text, list_);
        size.setHeight(std::max(size.height(), row.height()));
        return size;
    }

private:
    QComboBox* list_;
};

}  // namespace

QComboBox* MakeOptionList(QWidget* parent, const QString& name)
{
    auto* list = new OptionListBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // Long entries (font names) widen the open list, not the page.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With AdjustToMinimumContentsLengthWithIcon the box's width on the page comes from these 12
    // characters, not from its entries, so a long font name cannot widen the page.
    list->setMinimumContentsLength(12);
    // Parented to the list, so the list deletes the delegate.
    list->setItemDelegate(new OptionRowDelegate(list));
    return list;
}

void ShowOptionText(QComboBox* list, const QString& text)
{
    gui::CallNested([list, &text] {
        // The order matters: on an editable list setCurrentIndex(-1) also clears the edit text, so
        // writing the text first would lose it. Clearing the index also means no entry is selected
        // even when the text equals one.
        list->setCurrentIndex(-1);
        list->setEditText(text);
    });
}

QGridLayout* FormGrid(QWidget* host)
{
    // Reuses the host's grid, so a font group and a pen group placed on one host add their rows to
    // the same form.
    if (auto* grid = qobject_cast<QGridLayout*>(host->layout()))
        return grid;
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // The empty third column takes all spare width, so columns 0 and 1 keep their natural widths
    // and the controls stay at the left.
    grid->setColumnStretch(2, 1);
    return grid;
}

// An empty QGridLayout still reports one row, hence the count check: the first row goes to 0, and
// after it rowCount is 1, so the next goes to 1.
int NextRow(const QGridLayout* grid) { return grid->count() == 0 ? 0 : grid->rowCount(); }

void AddFormRow(QGridLayout* grid, QLabel* caption, QWidget* control)
{
    const int row = NextRow(grid);
    if (caption == nullptr) {
        // A control with no caption, such as a check box, starts in column 0 and spans both
        // columns.
        grid->addWidget(control, row, 0, 1, 2, Qt::AlignLeft);
        return;
    }
    grid->addWidget(caption, row, 0);
    grid->addWidget(control, row, 1, Qt::AlignLeft);
}

void AddFormRow(QGridLayout* grid, QWidget* control) { AddFormRow(grid, nullptr, control); }

void AddFormRow(QGridLayout* grid, QLabel* caption, QLayout* controls)
{
    const int row = NextRow(grid);
    grid->addWidget(caption, row, 0);
    // For a row whose control part is a layout, such as an integer field's edit with its up-down.
    grid->addLayout(controls, row, 1, Qt::AlignLeft);
}

// The stretch goes on the row after the last one; for five rows (0 to 4), row 5 takes all the
// extra height.
void EndForm(QGridLayout* grid) { grid->setRowStretch(NextRow(grid), 1); }

QLabel* MakeCaption(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    // The buddy may be null; the caption then follows no control's enabling.
    label->setBuddy(buddy);
    if (buddy != nullptr)
        EnableWith(label, buddy);
    return label;
}

namespace {

// Passes a control's enabling on to the widgets that belong with it.
class EnabledFollower : public QObject {
public:
    // The follower is the QObject parent, so the filter is deleted with it; the initial copy syncs
    // the follower before any change arrives.
    EnabledFollower(QWidget* follower, QWidget* control) : QObject(follower), follower_(follower)
    {
        control->installEventFilter(this);
        follower->setEnabled(control->isEnabled());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // EnabledChange also arrives when a parent's enabling changes the control's effective
        // state, and isEnabled reports that effective state.
        if (event->type() == QEvent::EnabledChange)
            follower_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        // Returning false lets the control handle the event as usual.
        return false;
    }

private:
    QWidget* follower_;
};

}  // namespace

void EnableWith(QWidget* follower, QWidget* control)
{
    // Not leaked: the follower owns the new object.
    new EnabledFollower(follower, control);
}

void OnSelect(QComboBox* list, std::function<void()> handler)
{
    // activated is emitted only for a choice the user makes, never for setCurrentIndex in code.
    QObject::connect(list, &QComboBox::activated, list, gui::Guarded(std::move(handler)));
}

void OnSelectionChange(QComboBox* list, std::function<void()> handler)
{
    // Unlike activated, currentIndexChanged is also emitted when code changes the index, so this
    // handler depends on the Guarded wrapper to keep changes made inside CallNested out.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, gui::Guarded(std::move(handler)));
}

}  // namespace charteditor
