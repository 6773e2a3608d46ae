#include "charteditor/pages/BubbleSeriesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

#include "chart/BubbleSeries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {

BubbleSeriesPage::BubbleSeriesPage(QGroupBox* page, SeriesHandlers& h, const gui::KeyPressHandler& keys)
{
    auto* layout = new QGridLayout(page);
    BubbleSerTabs = new QTabWidget(page);
    BubbleSerTabs->setObjectName("BubbleSerTabs");
    layout->addWidget(BubbleSerTabs, 0, 0);

    QWidget* formatTab = AddTab(BubbleSerTabs, "Format");
    auto* columns = new QGridLayout(formatTab);

    QGroupBox* format = MakeGroupBox(formatTab, "BubbleSerGroupFormat", "Format");
    QGridLayout* f = FormGrid(format);
    BubbleSerStyle = MakeOptionList(format, "BubbleSerStyle");
    AddFormRow(f, MakeCaption(format, "Style:", BubbleSerStyle), BubbleSerStyle);
    BubbleSerColor = MakeColorButton(format, "BubbleSerColor");
    AddFormRow(f, BubbleSerColor);
    BubbleSerColorEach = MakeCheckBox(format, "BubbleSerColorEach", "Color Each");
    AddFormRow(f, BubbleSerColorEach);
    EndForm(f);

    QGroupBox* border = MakeGroupBox(formatTab, "BubbleSerGroupBorder", "Border");
    Border = std::make_unique<PenGroup>(border, PenGroupSetup::WithPrefix("BubbleSerBorder", 1, 10), keys);
    EndForm(FormGrid(border));

    columns->addWidget(format, 0, 0);
    columns->addWidget(border, 0, 1);
    columns->setRowStretch(1, 1);
    columns->setColumnStretch(2, 1);

    General = std::make_unique<SeriesGeneralTab>(AddTab(BubbleSerTabs, "General"), "BubbleSer", h);
    Marks = std::make_unique<MarksTab>(AddTab(BubbleSerTabs, "Marks"), "BubbleSerMarks", h, keys, keys);

    BindSelect(BubbleSerStyle, Call(h, &SeriesHandlers::SeriesPointerStyleSelect));
    BindClick(BubbleSerColor, Call(h, &SeriesHandlers::SeriesColorClick));
    BindClick(BubbleSerColorEach, Call(h, &SeriesHandlers::SeriesColorEachClick));
    BindClick(Border->Color, Call(h, &SeriesHandlers::SeriesPointerBorderColorClick));
    BindClick(Border->Visible, Call(h, &SeriesHandlers::SeriesPointerBorderVisibleClick));
    BindSelect(Border->Style, Call(h, &SeriesHandlers::SeriesPointerBorderStyleSelect));
    BindChange(Border->Width->Edit, Call(h, &SeriesHandlers::SeriesPointerBorderWidthChange));
}

void BubbleSeriesPage::Load(const chart::TBubbleSeries& s)
{
    using namespace chart;
    ShowOptionText(BubbleSerStyle, EnumNames<TSeriesPointerStyle>().value(s.Pointer.Style()));
    BubbleSerColor->SetColor(s.SeriesColor());
    gui::SetChecked(BubbleSerColorEach, s.ColorEachPoint());
    Border->Load(s.Pointer.Pen);
    General->Load(s);
    Marks->Load(s.Marks);
}

}  // namespace charteditor
