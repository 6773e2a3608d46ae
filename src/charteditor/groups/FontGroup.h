#pragma once
// A font's controls, all named prefix + ending: the font list "Name", the
// integer "Size" (0 to 100), "Color..." and the style boxes "Bold",
// "Italic", "Underline", "Strikeout". The font list is filled with the
// screen's fonts when the editor is shown.
#include <QString>

#include "chart/ChartFont.h"
#include "charteditor/groups/IntegerField.h"

class QCheckBox;
class QComboBox;
class QWidget;

namespace gui {
class ColorButton;
}

namespace charteditor {

struct FontGroupSetup {
    QString prefix;
    QString nameCaption = QStringLiteral("Font:");
};

class FontGroup {
public:
    FontGroup(QWidget* host, const FontGroupSetup& setup, const gui::KeyPressHandler& keys);

    // Shows the font; each style box shows whether the font has its style.
    void Load(const chart::TChartFont& font);
    QCheckBox* StyleBox(chart::TFontStyle style) const;

    QComboBox* Name;
    IntegerField Size;
    gui::ColorButton* Color;
    QCheckBox* Bold;
    QCheckBox* Italic;
    QCheckBox* Underline;
    QCheckBox* Strikeout;
};

// The font's styles with style added when box is checked, removed when not;
// the other styles stay.
chart::TFontStyles StylesFromCheckBox(chart::TFontStyles styles, const QCheckBox* box, chart::TFontStyle style);

}  // namespace charteditor
