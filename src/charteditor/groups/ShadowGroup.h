#pragma once
// A shadow's controls: "Visible", "Color...", "Smooth" (when a name is
// given for it) and the two integer sizes "Horiz.:" and "Vert.:" (in a group
// "Size" when sizeGroupName is given). Each control is named as its setup
// says.
#include <QString>

#include "charteditor/groups/IntegerField.h"

class QCheckBox;
class QGroupBox;
class QWidget;

namespace chart {
class TTeeShadow;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

struct ShadowGroupSetup {
    QString visibleName;
    QString colorName;
    QString horizName;
    QString vertName;
    QString sizeGroupName;  // empty: the sizes sit in host itself
    int sizeMin = 0;
    int sizeMax = 100;
    QString sizeText = QStringLiteral("0");
};

class ShadowGroup {
public:
    // smoothName: the name of the "Smooth" box; empty for none.
    ShadowGroup(QWidget* host, const ShadowGroupSetup& setup, const gui::KeyPressHandler& keys,
                const QString& smoothName = QString());

    void Load(const chart::TTeeShadow& shadow);

    QCheckBox* Visible;
    gui::ColorButton* Color;
    QCheckBox* Smooth = nullptr;
    QGroupBox* SizeGroup = nullptr;
    IntegerField HorizSize;
    IntegerField VertSize;
};

}  // namespace charteditor
