/*
 * Puts the Visible, colour and Show in Legend rows into the host's form grid and binds each to its
 * SeriesHandlers method, which writes the selected series. Load copies the series' Active flag,
 * colour and legend flag into those controls.
 */
#include "charteditor/pages/SeriesShownFields.h"

#include <QCheckBox>
#include <QGridLayout>

#include "chart/ChartSeries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"

namespace charteditor {

SeriesShownFields::SeriesShownFields(QWidget* host, const QString& prefix, const QString& colorName,
                                     SeriesHandlers& h)
{
    QGridLayout* grid = FormGrid(host);
    Visible = MakeCheckBox(host, prefix + "Visible", "Visible");
    AddFormRow(grid, Visible);
    Color = MakeColorButton(host, colorName);
    AddFormRow(grid, Color);
    ShowLegend = MakeCheckBox(host, prefix + "ShowLegend", "Show in Legend");
    AddFormRow(grid, ShowLegend);

    // The bindings come after all three controls exist and go to the shared handlers, not to this
    // object.
    BindClick(Visible, Call(h, &SeriesHandlers::SeriesVisibleClick));
    BindClick(Color, Call(h, &SeriesHandlers::SeriesColorClick));
    BindClick(ShowLegend, Call(h, &SeriesHandlers::SeriesShowLegendClick));
}

void SeriesShownFields::Load(const chart::TChartSeries& s)
{
    gui::SetChecked(Visible, s.Active());
    Color->SetColor(s.SeriesColor());
    gui::SetChecked(ShowLegend, s.ShowInLegend());
}

}  // namespace charteditor
