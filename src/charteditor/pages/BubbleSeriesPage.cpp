/*
 * Builds the Bubble series page in the given group box and fills it from a bubble series: a Format
 * tab with the series format group beside a Border pen group, then General and Marks tabs built by
 * their own classes. Unlike the Bar page it binds no handlers itself; each group gets them in its
 * constructor.
 */
#include "charteditor/pages/BubbleSeriesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

#include "chart/BubbleSeries.h"
#include "charteditor/OptionEntries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {

BubbleSeriesPage::BubbleSeriesPage(QGroupBox* page, SeriesHandlers& h, const gui::KeyPressHandler& keys)
{
    BubbleSerTabs = MakeSeriesTabs(page, "BubbleSer");

    QWidget* formatTab = AddTab(BubbleSerTabs, "Format");
    auto* columns = new QGridLayout(formatTab);

    Format = std::make_unique<SeriesFormatGroup>(formatTab, "BubbleSer", "BubbleSerColorEach", h);

    QGroupBox* border = MakeGroupBox(formatTab, "BubbleSerGroupBorder", "Border");
    Border = MakePointerPen(border, PenGroupSetup::WithPrefix("BubbleSerBorder", 1, 10), keys, h);
    EndForm(FormGrid(border));

    columns->addWidget(Format->Group, 0, 0);
    columns->addWidget(border, 0, 1);
    columns->setRowStretch(1, 1);
    columns->setColumnStretch(2, 1);

    General = std::make_unique<SeriesGeneralTab>(AddTab(BubbleSerTabs, "General"), "BubbleSer", h);
    Marks = std::make_unique<MarksTab>(AddTab(BubbleSerTabs, "Marks"), "BubbleSerMarks", h, keys, keys);
}

void BubbleSeriesPage::Load(const chart::TBubbleSeries& s)
{
    using namespace chart;
    // The style and the border both come from the series' Pointer, not from series-level fields.
    Format->Load(OptionEntries<TSeriesPointerStyle>().value(s.Pointer.Style()), s);
    Border->Load(s.Pointer.Pen);
    General->Load(s);
    Marks->Load(s.Marks);
}

}  // namespace charteditor
