#include "charteditor/groups/PenGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

#include "chart/ChartEnums.h"
#include "chart/ChartPen.h"
#include "charteditor/groups/Controls.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"

namespace charteditor {

PenGroupSpec PenGroupSpec::WithPrefix(const QString& prefix, int widthMin, int widthMax)
{
    PenGroupSpec spec;
    spec.visibleName = prefix + QStringLiteral("Visible");
    spec.colorName = prefix + QStringLiteral("Color");
    spec.width = {prefix + QStringLiteral("Width"), QStringLiteral("Width:"), widthMin, widthMax, QStringLiteral("1")};
    spec.styleName = prefix + QStringLiteral("Style");
    return spec;
}

PenGroup::PenGroup(QWidget* host, const PenGroupSpec& spec, const gui::KeyPressHandler& keys)
{
    QGridLayout* grid = FormGrid(host);
    if (!spec.visibleName.isEmpty()) {
        Visible = MakeCheckBox(host, spec.visibleName, QStringLiteral("Visible"));
        AddFormRow(grid, Visible);
    }
    if (!spec.colorName.isEmpty()) {
        Color = MakeColorButton(host, spec.colorName);
        AddFormRow(grid, Color);
    }
    if (!spec.width.name.isEmpty()) {
        Width = std::make_unique<IntegerField>(host, spec.width, keys);
        Width->AddTo(grid);
    }
    if (!spec.styleName.isEmpty()) {
        Style = MakeOptionList(host, spec.styleName);
        AddFormRow(grid, MakeCaption(host, spec.styleCaption, Style), Style);
    }
}

PenGroup::~PenGroup() = default;

void PenGroup::Load(const chart::TChartPen& pen)
{
    if (Visible != nullptr)
        gui::SetChecked(Visible, pen.Visible());
    if (Color != nullptr)
        Color->SetColor(pen.Color());
    if (Width)
        Width->Load(pen.Width());
    if (Style != nullptr)
        ShowOptionText(Style, chart::EnumNames<chart::TPenStyle>().value(pen.Style()));
}

}  // namespace charteditor
