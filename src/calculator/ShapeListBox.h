#pragma once
// A single-selection list that always keeps one item selected: a click on
// the selected item or on the empty area below the items leaves the
// selection as it is.
#include <QListWidget>

namespace calculator {

class ShapeListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ShapeListBox(QWidget* parent = nullptr);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

}  // namespace calculator
