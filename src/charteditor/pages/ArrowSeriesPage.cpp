/*
 * Builds the Arrow series page, a single "Format" tab, and loads it from an arrow series. A column
 * of general settings sits beside an "Arrow Size" box holding the width and height fields, and any
 * spare width goes to an empty third column. At the end of construction each control is bound to a
 * SeriesHandlers method: most go to the shared series handlers, and the two size edits go to
 * arrow-specific ones.
 */
#include "charteditor/pages/ArrowSeriesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

#include "chart/ArrowSeries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {

ArrowSeriesPage::ArrowSeriesPage(QGroupBox* page, SeriesHandlers& h, const gui::KeyPressHandler& keys)
{
    ArrowSerTabs = MakeSeriesTabs(page, "ArrowSer");

    QWidget* formatTab = AddTab(ArrowSerTabs, "Format");
    auto* columns = new QGridLayout(formatTab);

    auto* general = new QWidget(formatTab);
    general->setObjectName("ArrowSerGeneral");
    QGridLayout* g = FormGrid(general);
    ArrowSerVisible = MakeCheckBox(general, "ArrowSerVisible", "Visible");
    AddFormRow(g, ArrowSerVisible);
    ArrowSerShowLegend = MakeCheckBox(general, "ArrowSerShowLegend", "Show in Legend");
    AddFormRow(g, ArrowSerShowLegend);
    ArrowSerColorEach = MakeCheckBox(general, "ArrowSerColorEach", "Color Each");
    AddFormRow(g, ArrowSerColorEach);
    ArrowSerColor = MakeColorButton(general, "ArrowSerColor");
    AddFormRow(g, ArrowSerColor);
    // Only the style and width names are set. The width field runs from 1 to 10 and starts at "1".
    PenGroupSetup penSetup;
    penSetup.styleName = "ArrowSerStyle";
    penSetup.width = {"ArrowSerWidth", "Width:", 1, 10, "1"};
    // The handlers are passed into the pen's builder, unlike the other controls here, which are
    // bound at the end of the constructor.
    Pen = MakePointerPen(general, penSetup, keys, h);
    ArrowSerDateTimeBottomAxis = MakeCheckBox(general, "ArrowSerDateTimeBottomAxis", "Date Time Bottom Axis");
    AddFormRow(g, ArrowSerDateTimeBottomAxis);
    ArrowSerDateTimeLeftAxis = MakeCheckBox(general, "ArrowSerDateTimeLeftAxis", "Date Time Left Axis");
    AddFormRow(g, ArrowSerDateTimeLeftAxis);
    EndForm(g);

    QGroupBox* size = MakeGroupBox(formatTab, "ArrowSerGroupArrowSize", "Arrow Size");
    QGridLayout* s = FormGrid(size);
    // The arrow head's width and height each accept 1 to 100 and start at "1".
    ArrowSerArrowWidth = std::make_unique<IntegerField>(size, IntegerFieldSetup{"ArrowSerArrowWidth", "Width:", 1, 100, "1"}, keys);
    ArrowSerArrowWidth->AddTo(s);
    ArrowSerArrowHeight = std::make_unique<IntegerField>(size, IntegerFieldSetup{"ArrowSerArrowHeight", "Height:", 1, 100, "1"}, keys);
    ArrowSerArrowHeight->AddTo(s);
    EndForm(s);

    columns->addWidget(general, 0, 0);
    // AlignTop keeps the size box at the top of its cell instead of stretching it to the height of
    // the general column.
    columns->addWidget(size, 0, 1, Qt::AlignTop);
    // Column 2 is empty and takes all spare width, so the two groups stay packed to the left.
    columns->setColumnStretch(2, 1);

    // Binding waits until every control exists. Check boxes and the colour button fire on click,
    // and the two size edits fire on change.
    BindClick(ArrowSerVisible, Call(h, &SeriesHandlers::SeriesVisibleClick));
    BindClick(ArrowSerShowLegend, Call(h, &SeriesHandlers::SeriesShowLegendClick));
    BindClick(ArrowSerColorEach, Call(h, &SeriesHandlers::SeriesColorEachClick));
    BindClick(ArrowSerColor, Call(h, &SeriesHandlers::SeriesColorClick));
    BindChange(ArrowSerArrowWidth->Edit, Call(h, &SeriesHandlers::ArrowSerArrowWidthChange));
    BindChange(ArrowSerArrowHeight->Edit, Call(h, &SeriesHandlers::ArrowSerArrowHeightChange));
    BindClick(ArrowSerDateTimeBottomAxis, Call(h, &SeriesHandlers::SeriesDateTimeBottomAxisClick));
    BindClick(ArrowSerDateTimeLeftAxis, Call(h, &SeriesHandlers::SeriesDateTimeLeftAxisClick));
}

void ArrowSeriesPage::Load(const chart::TArrowSeries& s)
{
    gui::SetChecked(ArrowSerVisible, s.Active());
    gui::SetChecked(ArrowSerShowLegend, s.ShowInLegend());
    gui::SetChecked(ArrowSerColorEach, s.ColorEachPoint());
    ArrowSerColor->SetColor(s.SeriesColor());
    // The pen is loaded from the series' Pointer pen.
    Pen->Load(s.Pointer.Pen);
    ArrowSerArrowWidth->Load(s.ArrowWidth());
    ArrowSerArrowHeight->Load(s.ArrowHeight());
    // The bottom-axis box shows the DateTime flag of the X values, and the left-axis box shows
    // that of the Y values.
    gui::SetChecked(ArrowSerDateTimeBottomAxis, s.XValues.DateTime());
    gui::SetChecked(ArrowSerDateTimeLeftAxis, s.YValues.DateTime());
}

}  // namespace charteditor
