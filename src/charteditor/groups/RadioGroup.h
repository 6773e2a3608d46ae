#pragma once
// A radio group: a group box with one radio button per item, stacked. The
// item index is the checked item's position, -1 when none is checked. The
// box carries the group's name; a click on an item runs the click handler.
#include <functional>

#include <QString>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QWidget;

namespace charteditor {

class RadioGroup {
public:
    RadioGroup(QWidget* parent, const QString& name, const QString& caption, const QStringList& items);

    int ItemIndex() const;
    // Checks the item at index (none for an index out of range); runs no
    // handler.
    void SetItemIndex(int index);
    // Binds the handler of a user's click on an item.
    void OnClick(std::function<void()> handler);

    QGroupBox* Box;

private:
    QButtonGroup* buttons_;
};

}  // namespace charteditor
