/*
 * Builds the General page's two tabs, Zoom and Scroll, in the constructor, then binds every
 * control to ChartGeneralChange. LoadGeneralPage copies the chart's zoom and panning settings into
 * the controls and fills the two drop-down lists on first use. ChartGeneralChange copies all the
 * controls back into the chart. Until the editor marks the General page as loaded, every handler
 * returns without writing anything.
 */
#include "charteditor/pages/GeneralPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

#include "chart/Chart.h"
#include "charteditor/EditorState.h"
#include "charteditor/OptionEntries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/OptionValue.h"
#include "charteditor/pages/PageParts.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "gui/UpDown.h"

namespace charteditor {

GeneralPage::GeneralPage(QTabWidget* page, chart::TChart& chart, const gui::KeyPressHandler& keys) : chart_(chart)
{
    QWidget* zoom = AddTab(page, "Zoom");
    QGridLayout* z = FormGrid(zoom);
    ChartZoomAllow = MakeCheckBox(zoom, "ChartZoomAllow", "Allow");
    AddFormRow(z, ChartZoomAllow);
    ChartZoomPen = MakeGroupBox(zoom, "ChartZoomPen", "Pen");
    QGridLayout* pen = FormGrid(ChartZoomPen);
    ChartZoomPenVisible = MakeCheckBox(ChartZoomPen, "ChartZoomPenVisible", "Visible");
    AddFormRow(pen, ChartZoomPenVisible);
    ChartZoomPenColor = MakeColorButton(ChartZoomPen, "ChartZoomPenColor");
    AddFormRow(pen, ChartZoomPenColor);
    ChartZoomPenWidth =
        std::make_unique<IntegerField>(ChartZoomPen, IntegerFieldSetup{"ChartZoomPenWidth", "Width:", 1, 100, "1"}, keys);
    // The up-down is renamed after construction, which replaces the name IntegerField gave it.
    ChartZoomPenWidth->UpDown->setObjectName("UpDown25");
    ChartZoomPenWidth->AddTo(pen);
    AddFormRow(z, ChartZoomPen);
    ChartZoomDirection = MakeOptionList(zoom, "ChartZoomDirection");
    AddFormRow(z, MakeCaption(zoom, "Direction:", ChartZoomDirection), ChartZoomDirection);
    EndForm(z);

    QWidget* scroll = AddTab(page, "Scroll");
    QGridLayout* s = FormGrid(scroll);
    rgAllowScroll = std::make_unique<RadioGroup>(scroll, "rgAllowScroll", "Allow Scroll",
                                                 QStringList{"None", "Horizontal", "Vertical", "Both"});
    AddFormRow(s, rgAllowScroll->Box);
    ChartScrollMouseButton = MakeOptionList(scroll, "ChartScrollMouseButton");
    AddFormRow(s, MakeCaption(scroll, "Mouse Button:", ChartScrollMouseButton), ChartScrollMouseButton);
    EndForm(s);

    // Handlers are bound only after every control exists, because Bind uses each of them.
    Bind();
}

GeneralPage::~GeneralPage() = default;

void GeneralPage::Bind()
{
    // One handler is shared by all the controls, so a change to any one of them writes the whole
    // page back.
    const SenderHandler change = Call(*this, &GeneralPage::ChartGeneralChange);
    BindClick(ChartZoomAllow, change);
    BindClick(ChartZoomPenVisible, change);
    BindClick(ChartZoomPenColor, change);
    BindChange(ChartZoomPenWidth->Edit, change);
    BindSelect(ChartZoomDirection, change);
    // The radio group's click passes no sender, so its box is given as the sender.
    rgAllowScroll->OnClick([this] { ChartGeneralChange(rgAllowScroll->Box); });
    BindSelect(ChartScrollMouseButton, change);
}

void GeneralPage::LoadGeneralPage()
{
    using namespace chart;
    gui::SetChecked(ChartZoomAllow, chart_.Zoom.Allow());
    gui::SetChecked(ChartZoomPenVisible, chart_.Zoom.Pen.Visible());
    ChartZoomPenColor->SetColor(chart_.Zoom.Pen.Color());
    ChartZoomPenWidth->Load(chart_.Zoom.Pen.Width());
    // The panning mode's numeric value is used as the radio index, so the mode order must match
    // None, Horizontal, Vertical, Both.
    rgAllowScroll->SetItemIndex(chart_.AllowPanning());
    // The lists must be filled before their text is shown, because that text is read from the
    // lists' own items by index.
    FillDropDownLists();
    // The enum value is the item index, so the list order must match the enum. An out-of-range
    // index gives an empty string from itemText.
    ShowOptionText(ChartScrollMouseButton, ChartScrollMouseButton->itemText(chart_.ScrollMouseButton()));
    ShowOptionText(ChartZoomDirection, ChartZoomDirection->itemText(chart_.Zoom.Direction()));
}

// The names of the mouse buttons and zoom directions, once per window.
void GeneralPage::FillDropDownLists()
{
    using namespace chart;
    // Only an empty list is filled, so reloading the page does not add the entries twice.
    if (ChartScrollMouseButton->count() == 0)
        gui::CallNested([this] { ChartScrollMouseButton->addItems(OptionEntries<TMouseButton>()); });
    if (ChartZoomDirection->count() == 0)
        gui::CallNested([this] { ChartZoomDirection->addItems(OptionEntries<TTeeZoomDirection>()); });
}

void GeneralPage::ChartGeneralChange(QObject*)
{
    using namespace chart;
    // Handlers fired before the page is loaded write nothing.
    if (!EditorState().PageLoaded[PageId::General])
        return;
    chart_.Zoom.Allow = ChartZoomAllow->isChecked();
    chart_.Zoom.Pen.Visible = ChartZoomPenVisible->isChecked();
    chart_.Zoom.Pen.Color = ChartZoomPenColor->Color();
    chart_.Zoom.Pen.Width = ChartZoomPenWidth->Value();
    const int panning = rgAllowScroll->ItemIndex();
    // A negative radio index is not written, and the chart's panning mode stays as it was.
    if (panning >= 0)
        chart_.AllowPanning = static_cast<TPanningMode>(panning);
    WriteSelectedOption(chart_.ScrollMouseButton, ChartScrollMouseButton);
    WriteSelectedOption(chart_.Zoom.Direction, ChartZoomDirection);
}

}  // namespace charteditor
