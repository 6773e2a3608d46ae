/*
 * Builds the Point series page as a two-column grid of group boxes and fills it from a point
 * series. The constructor gives each group its name prefix and the shared SeriesHandlers, so every
 * control it creates writes back through those handlers. Load copies a series into the same
 * members and must only run after construction has created them.
 */
#include "charteditor/pages/PointSeriesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

#include "chart/PointSeries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "charteditor/pages/SeriesShownFields.h"
#include "charteditor/pages/SeriesValuesGroup.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {

PointSeriesPage::PointSeriesPage(QGroupBox* page, SeriesHandlers& h, const gui::KeyPressHandler& keys)
{
    // The layout is installed on page. Row 0 holds the General and Border groups, row 1 the values
    // group, and row 2 is left empty.
    auto* columns = new QGridLayout(page);

    QGroupBox* general = MakeGroupBox(page, "PointSerGroupGeneral", "General");
    QGridLayout* g = FormGrid(general);
    // Shown and Pointer both add rows to the General box's form, so EndForm(g) must come only
    // after both have been created.
    Shown = std::make_unique<SeriesShownFields>(general, "PointSer", "PointSerColor", h);
    Pointer = std::make_unique<PointerFields>(general, "PointSerPoint", 10, keys, h);
    EndForm(g);

    QGroupBox* border = MakeGroupBox(page, "PointSerGroupBorder", "Border");
    PenGroupSetup borderSetup = PenGroupSetup::WithPrefix("PointSerPointBord", 1, 10);
    // The style list is renamed because its name is PointSerBorderStyle, not the prefix plus an
    // ending like the other border controls.
    borderSetup.styleName = "PointSerBorderStyle";
    Border = MakePointerPen(border, borderSetup, keys, h);
    EndForm(FormGrid(border));

    Values = std::make_unique<SeriesValuesGroup>(page, "PointSer", "PointSerXValuesSort", h);

    columns->addWidget(general, 0, 0);
    columns->addWidget(border, 0, 1);
    // The values group spans both columns of row 1.
    columns->addWidget(Values->Widget, 1, 0, 1, 2);
    // The empty row 2 takes all spare height, keeping the groups packed at the top of the page.
    columns->setRowStretch(2, 1);
}

void PointSeriesPage::Load(const chart::TPointSeries& s)
{
    Shown->Load(s);
    Pointer->Load(s.Pointer);
    // The border controls show the pointer's own pen, the same pen that the border colour,
    // visibility and style handlers write for point kinds.
    Border->Load(s.Pointer.Pen);
    Values->Load(s);
}

}  // namespace charteditor
