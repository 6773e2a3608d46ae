/*
 * Builds a pen's controls on a host's form grid, each member only when its setup name is
 * non-empty, and loads a chart pen into whichever members were built. Rows are added in a fixed
 * order: visible box, colour, width, style. Load checks each member before using it, so a page
 * that edits only part of a pen leaves the other members null.
 */
#include "charteditor/groups/PenGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

#include "chart/ChartEnums.h"
#include "chart/ChartPen.h"
#include "charteditor/OptionEntries.h"
#include "charteditor/groups/Controls.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"

namespace charteditor {

PenGroupSetup PenGroupSetup::WithPrefix(const QString& prefix, int widthMin, int widthMax)
{
    PenGroupSetup setup;
    setup.visibleName = prefix + QStringLiteral("Visible");
    setup.colorName = prefix + QStringLiteral("Color");
    // For example, prefix "Axis" with limits 1 and 10 gives a field named "AxisWidth" that starts
    // at "1" and steps from 1 to 10.
    setup.width = {prefix + QStringLiteral("Width"), QStringLiteral("Width:"), widthMin, widthMax, QStringLiteral("1")};
    setup.styleName = prefix + QStringLiteral("Style");
    return setup;
}

PenGroup::PenGroup(QWidget* host, const PenGroupSetup& setup, const gui::KeyPressHandler& keys)
{
    QGridLayout* grid = FormGrid(host);
    if (!setup.visibleName.isEmpty()) {
        Visible = MakeCheckBox(host, setup.visibleName, QStringLiteral("Visible"));
        AddFormRow(grid, Visible);
    }
    if (!setup.colorName.isEmpty()) {
        Color = MakeColorButton(host, setup.colorName);
        AddFormRow(grid, Color);
    }
    if (!setup.width.name.isEmpty()) {
        // Held by unique_ptr because IntegerField is not a QObject; its edit and up-down widgets
        // belong to host.
        Width = std::make_unique<IntegerField>(host, setup.width, keys);
        Width->AddTo(grid);
    }
    if (!setup.styleName.isEmpty()) {
        Style = MakeOptionList(host, setup.styleName);
        AddFormRow(grid, MakeCaption(host, setup.styleCaption, Style), Style);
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
        ShowOptionText(Style, OptionEntries<chart::TPenStyle>().value(pen.Style()));
}

}  // namespace charteditor
