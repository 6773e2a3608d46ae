/*
 * Keeps one shape class selected: a click may replace the selection but never clear it.
 */
#include "calculator/ShapeListBox.h"

namespace calculator {

ShapeListBox::ShapeListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QItemSelectionModel::SelectionFlags ShapeListBox::selectionCommand(const QModelIndex& index,
                                                                   const QEvent*) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    // Every valid index gives ClearAndSelect, whatever the modifier keys, so a control-click on
    // the selected row cannot deselect it.
    return QItemSelectionModel::ClearAndSelect;
}

}  // namespace calculator
