/*
 * Builds the five controls of a series page's General tab directly in the tab's form grid, and
 * binds each to its SeriesHandlers handler. Load copies a series into the same controls. The
 * members are created in the initializer list, in declaration order, before the body lays them out
 * and binds them.
 */
#include "charteditor/pages/SeriesGeneralTab.h"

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

SeriesGeneralTab::SeriesGeneralTab(QWidget* tab, const QString& prefix, SeriesHandlers& h)
    : Visible(MakeCheckBox(tab, prefix + "Visible", "Visible")),
      ShowLegend(MakeCheckBox(tab, prefix + "ShowLegend", "Show in Legend")),
      XValuesSort(MakeValueOrderList(tab, prefix + "XValuesSort")),
      DateTimeBottomAxis(MakeCheckBox(tab, prefix + "DateTimeBottomAxis", "Date Time Bottom Axis")),
      DateTimeLeftAxis(MakeCheckBox(tab, prefix + "DateTimeLeftAxis", "Date Time Left Axis"))
{
    QGridLayout* grid = FormGrid(tab);
    AddFormRow(grid, Visible);
    AddFormRow(grid, ShowLegend);
    AddFormRow(grid, MakeCaption(tab, "Sort:", XValuesSort), XValuesSort);
    AddFormRow(grid, DateTimeBottomAxis);
    AddFormRow(grid, DateTimeLeftAxis);
    EndForm(grid);

    BindClick(Visible, Call(h, &SeriesHandlers::SeriesVisibleClick));
    BindClick(ShowLegend, Call(h, &SeriesHandlers::SeriesShowLegendClick));
    // The sort list reacts to a change of selection rather than a click. SeriesXValuesOrderChange
    // then turns the new position into a TChartListOrder.
    BindSelectionChange(XValuesSort, Call(h, &SeriesHandlers::SeriesXValuesOrderChange));
    BindClick(DateTimeBottomAxis, Call(h, &SeriesHandlers::SeriesDateTimeBottomAxisClick));
    BindClick(DateTimeLeftAxis, Call(h, &SeriesHandlers::SeriesDateTimeLeftAxisClick));
}

void SeriesGeneralTab::Load(const chart::TChartSeries& s)
{
    // Visible shows Active and ShowLegend shows ShowInLegend, the members that the two click
    // handlers write.
    gui::SetChecked(Visible, s.Active());
    gui::SetChecked(ShowLegend, s.ShowInLegend());
    // The X value order is shown by its option text from the list-order entry table.
    ShowOptionText(XValuesSort, OptionEntries<chart::TChartListOrder>().value(s.XValues.Order()));
    // The bottom axis box mirrors the X values' date-time flag, and the left axis box mirrors the
    // Y values'.
    gui::SetChecked(DateTimeBottomAxis, s.XValues.DateTime());
    gui::SetChecked(DateTimeLeftAxis, s.YValues.DateTime());
}

}  // namespace charteditor
