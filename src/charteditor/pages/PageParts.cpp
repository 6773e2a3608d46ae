#include "charteditor/pages/PageParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "chart/ChartEnums.h"
#include "charteditor/groups/Controls.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"

namespace charteditor {

QComboBox* MakeValueOrderList(QWidget* parent, const QString& name)
{
    QComboBox* list = MakeOptionList(parent, name);
    list->addItems(chart::EnumNames<chart::TChartListOrder>());
    return list;
}

void BindClick(QCheckBox* box, const SenderHandler& handler)
{
    gui::OnClick(box, [box, handler] { handler(box); });
}

void BindClick(gui::ColorButton* button, const SenderHandler& handler)
{
    gui::OnClick(button, [button, handler] { handler(button); });
}

void BindChange(QLineEdit* edit, const SenderHandler& handler)
{
    gui::OnChange(edit, [edit, handler] { handler(edit); });
}

void BindSelect(QComboBox* list, const SenderHandler& handler)
{
    OnSelect(list, [list, handler] { handler(list); });
}

void BindSelectionChange(QComboBox* list, const SenderHandler& handler)
{
    OnSelectionChange(list, [list, handler] { handler(list); });
}

}  // namespace charteditor
