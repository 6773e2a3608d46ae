#include "charteditor/groups/FontGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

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
    QGridLayout* grid = FormGrid(host);
    AddFormRow(grid, MakeCaption(host, setup.nameCaption, Name), Name);
    Size.AddTo(grid);
    AddFormRow(grid, Color);
    // The style boxes two by two.
    const int row = NextRow(grid);
    grid->addWidget(Bold, row, 0);
    grid->addWidget(Italic, row, 1);
    grid->addWidget(Underline, row + 1, 0);
    grid->addWidget(Strikeout, row + 1, 1);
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
    return Bold;
}

chart::TFontStyles StylesFromCheckBox(chart::TFontStyles styles, const QCheckBox* box, chart::TFontStyle style)
{
    return box->isChecked() ? styles.With(style) : styles.Without(style);
}

}  // namespace charteditor
