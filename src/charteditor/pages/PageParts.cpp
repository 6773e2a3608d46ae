#include "charteditor/pages/PageParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include "chart/ChartEnums.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {

QComboBox* MakeValueOrderList(QWidget* parent, const QString& name)
{
    QComboBox* list = MakeOptionList(parent, name);
    list->addItems(chart::EnumNames<chart::TChartListOrder>());
    return list;
}

QTabWidget* MakeSeriesTabs(QGroupBox* page, const QString& prefix)
{
    auto* layout = new QGridLayout(page);
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(prefix + "Tabs");
    layout->addWidget(tabs, 0, 0);
    return tabs;
}

std::unique_ptr<PenGroup> MakePointerPen(QWidget* host, const PenGroupSetup& setup, const gui::KeyPressHandler& keys,
                                         SeriesHandlers& h)
{
    auto pen = std::make_unique<PenGroup>(host, setup, keys);
    if (pen->Color != nullptr)
        BindClick(pen->Color, Call(h, &SeriesHandlers::SeriesPointerBorderColorClick));
    if (pen->Visible != nullptr)
        BindClick(pen->Visible, Call(h, &SeriesHandlers::SeriesPointerBorderVisibleClick));
    if (pen->Style != nullptr)
        BindSelect(pen->Style, Call(h, &SeriesHandlers::SeriesPointerBorderStyleSelect));
    if (pen->Width)
        BindChange(pen->Width->Edit, Call(h, &SeriesHandlers::SeriesPointerBorderWidthChange));
    return pen;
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
