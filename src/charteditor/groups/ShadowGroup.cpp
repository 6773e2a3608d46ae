/*
 * Builds a shadow's controls as rows of a form grid on host and loads them from a chart shadow.
 * The two size fields go into a "Size" group box of their own only when the setup names one;
 * otherwise they share host's grid with the other rows. The Smooth box exists only when a name is
 * given for it, and Load skips it otherwise.
 */
#include "charteditor/groups/ShadowGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "chart/ChartShadow.h"
#include "charteditor/groups/Controls.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"

namespace charteditor {
namespace {

// Gives null for an empty sizeGroupName, and the constructor reads that null as "put the sizes on
// host".
QGroupBox* MakeSizeGroup(QWidget* host, const ShadowGroupSetup& setup)
{
    if (setup.sizeGroupName.isEmpty())
        return nullptr;
    return MakeGroupBox(host, setup.sizeGroupName, QStringLiteral("Size"));
}

}  // namespace

ShadowGroup::ShadowGroup(QWidget* host, const ShadowGroupSetup& setup, const gui::KeyPressHandler& keys,
                         const QString& smoothName)
    : Visible(MakeCheckBox(host, setup.visibleName, QStringLiteral("Visible"))),
      Color(MakeColorButton(host, setup.colorName)),
      SizeGroup(MakeSizeGroup(host, setup)),
      HorizSize(SizeGroup ? static_cast<QWidget*>(SizeGroup) : host,
                {setup.horizName, QStringLiteral("Horiz.:"), setup.sizeMin, setup.sizeMax, setup.sizeText}, keys),
      VertSize(SizeGroup ? static_cast<QWidget*>(SizeGroup) : host,
               {setup.vertName, QStringLiteral("Vert.:"), setup.sizeMin, setup.sizeMax, setup.sizeText}, keys)
{
    QGridLayout* grid = FormGrid(host);
    AddFormRow(grid, Visible);
    AddFormRow(grid, Color);
    if (!smoothName.isEmpty()) {
        Smooth = MakeCheckBox(host, smoothName, QStringLiteral("Smooth"));
        AddFormRow(grid, Smooth);
    }
    // With a size group, the sizes go into that box's own grid and the box becomes one more row of
    // host's grid. Without one, they follow Visible, Color and Smooth directly in host's grid.
    QGridLayout* sizes = SizeGroup ? FormGrid(SizeGroup) : grid;
    HorizSize.AddTo(sizes);
    VertSize.AddTo(sizes);
    if (SizeGroup)
        AddFormRow(grid, SizeGroup);
}

void ShadowGroup::Load(const chart::TTeeShadow& shadow)
{
    gui::SetChecked(Visible, shadow.Visible());
    Color->SetColor(shadow.Color());
    HorizSize.Load(shadow.HorizSize());
    VertSize.Load(shadow.VertSize());
    // Smooth stays null when no smoothName was given, so its value is not shown.
    if (Smooth != nullptr)
        gui::SetChecked(Smooth, shadow.Smooth());
}

}  // namespace charteditor
