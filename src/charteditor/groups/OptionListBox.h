#pragma once
// The editor's option list: an editable drop-down list whose open list is
// as wide as its longest entry (font names are long), though never wider
// than the screen, while the box itself keeps its width on the page.
#include <QComboBox>

namespace charteditor {

class OptionListBox : public QComboBox {
public:
    explicit OptionListBox(QWidget* parent) : QComboBox(parent) {}

    void showPopup() override;
};

// Widens list's open list to show its entries whole, capped to the
// available area of its screen and moved back inside it. The styles widen
// only the open list of a list that cannot be typed into.
void WidenOpenList(QComboBox* list);

}  // namespace charteditor
