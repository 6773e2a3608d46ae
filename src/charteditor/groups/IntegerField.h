#pragma once
// An integer edit: a labelled edit with its up-down, which steps the value
// within its limits (typed values are not limited). The edit is named as
// the program names it, the up-down after it with "UpDown" added.
#include <QString>

#include "gui/KeyPress.h"

class QGridLayout;
class QWidget;

namespace gui {
class LabeledEdit;
class UpDown;
}  // namespace gui

namespace charteditor {

struct IntegerFieldSetup {
    QString name;
    QString caption;
    int min = 0;
    int max = 100;
    QString initialText = QStringLiteral("0");
};

class IntegerField {
public:
    // keys: the key-press handler (the editor's numeric key filter), or an
    // empty one for a field that takes any key.
    IntegerField(QWidget* parent, const IntegerFieldSetup& setup, const gui::KeyPressHandler& keys);

    // Writes the value as decimal text (the change handler runs when the
    // text differs).
    void Load(int value);
    // Puts the up-down at the value (clamped to its range), then writes the
    // true value into the edit, so the edit shows a value the up-down cannot.
    void LoadPositionAndText(int value);
    // The text read as an integer; a text that is none raises the runtime's
    // conversion error.
    int Value() const;
    // Puts caption, edit and up-down into a row of grid.
    void AddTo(QGridLayout* grid);

    gui::LabeledEdit* Edit;
    gui::UpDown* UpDown;
};

}  // namespace charteditor
