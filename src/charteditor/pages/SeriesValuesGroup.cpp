/*
 * Creates a child widget of parent with its own form grid holding two sort-order lists and two
 * date-time check boxes, and binds each of them to its SeriesHandlers method. Load fills the
 * controls from the series' XValues and YValues. The X list's name is passed in whole, while every
 * other name is prefix plus an ending, so callers can name that one list as they need.
 */
#include "charteditor/pages/SeriesValuesGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

#include "chart/ChartSeries.h"
#include "charteditor/OptionEntries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "gui/HandlerGuard.h"

namespace charteditor {

SeriesValuesGroup::SeriesValuesGroup(QWidget* parent, const QString& prefix, const QString& xValuesSortName,
                                     SeriesHandlers& h)
    : Widget(new QWidget(parent))
{
    // With prefix "PointSer" this gives "PointSerValues".
    Widget->setObjectName(prefix + "Values");
    QGridLayout* v = FormGrid(Widget);
    XValuesSort = MakeValueOrderList(Widget, xValuesSortName);
    AddFormRow(v, MakeCaption(Widget, "Sort XValues:", XValuesSort), XValuesSort);
    YValuesSort = MakeValueOrderList(Widget, prefix + "YValuesSort");
    AddFormRow(v, MakeCaption(Widget, "Sort YValues:", YValuesSort), YValuesSort);
    DateTimeBottomAxis = MakeCheckBox(Widget, prefix + "DateTimeBottomAxis", "Date Time Bottom Axis");
    AddFormRow(v, DateTimeBottomAxis);
    DateTimeLeftAxis = MakeCheckBox(Widget, prefix + "DateTimeLeftAxis", "Date Time Left Axis");
    AddFormRow(v, DateTimeLeftAxis);
    EndForm(v);

    // Selection changes and clicks go straight to the shared handlers, which act on the selected
    // series rather than on this group.
    BindSelectionChange(XValuesSort, Call(h, &SeriesHandlers::SeriesXValuesOrderChange));
    BindSelectionChange(YValuesSort, Call(h, &SeriesHandlers::SeriesYValuesOrderChange));
    BindClick(DateTimeBottomAxis, Call(h, &SeriesHandlers::SeriesDateTimeBottomAxisClick));
    BindClick(DateTimeLeftAxis, Call(h, &SeriesHandlers::SeriesDateTimeLeftAxisClick));
}

void SeriesValuesGroup::Load(const chart::TChartSeries& s)
{
    using namespace chart;
    // Each list shows the text that OptionEntries gives for the current order of that axis'
    // values.
    ShowOptionText(XValuesSort, OptionEntries<TChartListOrder>().value(s.XValues.Order()));
    ShowOptionText(YValuesSort, OptionEntries<TChartListOrder>().value(s.YValues.Order()));
    // The X values' DateTime flag drives the bottom-axis box, and the Y values' flag drives the
    // left-axis box.
    gui::SetChecked(DateTimeBottomAxis, s.XValues.DateTime());
    gui::SetChecked(DateTimeLeftAxis, s.YValues.DateTime());
}

}  // namespace charteditor
