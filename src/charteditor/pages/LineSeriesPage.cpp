/*
 * Builds the Line series page as four groups in a two-by-two grid, with general and point above
 * and line pen and value orders below, and copies a line series into their controls. The shared
 * parts receive the SeriesHandlers object when they are built. The constructor itself binds only
 * the two check boxes it makes. Load fills every part from the one series.
 */
#include "charteditor/pages/LineSeriesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

#include "chart/LineSeries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "charteditor/pages/SeriesShownFields.h"
#include "charteditor/pages/SeriesValuesGroup.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {

LineSeriesPage::LineSeriesPage(QGroupBox* page, SeriesHandlers& h, const gui::KeyPressHandler& keys)
{
    auto* columns = new QGridLayout(page);

    QGroupBox* general = MakeGroupBox(page, "LineSerGroupGeneral", "General");
    QGridLayout* g = FormGrid(general);
    Shown = std::make_unique<SeriesShownFields>(general, "LineSer", "LineSeriesColor", h);
    LineSerColorEachLine = MakeCheckBox(general, "LineSerColorEachLine", "Color Each Line");
    AddFormRow(g, LineSerColorEachLine);
    EndForm(g);

    QGroupBox* point = MakeGroupBox(page, "LineSerGroupPoint", "Point");
    QGridLayout* p = FormGrid(point);
    LineSerPointVisible = MakeCheckBox(point, "LineSerPointVisible", "Visible");
    AddFormRow(p, LineSerPointVisible);
    Pointer = std::make_unique<PointerFields>(point, "LineSerPoint", 100, keys, h);
    EndForm(p);

    QGroupBox* pen = MakeGroupBox(page, "LineSerGroupLinePen", "Line Pen");
    PenGroupSetup penSetup;
    penSetup.styleName = "LineSerLineStyle";
    penSetup.styleCaption = "Line Style:";
    penSetup.width = {"LineSerLineWidth", "Line Width:", 1, 10, "1"};
    // MakePointerPen binds whichever pen controls the setup builds to the pointer-border handlers
    // of h, so this group edits the series' line through those handlers.
    LinePen = MakePointerPen(pen, penSetup, keys, h);
    EndForm(FormGrid(pen));

    Values = std::make_unique<SeriesValuesGroup>(page, "LineSer", "LineSerXvaluesSort", h);

    columns->addWidget(general, 0, 0);
    columns->addWidget(point, 0, 1);
    columns->addWidget(pen, 1, 0);
    columns->addWidget(Values->Widget, 1, 1);
    // Row 2 stays empty and takes all spare height, which keeps both rows of groups at their
    // natural height at the top.
    columns->setRowStretch(2, 1);

    // Color Each Line goes to the shared SeriesColorEachClick handler, which receives this box as
    // its sender.
    BindClick(LineSerColorEachLine, Call(h, &SeriesHandlers::SeriesColorEachClick));
    BindClick(LineSerPointVisible, Call(h, &SeriesHandlers::LineSerPointVisibleClick));
}

void LineSeriesPage::Load(const chart::TLineSeries& s)
{
    Shown->Load(s);
    gui::SetChecked(LineSerColorEachLine, s.ColorEachPoint());
    gui::SetChecked(LineSerPointVisible, s.Pointer.Visible());
    Pointer->Load(s.Pointer);
    LinePen->Load(s.LinePen);
    Values->Load(s);
}

}  // namespace charteditor
