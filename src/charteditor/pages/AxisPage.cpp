/*
 * Builds the Axis page's six tabs, most of them as nested sub-tabs holding form grids, and then
 * connects the editing controls to one shared handler. The page serves all four axes.
 * ChartAxisValueChange passes the sender to ApplyAxisPage once per axis, together with that axis's
 * PageLoaded flag from EditorState. The Create*Tab calls fill the members that Bind walks through,
 * so Bind must run after all of them. The two "Change..." buttons are wired apart from the others,
 * to the limit prompt handlers.
 */
#include "charteditor/pages/AxisPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "chart/Chart.h"
#include "charteditor/EditorState.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/FormRows.h"
#include "charteditor/pages/PageParts.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {
namespace {

// Width in pixels for edits that hold real numbers. The log base edit gets 40 more pixels.
constexpr int kRealEditWidth = 70;

// A tab holding tabs of its own, named after the page's tabs and caption.
QTabWidget* SubTabs(QWidget* tab, const QString& name)
{
    // The inner tab widget is the grid's only cell, so it fills the whole tab inside a 4-pixel
    // margin.
    auto* layout = new QGridLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* tabs = new QTabWidget(tab);
    tabs->setObjectName(name);
    layout->addWidget(tabs, 0, 0);
    return tabs;
}

// A labelled edit without up-down; keys: its key filter, or none.
gui::LabeledEdit* MakeEdit(QWidget* parent, const QString& name, const QString& caption, const QString& text,
                           const gui::KeyPressHandler& keys)
{
    auto* edit = new gui::LabeledEdit(parent);
    edit->setObjectName(name);
    edit->EditLabel()->SetCaption(caption);
    edit->setText(text);
    // The key filter is installed only when keys tests true. The title caption edit is built with
    // a default-constructed handler.
    if (keys)
        gui::OnKeyPress(edit, keys);
    return edit;
}

std::unique_ptr<IntegerField> MakeField(QWidget* parent, const IntegerFieldSetup& setup, const gui::KeyPressHandler& keys,
                                        QGridLayout* grid)
{
    // The field's widgets are added to grid, and the caller owns the field through the returned
    // pointer.
    auto field = std::make_unique<IntegerField>(parent, setup, keys);
    field->AddTo(grid);
    return field;
}

// A pen group in a group box of its own.
std::unique_ptr<PenGroup> MakePenBox(QWidget* parent, const QString& prefix, const QString& title, int widthMin,
                                     int widthMax, const gui::KeyPressHandler& keys, QGroupBox*& box)
{
    // The box is named prefix plus "Group", for example "AxisGridGroup" for "AxisGrid". box is an
    // out-parameter so the caller can place the box in its own layout.
    box = MakeGroupBox(parent, prefix + "Group", title);
    // WithPrefix builds the pen's setup from prefix and the width range the caller passes.
    return std::make_unique<PenGroup>(box, PenGroupSetup::WithPrefix(prefix, widthMin, widthMax), keys);
}

}  // namespace

// The tabs are added in display order. Bind needs every control member that these calls create, so
// it comes last.
AxisPage::AxisPage(QTabWidget* page, chart::TChart& chart, const gui::KeyPressHandler& keys) : chart_(chart)
{
    CreateScalesTab(AddTab(page, "Scales"), keys);
    CreateTitleTab(AddTab(page, "Title"), keys);
    CreateLabelsTab(AddTab(page, "Labels"), keys);
    CreateTicksTab(AddTab(page, "Ticks"), keys);
    CreateGridTab(AddTab(page, "Grid"), keys);
    CreatePositionTab(AddTab(page, "Position"), keys);
    Bind();
}

AxisPage::~AxisPage() = default;

void AxisPage::CreateScalesTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    AxisScalesTabs = SubTabs(tab, "AxisScalesTabs");
    QWidget* options = AddTab(AxisScalesTabs, "Options");
    QGridLayout* o = FormGrid(options);
    AxisAutomatic = MakeCheckBox(options, "AxisAutomatic", "Automatic");
    AddFormRow(o, AxisAutomatic);
    AxisVisible = MakeCheckBox(options, "AxisVisible", "Visible");
    AddFormRow(o, AxisVisible);
    AxisLogarithmic = MakeCheckBox(options, "AxisLogarithmic", "Logarithmic");
    AddFormRow(o, AxisLogarithmic);
    AxisInverted = MakeCheckBox(options, "AxisInverted", "Inverted");
    AddFormRow(o, AxisInverted);
    AxisLogBase = MakeEdit(options, "AxisLogBase", "Log base:", "10", keys);
    // The log base edit is 110 pixels wide. The "e" box shares its row, and the edit's own label
    // serves as the row caption.
    AxisLogBase->setFixedWidth(kRealEditWidth + 40);
    eLogBase = MakeCheckBox(options, "eLogBase", "e");
    auto* base = new QHBoxLayout;
    base->addWidget(AxisLogBase);
    base->addWidget(eLogBase);
    AddFormRow(o, AxisLogBase->EditLabel(), base);
    EndForm(o);

    // The Minimum and Maximum tabs come from one helper, and their controls are copied into named
    // members. The offset fields are moved out, because the returned struct owns them through
    // unique_ptr.
    LimitControls minimum = CreateLimitTab(AddTab(AxisScalesTabs, "Minimum"), "Minimum", keys);
    AxisMinimum = minimum.label;
    AxisMinimumChange = minimum.change;
    AxisAutomaticMinimum = minimum.autoBox;
    AxisMinimumRound = minimum.round;
    AxisMinimumOffset = std::move(minimum.offset);
    LimitControls maximum = CreateLimitTab(AddTab(AxisScalesTabs, "Maximum"), "Maximum", keys);
    AxisMaximum = maximum.label;
    AxisMaximumChange = maximum.change;
    AxisAutomaticMaximum = maximum.autoBox;
    AxisMaximumRound = maximum.round;
    AxisMaximumOffset = std::move(maximum.offset);
}

// The value, its "Change..." button, "Auto", "Round" and "Offset:", named
// after word ("AxisMinimum", "AxisAutomaticMinimum", "AxisMinimumRound").
AxisPage::LimitControls AxisPage::CreateLimitTab(QWidget* tab, const QString& word, const gui::KeyPressHandler& keys)
{
    QGridLayout* grid = FormGrid(tab);
    auto* value = new QLabel(tab);
    value->setObjectName("Axis" + word);
    // The label starts empty. ChangeLimit writes AxisLimitText into it when a new limit is typed.
    value->setMinimumWidth(110);
    auto* change = new QPushButton("Change...", tab);
    change->setObjectName("Axis" + word + "Change");
    // With autoDefault off, the button does not become the dialog's default button when it takes
    // focus.
    change->setAutoDefault(false);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(value);
    valueRow->addWidget(change);
    valueRow->addStretch(1);
    // The value row takes the grid's next free row and spans three columns, above the Auto, Round
    // and Offset rows.
    grid->addLayout(valueRow, NextRow(grid), 0, 1, 3);
    QCheckBox* autoBox = MakeCheckBox(tab, "AxisAutomatic" + word, "Auto");
    AddFormRow(grid, autoBox);
    QCheckBox* round = MakeCheckBox(tab, "Axis" + word + "Round", "Round");
    AddFormRow(grid, round);
    // The offset runs from -1000 to 1000, the only range on the page that allows negative values.
    auto offset = MakeField(tab, {"Axis" + word + "Offset", "Offset:", -1000, 1000, "0"}, keys, grid);
    EndForm(grid);
    // The values follow the order of LimitControls' members: label, change, autoBox, round,
    // offset.
    return {value, change, autoBox, round, std::move(offset)};
}

void AxisPage::CreateTitleTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    AxisTitleTabs = SubTabs(tab, "AxisTitleTabs");
    QWidget* style = AddTab(AxisTitleTabs, "Style");
    QGridLayout* s = FormGrid(style);
    // The caption edit gets no key filter, unlike every other edit on the page.
    AxisTitleCaption = MakeEdit(style, "AxisTitleCaption", "Title:", QString(), gui::KeyPressHandler());
    AxisTitleCaption->setMinimumWidth(200);
    AddFormRow(s, AxisTitleCaption->EditLabel(), AxisTitleCaption);
    AxisTitleAngle = MakeField(style, {"AxisTitleAngle", "Angle:", 0, 360, "0"}, keys, s);
    AxisTitleSize = MakeField(style, {"AxisTitleSize", "Size:", 0, 50, "0"}, keys, s);
    AxisTitleVisible = MakeCheckBox(style, "AxisTitleVisible", "Visible");
    AddFormRow(s, AxisTitleVisible);
    EndForm(s);

    QWidget* format = AddTab(AxisTitleTabs, "Format");
    auto* columns = new QGridLayout(format);
    QGroupBox* border = nullptr;
    // border receives the pen's group box. This pen's width runs from 1 to 10, while the pens on
    // the Ticks and Grid tabs allow 0 to 100.
    AxisTitlePen = MakePenBox(format, "AxisTitlePen", "Border", 1, 10, keys, border);
    EndForm(FormGrid(border));
    QWidget* fill = new QWidget(format);
    QGridLayout* f = FormGrid(fill);
    // Zero margins keep the fill controls flush in the column under the border box.
    f->setContentsMargins(0, 0, 0, 0);
    AxisTitleColor = MakeColorButton(fill, "AxisTitleColor");
    AddFormRow(f, AxisTitleColor);
    AxisTitleTransparent = MakeCheckBox(fill, "AxisTitleTransparent", "Transparent");
    AddFormRow(f, AxisTitleTransparent);
    AxisTitleTransparency = MakeField(fill, {"AxisTitleTransparency", "Transparency:", 1, 100, "1"}, keys, f);
    EndForm(f);
    QGroupBox* shadow = MakeGroupBox(format, "AxisTitleShadowGroup", "Shadow");
    // No smooth name is passed, so this shadow has no Smooth box, and Bind skips it.
    AxisTitleShadow = std::make_unique<ShadowGroup>(shadow, PrefixedShadow("AxisTitleShadow"), keys);
    EndForm(FormGrid(shadow));
    columns->addWidget(border, 0, 0);
    columns->addWidget(fill, 1, 0);
    // The shadow box spans both rows of column 1. Row 1 and column 2 take the spare space, so the
    // border box and the fill controls stay compact at the top left.
    columns->addWidget(shadow, 0, 1, 2, 1);
    columns->setRowStretch(1, 1);
    columns->setColumnStretch(2, 1);

    AxisTitleFont = std::make_unique<FontGroup>(AddTab(AxisTitleTabs, "Text"),
                                                FontGroupSetup{"AxisTitleFont", "Font:", "AxisTitleFontStyle"}, keys);
    // EndForm is applied to the grid of the widget that holds the font's Name control.
    EndForm(FormGrid(AxisTitleFont->Name->parentWidget()));
}

void AxisPage::CreateLabelsTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    AxisLabelsTabs = SubTabs(tab, "AxisLabelsTabs");
    QWidget* style = AddTab(AxisLabelsTabs, "Style");
    auto* columns = new QHBoxLayout(style);
    auto* boxes = new QWidget(style);
    QGridLayout* b = FormGrid(boxes);
    AxisLabels = MakeCheckBox(boxes, "AxisLabels", "Visible");
    AxisLabelsMultiLine = MakeCheckBox(boxes, "AxisLabelsMultiLine", "Multi-line");
    AxisRoundFirstLabel = MakeCheckBox(boxes, "AxisRoundFirstLabel", "Round First");
    AxisLabelsOnAxis = MakeCheckBox(boxes, "AxisLabelsOnAxis", "Label on Axis");
    AxisLabelsAlternate = MakeCheckBox(boxes, "AxisLabelsAlternate", "Alternate");
    // One form row per box, in the order of this list.
    for (QCheckBox* box : {AxisLabels, AxisLabelsMultiLine, AxisRoundFirstLabel, AxisLabelsOnAxis, AxisLabelsAlternate})
        AddFormRow(b, box);
    EndForm(b);
    auto* fields = new QWidget(style);
    QGridLayout* f = FormGrid(fields);
    AxisLabelsSize = MakeField(fields, {"AxisLabelsSize", "Size:", 0, 50, "0"}, keys, f);
    AxisLabelsAngle = MakeField(fields, {"AxisLabelsAngle", "Angle", 0, 360, "0"}, keys, f);
    // The minimum separation is a percentage from 0 to 100.
    AxisLabelsSeparation = MakeField(fields, {"AxisLabelsSeparation", "Min. Separation %:", 0, 100, "0"}, keys, f);
    AxisLabelStyle = MakeOptionList(fields, "AxisLabelStyle");
    AddFormRow(f, MakeCaption(fields, "Style:", AxisLabelStyle), AxisLabelStyle);
    EndForm(f);
    columns->addWidget(boxes);
    columns->addWidget(fields);
    columns->addStretch(1);

    QWidget* format = AddTab(AxisLabelsTabs, "Format");
    QGridLayout* m = FormGrid(format);
    AxisValuesFormat = MakeOptionList(format, "AxisValuesFormat");
    // The list of preset format patterns is fixed here. AxisValuesFormat appears in none of the
    // lists in Bind.
    AxisValuesFormat->addItems({"#,##0.###", "0", "0.0", "0.#", "#.#", "#,##0.00;(#,##0.00)", "00e-0",
                                "#.0\"x10\"E+0", "#.#x10E-#"});
    AddFormRow(m, MakeCaption(format, "Values Format:", AxisValuesFormat), AxisValuesFormat);
    AxisLabelsExponent = MakeCheckBox(format, "AxisLabelsExponent", "Exponential");
    AddFormRow(m, AxisLabelsExponent);
    AxisLabelsAlign = MakeCheckBox(format, "AxisLabelsAlign", "Default Alignment");
    AddFormRow(m, AxisLabelsAlign);
    EndForm(m);

    AxisLabelsFont = std::make_unique<FontGroup>(AddTab(AxisLabelsTabs, "Text"),
                                                 FontGroupSetup{"AxisLabelsFont", "Font:", "AxisLabelsFontStyle"}, keys);
    EndForm(FormGrid(AxisLabelsFont->Name->parentWidget()));
}

void AxisPage::CreateTicksTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    // Four pen boxes are laid out two by two: Axis and Ticks on top, Inner and Minor below.
    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(4, 4, 4, 4);
    QGroupBox* axis = nullptr;
    // The pens of the axis line and of every tick kind allow widths from 0 to 100.
    AxisAxis = MakePenBox(tab, "AxisAxis", "Axis", 0, 100, keys, axis);
    EndForm(FormGrid(axis));

    QGroupBox* ticks = nullptr;
    AxisTicks = MakePenBox(tab, "AxisTicks", "Ticks", 0, 100, keys, ticks);
    // The length field goes into the ticks box's grid, below the pen's own rows.
    AxisTickLength = MakeField(ticks, {"AxisTickLength", "Len:", 0, 100, "0"}, keys, FormGrid(ticks));
    AxisTickOnLabelsOnly = MakeCheckBox(ticks, "AxisTickOnLabelsOnly", "At Labels Only");
    AddFormRow(FormGrid(ticks), AxisTickOnLabelsOnly);
    EndForm(FormGrid(ticks));

    QGroupBox* inner = nullptr;
    AxisTicksInner = MakePenBox(tab, "AxisTicksInner", "Inner", 0, 100, keys, inner);
    AxisTickInnerLength = MakeField(inner, {"AxisTickInnerLength", "Len:", 0, 100, "0"}, keys, FormGrid(inner));
    EndForm(FormGrid(inner));

    QGroupBox* minor = nullptr;
    AxisMinorTicks = MakePenBox(tab, "AxisMinorTicks", "Minor", 0, 100, keys, minor);
    AxisMinorTickLength = MakeField(minor, {"AxisMinorTickLength", "Len:", 0, 100, "0"}, keys, FormGrid(minor));
    // Minor ticks also get a count field, 0 to 100, after their length.
    AxisMinorTickCount = MakeField(minor, {"AxisMinorTickCount", "Count:", 0, 100, "0"}, keys, FormGrid(minor));
    EndForm(FormGrid(minor));

    grid->addWidget(axis, 0, 0);
    grid->addWidget(ticks, 0, 1);
    grid->addWidget(inner, 1, 0);
    grid->addWidget(minor, 1, 1);
    // Column 2 and row 2 stay empty and take the spare space, so the four boxes keep their natural
    // size at the top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
}

void AxisPage::CreateGridTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    auto* columns = new QGridLayout(tab);
    QGroupBox* grid = nullptr;
    AxisGrid = MakePenBox(tab, "AxisGrid", "Grid", 0, 100, keys, grid);
    EndForm(FormGrid(grid));
    auto* more = new QWidget(tab);
    QGridLayout* m = FormGrid(more);
    AxisGridCentered = MakeCheckBox(more, "AxisGridCentered", "Centered");
    AddFormRow(m, AxisGridCentered);
    // The grid's Z position is a plain labelled edit rather than an IntegerField. It gets the key
    // filter but no range.
    AxisGridZPosition = MakeEdit(more, "AxisGridZPosition", "Z:", "0", keys);
    AxisGridZPosition->setFixedWidth(kRealEditWidth);
    AddFormRow(m, AxisGridZPosition->EditLabel(), AxisGridZPosition);
    AxisGridDrawEvery = MakeField(more, {"AxisGridDrawEvery", "Draw every:", 0, 100, "0"}, keys, m);
    EndForm(m);
    columns->addWidget(grid, 0, 0);
    columns->addWidget(more, 0, 1);
    columns->setColumnStretch(2, 1);
    columns->setRowStretch(1, 1);
}

void AxisPage::CreatePositionTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    QGridLayout* p = FormGrid(tab);
    // The four position percentages run from 0 to 100 and start at "0".
    AxisPositionPercent = MakeField(tab, {"AxisPositionPercent", "Position %:", 0, 100, "0"}, keys, p);
    AxisStartPosition = MakeField(tab, {"AxisStartPosition", "Start %:", 0, 100, "0"}, keys, p);
    AxisEndPosition = MakeField(tab, {"AxisEndPosition", "End %:", 0, 100, "0"}, keys, p);
    AxisZPosition = MakeField(tab, {"AxisZPosition", "Z %:", 0, 100, "0"}, keys, p);
    // Only each field's edit is narrowed to the real-number width; the captions that AddTo placed
    // keep their size.
    for (IntegerField* field : {AxisPositionPercent.get(), AxisStartPosition.get(), AxisEndPosition.get(),
                                AxisZPosition.get()})
        field->Edit->setFixedWidth(kRealEditWidth);
    AxisPositionUnits = MakeOptionList(tab, "AxisPositionUnits");
    AddFormRow(p, MakeCaption(tab, "Units:", AxisPositionUnits), AxisPositionUnits);
    EndForm(p);
}

void AxisPage::Bind()
{
    // One SenderHandler serves every control. ApplyAxisPage receives the sender, so it can tell
    // the controls apart.
    const SenderHandler change = Call(*this, &AxisPage::ChartAxisValueChange);
    // eLogBase, AxisLogBase, AxisValuesFormat and the two Change buttons appear in none of the
    // lists passed to this handler.
    for (QCheckBox* box :
         {AxisAutomatic, AxisVisible, AxisLogarithmic, AxisInverted, AxisAutomaticMinimum, AxisMinimumRound,
          AxisAutomaticMaximum, AxisMaximumRound, AxisTitleVisible, AxisTitleTransparent, AxisLabels,
          AxisLabelsMultiLine, AxisRoundFirstLabel, AxisLabelsOnAxis, AxisLabelsAlternate, AxisLabelsExponent,
          AxisLabelsAlign, AxisTickOnLabelsOnly, AxisGridCentered})
        BindClick(box, change);
    // Each field is bound through its Edit widget, not through the IntegerField itself.
    for (IntegerField* field :
         {AxisMinimumOffset.get(), AxisMaximumOffset.get(), AxisTitleAngle.get(), AxisTitleSize.get(),
          AxisTitleTransparency.get(), AxisLabelsSize.get(), AxisLabelsAngle.get(), AxisLabelsSeparation.get(),
          AxisTickLength.get(), AxisTickInnerLength.get(), AxisMinorTickLength.get(), AxisMinorTickCount.get(),
          AxisGridDrawEvery.get(), AxisPositionPercent.get(), AxisStartPosition.get(), AxisEndPosition.get(),
          AxisZPosition.get()})
        BindChange(field->Edit, change);
    BindChange(AxisTitleCaption, change);
    BindChange(AxisGridZPosition, change);
    BindClick(AxisTitleColor, change);
    BindSelect(AxisLabelStyle, change);
    BindSelect(AxisPositionUnits, change);
    // Each of the six pens binds the same four controls: Visible, Color, the width edit and the
    // style list.
    for (PenGroup* pen : {AxisTitlePen.get(), AxisAxis.get(), AxisTicks.get(), AxisTicksInner.get(),
                          AxisMinorTicks.get(), AxisGrid.get()}) {
        BindClick(pen->Visible, change);
        BindClick(pen->Color, change);
        BindChange(pen->Width->Edit, change);
        BindSelect(pen->Style, change);
    }
    // The title shadow binds only Visible, Color and its two sizes, since it was built without a
    // Smooth box.
    BindClick(AxisTitleShadow->Visible, change);
    BindClick(AxisTitleShadow->Color, change);
    BindChange(AxisTitleShadow->HorizSize.Edit, change);
    BindChange(AxisTitleShadow->VertSize.Edit, change);
    // Both fonts bind the name list, the size edit, the colour button and the Bold, Italic,
    // Underline and Strikeout boxes.
    for (FontGroup* font : {AxisTitleFont.get(), AxisLabelsFont.get()}) {
        BindSelect(font->Name, change);
        BindChange(font->Size.Edit, change);
        BindClick(font->Color, change);
        for (QCheckBox* box : {font->Bold, font->Italic, font->Underline, font->Strikeout})
            BindClick(box, change);
    }
    // The Change buttons do not go through ChartAxisValueChange. Their handlers write the limit
    // directly into the axis that LoadedAxis finds.
    gui::OnClick(AxisMinimumChange, [this] { AxisValueMinimumClick(); });
    gui::OnClick(AxisMaximumChange, [this] { AxisMaximumChangeClick(); });
}

void AxisPage::ChartAxisValueChange(QObject* sender)
{
    using charteditor::PageId;
    // All four calls run on every change, in the order left, right, top, bottom. LoadedAxis checks
    // the axes in a different order: left, bottom, right, top.
    const auto& loaded = EditorState().PageLoaded;
    ApplyAxisPage(sender, chart_.LeftAxis, loaded[PageId::LeftAxis]);
    ApplyAxisPage(sender, chart_.RightAxis, loaded[PageId::RightAxis]);
    ApplyAxisPage(sender, chart_.TopAxis, loaded[PageId::TopAxis]);
    ApplyAxisPage(sender, chart_.BottomAxis, loaded[PageId::BottomAxis]);
}

}  // namespace charteditor
