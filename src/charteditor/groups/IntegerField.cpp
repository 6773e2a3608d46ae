/*
 * Pairs a labelled edit with an up-down bound to it, lays both out as one form row, and converts
 * between the edit's text and an int. Load writes only the text; LoadPositionAndText moves the
 * up-down first and then overwrites the text with the unclamped value.
 */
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

IntegerField::IntegerField(QWidget* parent, const IntegerFieldSetup& setup, const gui::KeyPressHandler& keys)
    : Edit(new gui::LabeledEdit(parent)), UpDown(new gui::UpDown(parent))
{
    Edit->setObjectName(setup.name);
    Edit->setText(setup.initialText);
    Edit->setFixedWidth(kEditWidth);
    Edit->EditLabel()->SetCaption(setup.caption);
    UpDown->setObjectName(setup.name + QStringLiteral("UpDown"));
    UpDown->SetMin(setup.min);
    UpDown->SetMax(setup.max);
    UpDown->SetAssociate(Edit);
    // Fixed at its hint width so the pair keeps its size in the row.
    UpDown->setFixedWidth(UpDown->sizeHint().width());
    // An empty handler installs no key filter, so the edit accepts any key.
    if (keys)
        gui::OnKeyPress(Edit, keys);
}

void IntegerField::Load(int value) { gui::SetText(Edit, QString::number(value)); }

void IntegerField::LoadPositionAndText(int value)
{
    // Load has to come second: with max 100, a value of 150 puts the up-down at 100, which writes
    // "100", and Load then writes "150".
    UpDown->SetPosition(value);  // writes the edit through SetText
    Load(value);
}

int IntegerField::Value() const { return rt::StrToInt(Edit->text().toStdString()); }

void IntegerField::AddTo(QGridLayout* grid)
{
    auto* pair = new QHBoxLayout;
    // Zero spacing puts the up-down flush against its edit.
    pair->setSpacing(0);
    pair->addWidget(Edit);
    pair->addWidget(UpDown);
    AddFormRow(grid, Edit->EditLabel(), pair);
}

}  // namespace charteditor
