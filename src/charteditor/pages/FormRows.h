#pragma once
// Controls that the chart pages add as the next row of a tab's form: a
// captioned option list, an integer field, a check box, a colour button and
// a group box.
#include <memory>

#include <QString>

#include "charteditor/groups/IntegerField.h"
#include "charteditor/groups/ShadowGroup.h"
#include "gui/KeyPress.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QWidget;

namespace gui {
class ColorButton;
}

namespace charteditor {

// An option list with its caption in front.
QComboBox* AddOptionRow(QWidget* host, const QString& name, const QString& caption);
std::unique_ptr<IntegerField> AddIntegerRow(QWidget* host, const IntegerFieldSetup& setup,
                                            const gui::KeyPressHandler& keys);
QCheckBox* AddCheckRow(QWidget* host, const QString& name, const QString& caption);
// A colour button that shows caption on its face.
gui::ColorButton* AddColorRow(QWidget* host, const QString& name, const QString& caption);
QGroupBox* AddGroupRow(QWidget* host, const QString& name, const QString& title);

// A chart page's shadow group: its controls named prefix + "Visible",
// "Color", "HorizSize", "VertSize", its sizes in the box prefix + "Size",
// from 1 to 100 and starting at 1.
ShadowGroupSetup PrefixedShadow(const QString& prefix);

}  // namespace charteditor
