/*
 * Builds the Bar series page inside the given group box and fills it from a bar series. The
 * constructor lays out three tabs. Format holds the shared series format group, a Size group of
 * three percentage fields (0 to 100) and two check boxes, and a Border pen group. General and
 * Marks are each built by their own class. The size controls are bound to SeriesHandlers here,
 * while the other groups get the handlers in their constructors, and Load copies the series'
 * values into all of them.
 */
#include "charteditor/pages/BarSeriesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

#include "chart/BarSeries.h"
#include "charteditor/OptionEntries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {

BarSeriesPage::BarSeriesPage(QGroupBox* page, SeriesHandlers& h, const gui::KeyPressHandler& keys)
{
    BarSerTabs = MakeSeriesTabs(page, "BarSer");

    QWidget* formatTab = AddTab(BarSerTabs, "Format");
    auto* columns = new QGridLayout(formatTab);

    Format = std::make_unique<SeriesFormatGroup>(formatTab, "BarSer", "CheckBox1", h);

    QGroupBox* size = MakeGroupBox(formatTab, "BarSerGroupSize", "Size");
    QGridLayout* s = FormGrid(size);
    BarSerDepth = std::make_unique<IntegerField>(size, IntegerFieldSetup{"BarSerDepth", "% Bar Depth", 0, 100, "0"}, keys);
    BarSerDepth->AddTo(s);
    BarSerWidth = std::make_unique<IntegerField>(size, IntegerFieldSetup{"BarSerWidth", "% Bar Width", 0, 100, "0"}, keys);
    BarSerWidth->AddTo(s);
    BarSerOffset = std::make_unique<IntegerField>(size, IntegerFieldSetup{"BarSerOffset", "% Bar Offset", 0, 100, "0"}, keys);
    BarSerOffset->AddTo(s);
    BarSerSideMargins = MakeCheckBox(size, "BarSerSideMargins", "Bar Side Margins");
    AddFormRow(s, BarSerSideMargins);
    BarSerAutoMarkPos = MakeCheckBox(size, "BarSerAutoMarkPos", "Bar Auto Mark Position");
    AddFormRow(s, BarSerAutoMarkPos);
    EndForm(s);

    QGroupBox* border = MakeGroupBox(formatTab, "BarSerGroupBorder", "Border");
    Border = MakePointerPen(border, PenGroupSetup::WithPrefix("BarSerBorder", 1, 10), keys, h);
    EndForm(FormGrid(border));

    columns->addWidget(Format->Group, 0, 0);
    columns->addWidget(border, 1, 0);
    // The Size group spans rows 0 and 1 of column 1. The stretch on the empty row 2 and column 2
    // takes the spare space, so the groups stay packed at the top left.
    columns->addWidget(size, 0, 1, 2, 1);
    columns->setRowStretch(2, 1);
    columns->setColumnStretch(2, 1);

    General = std::make_unique<SeriesGeneralTab>(AddTab(BarSerTabs, "General"), "BarSer", h);
    // The Marks tab gets a default-constructed KeyPressHandler as its second key handler, where
    // the Bubble page passes keys.
    Marks = std::make_unique<MarksTab>(AddTab(BarSerTabs, "Marks"), "BarSerMarks", h, keys, gui::KeyPressHandler());

    BindChange(BarSerDepth->Edit, Call(h, &SeriesHandlers::BarSerDepthChange));
    BindChange(BarSerWidth->Edit, Call(h, &SeriesHandlers::BarSerWidthChange));
    BindChange(BarSerOffset->Edit, Call(h, &SeriesHandlers::BarSerOffsetChange));
    BindClick(BarSerSideMargins, Call(h, &SeriesHandlers::BarSerSideMarginsClick));
    BindClick(BarSerAutoMarkPos, Call(h, &SeriesHandlers::BarSerAutoMarkPosClick));
}

void BarSeriesPage::Load(const chart::TBarSeries& s)
{
    using namespace chart;
    // The bar style is turned into its list entry through the TBarStyle option table before the
    // format group shows it with the series.
    Format->Load(OptionEntries<TBarStyle>().value(s.BarStyle()), s);
    BarSerDepth->Load(s.DepthPercent());
    BarSerWidth->Load(s.BarWidthPercent());
    BarSerOffset->Load(s.OffsetPercent());
    gui::SetChecked(BarSerSideMargins, s.SideMargins());
    gui::SetChecked(BarSerAutoMarkPos, s.AutoMarkPosition());
    Border->Load(s.BarPen);
    General->Load(s);
    Marks->Load(s.Marks);
}

}  // namespace charteditor
