/*
 * Builds a font's controls on a host's form grid, loads a chart font into them and maps the four
 * style boxes to chart font styles both ways. The constructor adds rows for name, size and colour.
 * The style boxes then go two per row, either in the host grid or in a named group box that takes
 * one row of it. StyleBox and IsStyleBox let one shared click handler find which style a sender
 * stands for; the free functions then change only that style in the font.
 */
#include "charteditor/groups/FontGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

#include "charteditor/groups/Controls.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"

namespace charteditor {

FontGroup::FontGroup(QWidget* host, const FontGroupSetup& setup, const gui::KeyPressHandler& keys)
    : Name(MakeOptionList(host, setup.prefix + QStringLiteral("Name"))),
      Size(host, {setup.prefix + QStringLiteral("Size"), QStringLiteral("Size:"), 0, 100, QStringLiteral("0")}, keys),
      Color(MakeColorButton(host, setup.prefix + QStringLiteral("Color"))),
      Bold(MakeCheckBox(host, setup.prefix + QStringLiteral("Bold"), QStringLiteral("Bold"))),
      Italic(MakeCheckBox(host, setup.prefix + QStringLiteral("Italic"), QStringLiteral("Italic"))),
      Underline(MakeCheckBox(host, setup.prefix + QStringLiteral("Underline"), QStringLiteral("Underline"))),
      Strikeout(MakeCheckBox(host, setup.prefix + QStringLiteral("Strikeout"), QStringLiteral("Strikeout")))
{
    // Name already exists here, because members are built in declaration order before this body
    // runs, so its caption can take it as buddy.
    QGridLayout* grid = FormGrid(host);
    AddFormRow(grid, MakeCaption(host, setup.nameCaption, Name), Name);
    Size.AddTo(grid);
    AddFormRow(grid, Color);
    // The style boxes two by two.
    QGridLayout* styles = grid;
    if (!setup.styleGroupName.isEmpty()) {
        StyleGroup = MakeGroupBox(host, setup.styleGroupName, QStringLiteral("Style"));
        styles = FormGrid(StyleGroup);
        // The boxes were built on host; they move under the group so they sit inside its frame and
        // grid.
        for (QCheckBox* box : {Bold, Italic, Underline, Strikeout})
            box->setParent(StyleGroup);
        AddFormRow(grid, StyleGroup);
    }
    // The boxes follow rows already in that grid: on host with name, size and colour in rows 0 to
    // 2, Bold and Italic fill row 3 and Underline and Strikeout row 4; in a fresh group grid, rows
    // 0 and 1.
    const int row = NextRow(styles);
    styles->addWidget(Bold, row, 0);
    styles->addWidget(Italic, row, 1);
    styles->addWidget(Underline, row + 1, 0);
    styles->addWidget(Strikeout, row + 1, 1);
}

void FontGroup::Load(const chart::TChartFont& font)
{
    ShowOptionText(Name, font.Name());
    Size.Load(font.Size());
    Color->SetColor(font.Color());
    for (chart::TFontStyle style : {chart::fsBold, chart::fsItalic, chart::fsUnderline, chart::fsStrikeOut})
        gui::SetChecked(StyleBox(style), font.Style().Contains(style));
}

QCheckBox* FontGroup::StyleBox(chart::TFontStyle style) const
{
    switch (style) {
    case chart::fsBold:
        return Bold;
    case chart::fsItalic:
        return Italic;
    case chart::fsUnderline:
        return Underline;
    case chart::fsStrikeOut:
        return Strikeout;
    }
    // A fallback for a value outside the four cases, so the function always returns a box.
    return Bold;
}

bool FontGroup::IsStyleBox(const QObject* sender, chart::TFontStyle& style) const
{
    // style is written only on a match; on false the caller's value stays as it was.
    for (chart::TFontStyle s : {chart::fsBold, chart::fsItalic, chart::fsUnderline, chart::fsStrikeOut})
        if (sender == StyleBox(s)) {
            style = s;
            return true;
        }
    return false;
}

chart::TFontStyles StylesFromCheckBox(chart::TFontStyles styles, const QCheckBox* box, chart::TFontStyle style)
{
    return box->isChecked() ? styles.With(style) : styles.Without(style);
}

void SetFontStyleFromCheckBox(const QCheckBox* box, chart::TChartFont& font, chart::TFontStyle style)
{
    // Reads the font's current styles and writes them back with only this style changed, so a
    // click on Bold leaves Italic as it was.
    font.Style = StylesFromCheckBox(font.Style(), box, style);
}

}  // namespace charteditor
