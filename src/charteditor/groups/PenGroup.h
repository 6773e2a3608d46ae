#pragma once
// A pen's controls: "Visible", "Color...", an integer width and a style
// list of the nine pen styles. Each member is named as its setup says; a member
// whose name is empty is not built (some pages edit only part of a pen).
#include <memory>

#include <QString>

#include "charteditor/groups/IntegerField.h"

class QCheckBox;
class QComboBox;
class QWidget;

namespace chart {
class TChartPen;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

struct PenGroupSetup {
    QString visibleName;
    QString colorName;
    IntegerFieldSetup width;  // name empty: no width field
    QString styleName;
    QString styleCaption = QStringLiteral("Style:");

    // The usual names: prefix + "Visible", "Color", "Width", "Style".
    static PenGroupSetup WithPrefix(const QString& prefix, int widthMin, int widthMax);
};

class PenGroup {
public:
    // Lays the controls out in host's form grid.
    PenGroup(QWidget* host, const PenGroupSetup& setup, const gui::KeyPressHandler& keys);
    ~PenGroup();

    // Shows the pen: box, colour, width, the style's name as the list's text.
    void Load(const chart::TChartPen& pen);

    QCheckBox* Visible = nullptr;
    gui::ColorButton* Color = nullptr;
    std::unique_ptr<IntegerField> Width;
    QComboBox* Style = nullptr;
};

}  // namespace charteditor
