/*
 * Helpers that create one control on a host widget and append it as the next row of the host's
 * form grid, returning it so a page can keep and bind it. The grid comes from FormGrid(host) on
 * each call, so successive calls stack rows in call order. PrefixedShadow only builds the naming
 * setup for a shadow group.
 */
#include "charteditor/pages/FormRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "charteditor/groups/Controls.h"
#include "gui/ColorButton.h"

namespace charteditor {

QComboBox* AddOptionRow(QWidget* host, const QString& name, const QString& caption)
{
    QComboBox* list = MakeOptionList(host, name);
    // The caption is made for the list and takes the row's first cell, with the list beside it.
    AddFormRow(FormGrid(host), MakeCaption(host, caption, list), list);
    return list;
}

std::unique_ptr<IntegerField> AddIntegerRow(QWidget* host, const IntegerFieldSetup& setup,
                                            const gui::KeyPressHandler& keys)
{
    auto field = std::make_unique<IntegerField>(host, setup, keys);
    // The field places its own parts in the grid, so AddFormRow is not called here.
    field->AddTo(FormGrid(host));
    return field;
}

QCheckBox* AddCheckRow(QWidget* host, const QString& name, const QString& caption)
{
    QCheckBox* box = MakeCheckBox(host, name, caption);
    AddFormRow(FormGrid(host), box);
    return box;
}

gui::ColorButton* AddColorRow(QWidget* host, const QString& name, const QString& caption)
{
    gui::ColorButton* button = MakeColorButton(host, name);
    // The caption goes on the button's face because a colour button has no separate caption cell.
    button->setText(caption);
    AddFormRow(FormGrid(host), button);
    return button;
}

QGroupBox* AddGroupRow(QWidget* host, const QString& name, const QString& title)
{
    QGroupBox* group = MakeGroupBox(host, name, title);
    AddFormRow(FormGrid(host), group);
    return group;
}

ShadowGroupSetup PrefixedShadow(const QString& prefix)
{
    // PrefixedShadow("ChartLegendShadow") gives "ChartLegendShadowVisible",
    // "ChartLegendShadowColor", "ChartLegendShadowHorizSize", "ChartLegendShadowVertSize" and box
    // "ChartLegendShadowSize".
    return {prefix + "Visible", prefix + "Color", prefix + "HorizSize", prefix + "VertSize", prefix + "Size", 1, 100,
            "1"};
}

}  // namespace charteditor
