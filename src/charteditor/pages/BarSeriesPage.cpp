#include "charteditor/pages/BarSeriesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

#include "chart/BarSeries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {

BarSeriesPage::BarSeriesPage(QGroupBox* page, SeriesHandlers& h, const gui::KeyPressHandler& keys)
{
    auto* layout = new QGridLayout(page);
    BarSerTabs = new QTabWidget(page);
    BarSerTabs->setObjectName("BarSerTabs");
    layout->addWidget(BarSerTabs, 0, 0);

    QWidget* formatTab = AddTab(BarSerTabs, "Format");
    auto* columns = new QGridLayout(formatTab);

    QGroupBox* format = MakeGroupBox(formatTab, "BarSerGroupFormat", "Format");
    QGridLayout* f = FormGrid(format);
    BarSerStyle = MakeOptionList(format, "BarSerStyle");
    AddFormRow(f, MakeCaption(format, "Style:", BarSerStyle), BarSerStyle);
    BarSerColor = MakeColorButton(format, "BarSerColor");
    AddFormRow(f, BarSerColor);
    CheckBox1 = MakeCheckBox(format, "CheckBox1", "Color Each");
    AddFormRow(f, CheckBox1);
    EndForm(f);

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
    Border = std::make_unique<PenGroup>(border, PenGroupSetup::WithPrefix("BarSerBorder", 1, 10), keys);
    EndForm(FormGrid(border));

    columns->addWidget(format, 0, 0);
    columns->addWidget(border, 1, 0);
    columns->addWidget(size, 0, 1, 2, 1);
    columns->setRowStretch(2, 1);
    columns->setColumnStretch(2, 1);

    General = std::make_unique<SeriesGeneralTab>(AddTab(BarSerTabs, "General"), "BarSer", h);
    Marks = std::make_unique<MarksTab>(AddTab(BarSerTabs, "Marks"), "BarSerMarks", h, keys, gui::KeyPressHandler());

    BindSelect(BarSerStyle, Call(h, &SeriesHandlers::SeriesPointerStyleSelect));
    BindClick(BarSerColor, Call(h, &SeriesHandlers::SeriesColorClick));
    BindClick(CheckBox1, Call(h, &SeriesHandlers::SeriesColorEachClick));
    BindChange(BarSerDepth->Edit, Call(h, &SeriesHandlers::BarSerDepthChange));
    BindChange(BarSerWidth->Edit, Call(h, &SeriesHandlers::BarSerWidthChange));
    BindChange(BarSerOffset->Edit, Call(h, &SeriesHandlers::BarSerOffsetChange));
    BindClick(BarSerSideMargins, Call(h, &SeriesHandlers::BarSerSideMarginsClick));
    BindClick(BarSerAutoMarkPos, Call(h, &SeriesHandlers::BarSerAutoMarkPosClick));
    BindClick(Border->Color, Call(h, &SeriesHandlers::SeriesPointerBorderColorClick));
    BindClick(Border->Visible, Call(h, &SeriesHandlers::SeriesPointerBorderVisibleClick));
    BindSelect(Border->Style, Call(h, &SeriesHandlers::SeriesPointerBorderStyleSelect));
    BindChange(Border->Width->Edit, Call(h, &SeriesHandlers::SeriesPointerBorderWidthChange));
}

void BarSeriesPage::Load(const chart::TBarSeries& s)
{
    using namespace chart;
    ShowOptionText(BarSerStyle, EnumNames<TBarStyle>().value(s.BarStyle()));
    BarSerColor->SetColor(s.SeriesColor());
    gui::SetChecked(CheckBox1, s.ColorEachPoint());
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
