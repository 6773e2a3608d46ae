/*
 * Builds the marks tab of a bar or bubble series page as a nested tab box (Format, Text, Shadow)
 * and writes each control's change straight into the marks of the selected series. Every handler
 * reads its value from the sender control and writes one field. A handler writes nothing when the
 * selected series is neither a bar nor a bubble series. The edit handlers, the font colour and all
 * shadow handlers look the marks up through SelectedMarksWhenLoaded; the other handlers use
 * SelectedMarks.
 */
#include "charteditor/pages/MarksTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SenderValues.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "charteditor/pages/SeriesKinds.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {

MarksTab::MarksTab(QWidget* tab, const QString& prefix, SeriesHandlers& series, const gui::KeyPressHandler& keys,
                   const gui::KeyPressHandler& arrowKeys)
    : series_(series)
{
    auto* layout = new QGridLayout(tab);
    auto* tabs = new QTabWidget(tab);
    // Like every control of this tab, the inner tab box is named from the prefix, for example
    // "BarSerMarksTabs".
    tabs->setObjectName(prefix + "Tabs");
    layout->addWidget(tabs, 0, 0);

    QWidget* format = AddTab(tabs, "Format");
    QGridLayout* f = FormGrid(format);
    Visible = MakeCheckBox(format, prefix + "Visible", "Visible");
    AddFormRow(f, Visible);
    Color = MakeColorButton(format, prefix + "Color");
    AddFormRow(f, Color);
    Transparent = MakeCheckBox(format, prefix + "Transparent", "Transparent");
    AddFormRow(f, Transparent);
    QGroupBox* arrows = MakeGroupBox(format, prefix + "Arrows", "Arrows");
    PenGroupSetup arrowSetup;
    arrowSetup.colorName = prefix + "ArrowColor";
    arrowSetup.visibleName = prefix + "ArrowVisib";
    arrowSetup.width = {prefix + "ArrowWidth", "Width:", 1, 100, "1"};
    // The arrow's width and length take arrowKeys rather than keys, so their edits get their own
    // key handling.
    Arrow = std::make_unique<PenGroup>(arrows, arrowSetup, arrowKeys);
    ArrowLength = std::make_unique<IntegerField>(arrows, IntegerFieldSetup{prefix + "ArrowLength", "Length:", 1, 100, "1"},
                                                 arrowKeys);
    ArrowLength->AddTo(FormGrid(arrows));
    // The arrow's group beside the first three controls.
    f->addWidget(arrows, 0, 2, 4, 1, Qt::AlignTop | Qt::AlignLeft);
    // Column 3 stays empty and takes the spare width, so the rows and the arrows group keep their
    // natural widths at the left.
    f->setColumnStretch(3, 1);
    EndForm(f);

    QWidget* text = AddTab(tabs, "Text");
    QGroupBox* font = MakeGroupBox(text, prefix + "FontGroup", "Font");
    Font = std::make_unique<FontGroup>(font, FontGroupSetup{prefix + "Font", "Name:"}, keys);
    QGridLayout* t = FormGrid(text);
    AddFormRow(t, font);
    EndForm(t);

    QWidget* shadow = AddTab(tabs, "Shadow");
    Shadow = std::make_unique<ShadowGroup>(shadow,
                                           ShadowGroupSetup{prefix + "ShadowVisib", prefix + "ShadowColor",
                                                           prefix + "ShadowSizeHor", prefix + "ShadowSizeVert",
                                                           prefix + "ShadowSize", 1, 100, "1"},
                                           keys);
    EndForm(FormGrid(shadow));

    // Bind runs last because it reaches into every group built above, such as Arrow->Width and
    // Font->Size.
    Bind();
}

MarksTab::~MarksTab() = default;

void MarksTab::Bind()
{
    BindClick(Visible, Call(*this, &MarksTab::SeriesMarksVisibleClick));
    BindClick(Color, Call(*this, &MarksTab::SeriesMarksColorClick));
    BindClick(Transparent, Call(*this, &MarksTab::SeriesMarksTransparentClick));
    BindClick(Arrow->Color, Call(*this, &MarksTab::SeriesMarksArrowColorClick));
    BindClick(Arrow->Visible, Call(*this, &MarksTab::SeriesMarksArrowVisibClick));
    BindChange(Arrow->Width->Edit, Call(*this, &MarksTab::SeriesMarksArrowWidthChange));
    BindChange(ArrowLength->Edit, Call(*this, &MarksTab::SeriesMarksArrowLengthChange));
    BindSelect(Font->Name, Call(*this, &MarksTab::SeriesMarksFontNameSelect));
    BindChange(Font->Size.Edit, Call(*this, &MarksTab::SeriesMarksFontSizeChange));
    // Each style box gets a lambda that carries its style, so the four boxes share
    // SetSeriesMarksFontStyle.
    for (chart::TFontStyle style : {chart::fsBold, chart::fsItalic, chart::fsUnderline, chart::fsStrikeOut})
        BindClick(Font->StyleBox(style), [this, style](QObject* sender) { SetSeriesMarksFontStyle(sender, style); });
    BindClick(Font->Color, Call(*this, &MarksTab::SeriesMarksFontColorClick));
    BindClick(Shadow->Color, Call(*this, &MarksTab::SeriesMarksShadowColorClick));
    BindClick(Shadow->Visible, Call(*this, &MarksTab::SeriesMarksShadowVisibClick));
    BindChange(Shadow->HorizSize.Edit, Call(*this, &MarksTab::SeriesMarksShadowHorSizeChange));
    BindChange(Shadow->VertSize.Edit, Call(*this, &MarksTab::SeriesMarksShadowVertSizeChange));
}

void MarksTab::Load(const chart::TSeriesMarks& marks)
{
    // Each control gets the marks' current value; the groups load their own parts of the marks.
    gui::SetChecked(Visible, marks.Visible());
    Color->SetColor(marks.Color());
    gui::SetChecked(Transparent, marks.Transparent());
    Arrow->Load(marks.Arrow);
    // ArrowLength is a plain field, so it is loaded apart from the arrow's pen group.
    ArrowLength->Load(marks.ArrowLength());
    Font->Load(marks.Font);
    Shadow->Load(marks.Shadow);
}

chart::TSeriesMarks* MarksTab::SelectedMarks() const
{
    // A series that passes neither kind check yields null, and every caller then writes nothing.
    chart::TChartSeries* s = series_.Selected();
    if (OfKind<chart::TBarSeries>(s) != nullptr || OfKind<chart::TBubbleSeries>(s) != nullptr)
        return &s->Marks;
    return nullptr;
}

chart::TSeriesMarks* MarksTab::SelectedMarksWhenLoaded() const
{
    // Differs from SelectedMarks only in the kind test; callers likewise write nothing on null.
    chart::TChartSeries* s = series_.Selected();
    if (OfKindWhileLoaded<chart::TBarSeries>(s) != nullptr || OfKindWhileLoaded<chart::TBubbleSeries>(s) != nullptr)
        return &s->Marks;
    return nullptr;
}

void MarksTab::SeriesMarksVisibleClick(QObject* sender)
{
    // Writes the box's state as it is after the click, read from the sender.
    if (chart::TSeriesMarks* m = SelectedMarks())
        m->Visible = Checked(sender);
}

void MarksTab::SeriesMarksColorClick(QObject* sender)
{
    // ButtonColor reads the colour the sender button now shows.
    if (chart::TSeriesMarks* m = SelectedMarks())
        m->Color = ButtonColor(sender);
}

void MarksTab::SeriesMarksTransparentClick(QObject* sender)
{
    if (chart::TSeriesMarks* m = SelectedMarks())
        m->Transparent = Checked(sender);
}

void MarksTab::SeriesMarksArrowColorClick(QObject* sender)
{
    if (chart::TSeriesMarks* m = SelectedMarks())
        m->Arrow.Color = ButtonColor(sender);
}

void MarksTab::SeriesMarksArrowVisibClick(QObject* sender)
{
    if (chart::TSeriesMarks* m = SelectedMarks())
        m->Arrow.Visible = Checked(sender);
}

void MarksTab::SeriesMarksArrowWidthChange(QObject* sender)
{
    // Uses the loaded-only lookup, so text set in the edit while the series' page is not loaded
    // leaves the arrow width as it is.
    if (chart::TSeriesMarks* m = SelectedMarksWhenLoaded())
        m->Arrow.Width = EditInteger(sender);
}

void MarksTab::SeriesMarksArrowLengthChange(QObject* sender)
{
    if (chart::TSeriesMarks* m = SelectedMarksWhenLoaded())
        m->ArrowLength = EditInteger(sender);
}

void MarksTab::SeriesMarksFontNameSelect(QObject* sender)
{
    // ListPosition is negative when no entry is selected; the name is written only for a real
    // entry, taken from the sender list.
    const int position = ListPosition(sender);
    if (chart::TSeriesMarks* m = SelectedMarks(); m && position >= 0)
        m->Font.Name = ListEntry(sender, position);
}

void MarksTab::SeriesMarksFontSizeChange(QObject* sender)
{
    if (chart::TSeriesMarks* m = SelectedMarksWhenLoaded())
        m->Font.Size = EditInteger(sender);
}

void MarksTab::SeriesMarksFontColorClick(QObject* sender)
{
    // Unlike the other colour buttons on this tab's Format page, the font colour goes through the
    // loaded-only lookup.
    if (chart::TSeriesMarks* m = SelectedMarksWhenLoaded())
        m->Font.Color = ButtonColor(sender);
}

void MarksTab::SeriesMarksShadowColorClick(QObject* sender)
{
    if (chart::TSeriesMarks* m = SelectedMarksWhenLoaded())
        m->Shadow.Color = ButtonColor(sender);
}

void MarksTab::SeriesMarksShadowVisibClick(QObject* sender)
{
    if (chart::TSeriesMarks* m = SelectedMarksWhenLoaded())
        m->Shadow.Visible = Checked(sender);
}

void MarksTab::SeriesMarksShadowHorSizeChange(QObject* sender)
{
    if (chart::TSeriesMarks* m = SelectedMarksWhenLoaded())
        m->Shadow.HorizSize = EditInteger(sender);
}

void MarksTab::SeriesMarksShadowVertSizeChange(QObject* sender)
{
    if (chart::TSeriesMarks* m = SelectedMarksWhenLoaded())
        m->Shadow.VertSize = EditInteger(sender);
}

void MarksTab::SetSeriesMarksFontStyle(QObject* sender, chart::TFontStyle style)
{
    // A sender that is not a check box gives null here, and nothing is written.
    const auto* box = qobject_cast<const QCheckBox*>(sender);
    // StylesFromCheckBox changes only the given style. With Bold set and the Italic box checked,
    // the font becomes Bold and Italic; unchecking Bold then leaves Italic.
    if (chart::TSeriesMarks* m = SelectedMarks(); m && box)
        m->Font.Style = StylesFromCheckBox(m->Font.Style(), box, style);
}

}  // namespace charteditor
