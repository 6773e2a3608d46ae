#include "charteditor/groups/IntegerField.h"

#include <QHBoxLayout>

#include "charteditor/groups/Controls.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "gui/UpDown.h"
#include "runtime/NumberText.h"

namespace charteditor {
namespace {

constexpr int kEditWidth = 44;

}  // namespace

IntegerField::IntegerField(QWidget* parent, const IntegerFieldSpec& spec, const gui::KeyPressHandler& keys)
    : Edit(new gui::LabeledEdit(parent)), UpDown(new gui::UpDown(parent))
{
    Edit->setObjectName(spec.name);
    Edit->setText(spec.initialText);
    Edit->setFixedWidth(kEditWidth);
    Edit->EditLabel()->SetCaption(spec.caption);
    UpDown->setObjectName(spec.name + QStringLiteral("UpDown"));
    UpDown->SetMin(spec.min);
    UpDown->SetMax(spec.max);
    UpDown->SetAssociate(Edit);
    UpDown->setFixedWidth(UpDown->sizeHint().width());
    if (keys)
        gui::OnKeyPress(Edit, keys);
}

void IntegerField::Load(int value) { gui::SetText(Edit, QString::number(value)); }

int IntegerField::Value() const { return rt::StrToInt(Edit->text().toStdString()); }

void IntegerField::AddTo(QGridLayout* grid)
{
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(Edit);
    pair->addWidget(UpDown);
    AddFormRow(grid, Edit->EditLabel(), pair);
}

}  // namespace charteditor
