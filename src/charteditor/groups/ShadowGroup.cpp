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

QGroupBox* MakeSizeGroup(QWidget* host, const ShadowGroupSpec& spec)
{
    if (spec.sizeGroupName.isEmpty())
        return nullptr;
    return MakeGroupBox(host, spec.sizeGroupName, QStringLiteral("Size"));
}

}  // namespace

ShadowGroup::ShadowGroup(QWidget* host, const ShadowGroupSpec& spec, const gui::KeyPressHandler& keys)
    : Visible(MakeCheckBox(host, spec.visibleName, QStringLiteral("Visible"))),
      Color(MakeColorButton(host, spec.colorName)),
      SizeGroup(MakeSizeGroup(host, spec)),
      HorizSize(SizeGroup ? static_cast<QWidget*>(SizeGroup) : host,
                {spec.horizName, QStringLiteral("Horiz.:"), spec.sizeMin, spec.sizeMax, spec.sizeText}, keys),
      VertSize(SizeGroup ? static_cast<QWidget*>(SizeGroup) : host,
               {spec.vertName, QStringLiteral("Vert.:"), spec.sizeMin, spec.sizeMax, spec.sizeText}, keys)
{
    QGridLayout* grid = FormGrid(host);
    AddFormRow(grid, Visible);
    AddFormRow(grid, Color);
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
}

}  // namespace charteditor
