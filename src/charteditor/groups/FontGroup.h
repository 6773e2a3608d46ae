#pragma once
// A font's controls, all named prefix + ending: the font list "Name", the
// integer "Size" (0 to 100), "Color..." and the style boxes "Bold",
// "Italic", "Underline", "Strikeout" (in a group "Style" when the setup
// names one). The font list is filled with the screen's fonts when the
// editor is shown.
#include <utility>

#include <QString>

#include "chart/ChartFont.h"
#include "charteditor/groups/IntegerField.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QObject;
class QWidget;

namespace gui {
class ColorButton;
}

namespace charteditor {

struct FontGroupSetup {
    FontGroupSetup(QString prefix_, QString nameCaption_ = QStringLiteral("Font:"), QString styleGroupName_ = QString())
        : prefix(std::move(prefix_)), nameCaption(std::move(nameCaption_)), styleGroupName(std::move(styleGroupName_))
    {
    }
    QString prefix;
    QString nameCaption;
    QString styleGroupName;  // empty: the style boxes sit in host itself
};

class FontGroup {
public:
    FontGroup(QWidget* host, const FontGroupSetup& setup, const gui::KeyPressHandler& keys);

    // Shows the font; each style box shows whether the font has its style.
    void Load(const chart::TChartFont& font);
    QCheckBox* StyleBox(chart::TFontStyle style) const;
    // Whether sender is one of the four style boxes, and whose style it is.
    bool IsStyleBox(const QObject* sender, chart::TFontStyle& style) const;

    QComboBox* Name;
    IntegerField Size;
    gui::ColorButton* Color;
    QCheckBox* Bold;
    QCheckBox* Italic;
    QCheckBox* Underline;
    QCheckBox* Strikeout;
    QGroupBox* StyleGroup = nullptr;
};

// The font's styles with style added when box is checked, removed when not;
// the other styles stay.
chart::TFontStyles StylesFromCheckBox(chart::TFontStyles styles, const QCheckBox* box, chart::TFontStyle style);

// Includes style in the font's styles when box is checked, excludes it when
// not; the other styles stay. The axis, titles and legend pages change a
// font's styles only through it, one style per click.
void SetFontStyleFromCheckBox(const QCheckBox* box, chart::TChartFont& font, chart::TFontStyle style);

}  // namespace charteditor
