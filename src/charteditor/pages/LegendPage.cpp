/*
 * Builds the Legend page's eight tabs (Style, Position, Symbols, Title, Format, Border, Text,
 * Shadow) and binds most of their controls to ChartLegendValueChange. On any change, and only once
 * the page is loaded, that handler rewrites the whole legend from the controls. LoadLegendPage
 * goes the other way, copying each legend property into its control through small loaders for
 * pens, shadows and fonts. The symbol's border follows its own rule: with "Default border"
 * checked, the symbol's pen comes from the editor's saved pen and the Border group is disabled.
 * Font style boxes are written only for the box that sent the change.
 */
#include "charteditor/pages/LegendPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chart/Chart.h"
#include "charteditor/EditorState.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/groups/MemoLines.h"
#include "charteditor/pages/OptionValue.h"
#include "charteditor/pages/FormRows.h"
#include "charteditor/pages/PageParts.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {
namespace {

using namespace chart;

PenGroupSetup LegendPen(const QString& prefix)
{
    // The width's initial text is replaced with "0", the low end of the 0 to 100 range, in place
    // of whatever WithPrefix set.
    PenGroupSetup setup = PenGroupSetup::WithPrefix(prefix, 0, 100);
    setup.width.initialText = QStringLiteral("0");
    return setup;
}

void LoadPen(PenGroup& group, const TChartPen& pen)
{
    // Each control is set from the pen. The style list is shown by the option's name, not selected
    // by index.
    gui::SetChecked(group.Visible, pen.Visible());
    group.Color->SetColor(pen.Color());
    // Both the up-down position and the edit text are set, so the two agree.
    group.Width->LoadPositionAndText(pen.Width());
    ShowOptionText(group.Style, OptionName(pen.Style()));
}

void LoadShadow(ShadowGroup& group, const TTeeShadow& shadow)
{
    // Loads all five shadow controls, Smooth included, from the shadow.
    gui::SetChecked(group.Visible, shadow.Visible());
    group.Color->SetColor(shadow.Color());
    group.HorizSize.LoadPositionAndText(shadow.HorizSize());
    group.VertSize.LoadPositionAndText(shadow.VertSize());
    gui::SetChecked(group.Smooth, shadow.Smooth());
}

void LoadFont(FontGroup& group, const TChartFont& font)
{
    // Each of the four style boxes is checked exactly when the font's style set contains that
    // style.
    for (TFontStyle style : {fsItalic, fsBold, fsStrikeOut, fsUnderline})
        gui::SetChecked(group.StyleBox(style), font.Style().Contains(style));
    ShowOptionText(group.Name, font.Name());
    group.Size.LoadPositionAndText(font.Size());
    group.Color->SetColor(font.Color());
}

// Visible, colour, width, style.
void WritePen(TChartPen& pen, const PenGroup& group)
{
    // Visible and colour are set before the width, so a width edit that fails to convert leaves
    // those two already written.
    pen.Visible = group.Visible->isChecked();
    pen.Color = group.Color->Color();
    pen.Width = group.Width->Value();
    WriteSelectedOption(pen.Style, group.Style);
}

}  // namespace

LegendPage::LegendPage(QTabWidget* page, chart::TChart& chart, const gui::KeyPressHandler& keys) : chart_(chart)
{
    // Tabs are added in display order. Bind runs last because it touches controls from every tab.
    BuildStyleTab(AddTab(page, "Style"), keys);
    BuildPositionTab(AddTab(page, "Position"), keys);
    BuildSymbolsTab(AddTab(page, "Symbols"), keys);
    BuildTitleTab(AddTab(page, "Title"), keys);
    BuildFormatTab(AddTab(page, "Format"));
    BuildBorderTab(AddTab(page, "Border"), keys);

    QWidget* text = AddTab(page, "Text");
    // The Text tab holds only the legend's font group.
    Font = std::make_unique<FontGroup>(text, FontGroupSetup{"ChartLegendFont", "Font:", "ChartLegendFontStyle"}, keys);
    EndForm(FormGrid(text));

    QWidget* shadow = AddTab(page, "Shadow");
    QGroupBox* shadowGroup = AddGroupRow(shadow, "ChartLegendShadowGroup", "Shadow");
    // The Smooth box gets its own name here, beside the names PrefixedShadow builds.
    Shadow = std::make_unique<ShadowGroup>(shadowGroup, PrefixedShadow("ChartLegendShadow"), keys,
                                           "ChartLegendShadowSmooth");
    EndForm(FormGrid(shadow));

    Bind();
}

LegendPage::~LegendPage() = default;

void LegendPage::BuildStyleTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    // Two columns: the form on the left and the Dividing Lines group top-aligned beside it. The
    // trailing stretch keeps both at the left edge.
    auto* columns = new QHBoxLayout(tab);
    auto* left = new QWidget(tab);
    ChartLegendVisible = AddCheckRow(left, "ChartLegendVisible", "Visible");
    ChartLegendInverted = AddCheckRow(left, "ChartLegendInverted", "Inverted");
    ChartLegendFontSeriesColor = AddCheckRow(left, "ChartLegendFontSeriesColor", "Font Series Color");
    ChartLegendLegendStyle = AddOptionRow(left, "ChartLegendLegendStyle", "Legend Style:");
    ChartLegendTextStyle = AddOptionRow(left, "ChartLegendTextStyle", "Text Style:");
    // Only name and caption are given, so the setup's other members keep their defaults.
    ChartLegendVertSpacing = AddIntegerRow(left, {"ChartLegendVertSpacing", "Vert. Spacing:"}, keys);
    EndForm(FormGrid(left));

    QGroupBox* lines = MakeGroupBox(tab, "ChartLegendDividingLinesGroup", "Dividing Lines");
    DividingLines = std::make_unique<PenGroup>(lines, LegendPen("ChartLegendDividingLines"), keys);
    EndForm(FormGrid(lines));

    columns->addWidget(left);
    columns->addWidget(lines, 0, Qt::AlignTop);
    columns->addStretch(1);
}

void LegendPage::BuildPositionTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    auto* columns = new QHBoxLayout(tab);
    // The item order Left, Right, Top, Bottom must match laLeft to laBottom, because the checked
    // index is written into the legend as that enum.
    ChartLegendAlignment = std::make_unique<RadioGroup>(tab, "ChartLegendAlignment", "Position",
                                                        QStringList{"Left", "Right", "Top", "Bottom"});
    auto* right = new QWidget(tab);
    ChartLegendResizeChart = AddCheckRow(right, "ChartLegendResizeChart", "Resize Chart");
    // The margin may be negative, down to -1000.
    ChartLegendHorizMargin = AddIntegerRow(right, {"ChartLegendHorizMargin", "Margin:", -1000, 1000}, keys);
    ChartLegendTopPos = AddIntegerRow(right, {"ChartLegendTopPos", "Position Offset %:"}, keys);
    EndForm(FormGrid(right));

    columns->addWidget(ChartLegendAlignment->Box, 0, Qt::AlignTop);
    columns->addWidget(right, 0, Qt::AlignTop);
    columns->addStretch(1);
}

void LegendPage::BuildSymbolsTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    auto* columns = new QHBoxLayout(tab);
    auto* left = new QWidget(tab);
    ChartLegendSymbolVisible = AddCheckRow(left, "ChartLegendSymbolVisible", "Visible");
    ChartLegendSymbolContinuous = AddCheckRow(left, "ChartLegendSymbolContinuous", "Continuous");
    ChartLegendSymbolSquared = AddCheckRow(left, "ChartLegendSymbolSquared", "Squared");
    // Symbol width also takes -1000 to 1000, unlike the fields that keep the default range.
    ChartLegendSymbolWidth = AddIntegerRow(left, {"ChartLegendSymbolWidth", "Width:", -1000, 1000}, keys);
    ChartLegendSymbolWidthUnits = AddOptionRow(left, "ChartLegendSymbolWidthUnits", "Width Units:");
    ChartLegendSymbolPosition = AddOptionRow(left, "ChartLegendSymbolPosition", "Position:");
    ChartLegendSymbolDefaultPen = AddCheckRow(left, "ChartLegendSymbolDefaultPen", "Default border");
    EndForm(FormGrid(left));

    LegendSymbolsBorder = MakeGroupBox(tab, "LegendSymbolsBorder", "Border");
    SymbolPen = std::make_unique<PenGroup>(LegendSymbolsBorder, LegendPen("ChartLegendSymbolPen"), keys);
    EndForm(FormGrid(LegendSymbolsBorder));
    // Enabled by the first write-back with "Default border" unchecked.
    LegendSymbolsBorder->setEnabled(false);

    // The symbol's shadow is a separate group from the legend's own shadow on the Shadow tab.
    QGroupBox* shadow = MakeGroupBox(tab, "ChartLegendSymbolShadowGroup", "Shadow");
    SymbolShadow = std::make_unique<ShadowGroup>(shadow, PrefixedShadow("ChartLegendSymbolShadow"), keys,
                                                 "ChartLegendSymbolShadowSmooth");
    EndForm(FormGrid(shadow));

    // The Border group above the Shadow group, so the tab fits the window.
    auto* right = new QVBoxLayout;
    right->addWidget(LegendSymbolsBorder);
    right->addWidget(shadow);
    right->addStretch(1);
    columns->addWidget(left, 0, Qt::AlignTop);
    columns->addLayout(right);
    columns->addStretch(1);
}

void LegendPage::BuildTitleTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    auto* layout = new QGridLayout(tab);
    auto* tabs = new QTabWidget(tab);
    // The Title tab holds a second tab widget of its own, with Text and Font tabs.
    tabs->setObjectName("ChartLegendTitleTabs");
    layout->addWidget(tabs, 0, 0);

    QWidget* text = AddTab(tabs, "Text");
    auto* grid = new QGridLayout(text);
    ChartLegendTitleText = new QPlainTextEdit(text);
    ChartLegendTitleText->setObjectName("ChartLegendTitleText");
    // Wrapping is off, so each row shown is one line of the title text.
    ChartLegendTitleText->setLineWrapMode(QPlainTextEdit::NoWrap);
    grid->addWidget(MakeCaption(text, "Text:", ChartLegendTitleText), 0, 0, Qt::AlignTop);
    // The text box spans columns 1 and 2. Column 2 and row 0 stretch, so the box takes the spare
    // space while the alignment list keeps its own width.
    grid->addWidget(ChartLegendTitleText, 0, 1, 1, 2);
    ChartLegendTitleTextAlignment = MakeOptionList(text, "ChartLegendTitleTextAlignment");
    grid->addWidget(MakeCaption(text, "Text alignment:", ChartLegendTitleTextAlignment), 1, 0);
    grid->addWidget(ChartLegendTitleTextAlignment, 1, 1, Qt::AlignLeft);
    ChartLegendTitleVisible = MakeCheckBox(text, "ChartLegendTitleVisible", "Visible");
    grid->addWidget(ChartLegendTitleVisible, 2, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(0, 1);

    QWidget* font = AddTab(tabs, "Font");
    TitleFont = std::make_unique<FontGroup>(font, FontGroupSetup{"ChartLegendTitleFont", "Font:", "ChartLegendTitleFontStyle"}, keys);
    EndForm(FormGrid(font));
}

void LegendPage::BuildFormatTab(QWidget* tab)
{
    ChartLegendColor = MakeColorButton(tab, "ChartLegendColor");
    AddFormRow(FormGrid(tab), ChartLegendColor);
    // The Format tab holds only the legend's colour and transparency.
    ChartLegendTransparen = AddCheckRow(tab, "ChartLegendTransparen", "Transparent");
    EndForm(FormGrid(tab));
}

void LegendPage::BuildBorderTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    auto* columns = new QHBoxLayout(tab);
    auto* left = new QWidget(tab);
    // The bevel list and its size sit in the left column, and the Frame pen group sits beside
    // them.
    ChartLegendBevel = AddOptionRow(left, "ChartLegendBevel", "Bevel:");
    ChartLegendBevelWidth = AddIntegerRow(left, {"ChartLegendBevelWidth", "Size:"}, keys);
    EndForm(FormGrid(left));

    QGroupBox* frame = MakeGroupBox(tab, "ChartLegendFrameGroup", "Frame");
    Frame = std::make_unique<PenGroup>(frame, LegendPen("ChartLegendFrame"), keys);
    EndForm(FormGrid(frame));

    columns->addWidget(left, 0, Qt::AlignTop);
    columns->addWidget(frame, 0, Qt::AlignTop);
    columns->addStretch(1);
}

void LegendPage::Bind()
{
    // One handler serves every bound control, so any change writes the whole legend.
    const SenderHandler apply = [this](QObject* sender) { ChartLegendValueChange(sender); };
    for (QCheckBox* box : {ChartLegendVisible, ChartLegendInverted, ChartLegendFontSeriesColor,
                           ChartLegendResizeChart, ChartLegendSymbolVisible, ChartLegendSymbolContinuous,
                           ChartLegendSymbolSquared, ChartLegendSymbolDefaultPen, ChartLegendTransparen})
        BindClick(box, apply);
    for (QComboBox* list : {ChartLegendLegendStyle, ChartLegendTextStyle, ChartLegendSymbolWidthUnits,
                            ChartLegendSymbolPosition, ChartLegendBevel})
        BindSelect(list, apply);
    for (IntegerField* field : {ChartLegendVertSpacing.get(), ChartLegendHorizMargin.get(), ChartLegendTopPos.get(),
                                ChartLegendSymbolWidth.get(), ChartLegendBevelWidth.get()})
        BindChange(field->Edit, apply);
    // The three pen groups are bound the same way: visibility, colour, width edit and style list.
    for (PenGroup* pen : {DividingLines.get(), SymbolPen.get(), Frame.get()}) {
        BindClick(pen->Visible, apply);
        BindClick(pen->Color, apply);
        BindChange(pen->Width->Edit, apply);
        BindSelect(pen->Style, apply);
    }
    // Both shadow groups, the symbol's and the legend's, bind all five of their controls.
    for (ShadowGroup* shadow : {SymbolShadow.get(), Shadow.get()}) {
        BindClick(shadow->Visible, apply);
        BindClick(shadow->Color, apply);
        BindClick(shadow->Smooth, apply);
        BindChange(shadow->HorizSize.Edit, apply);
        BindChange(shadow->VertSize.Edit, apply);
    }
    for (FontGroup* font : {TitleFont.get(), Font.get()}) {
        BindSelect(font->Name, apply);
        BindChange(font->Size.Edit, apply);
        BindClick(font->Color, apply);
        for (TFontStyle style : {fsItalic, fsBold, fsStrikeOut, fsUnderline})
            BindClick(font->StyleBox(style), apply);
        // The style group box itself is bound too. When it is the sender, WriteFontStyle matches
        // none of the four boxes, so the style is left alone while everything else is written.
        BindClick(font->StyleGroup, apply);
    }
    BindClick(ChartLegendColor, apply);
    // The radio group passes no sender, so its box stands in as the sender.
    ChartLegendAlignment->OnClick([this] { ChartLegendValueChange(ChartLegendAlignment->Box); });
    // Each edit of the title text triggers a full write-back of the page.
    QObject::connect(ChartLegendTitleText, &QPlainTextEdit::textChanged, ChartLegendTitleText,
                     gui::Guarded([this] { ChartLegendValueChange(ChartLegendTitleText); }));
    // ChartLegendTitleTextAlignment and ChartLegendTitleVisible have no event
    // of their own: the next change of any other control writes them.
}

void LegendPage::LoadLegendPage()
{
    const TChartLegend& legend = chart_.Legend;
    gui::SetChecked(ChartLegendVisible, legend.Visible());
    gui::SetChecked(ChartLegendInverted, legend.Inverted());
    gui::SetChecked(ChartLegendFontSeriesColor, legend.FontSeriesColor());
    ChartLegendVertSpacing->LoadPositionAndText(legend.VertSpacing());
    ShowOptionText(ChartLegendLegendStyle, OptionName(legend.LegendStyle()));
    ShowOptionText(ChartLegendTextStyle, OptionName(legend.TextStyle()));
    LoadPen(*DividingLines, legend.DividingLines);

    // The alignment enum's value is used directly as the radio index.
    ChartLegendAlignment->SetItemIndex(legend.Alignment());
    gui::SetChecked(ChartLegendResizeChart, legend.ResizeChart());
    ChartLegendTopPos->LoadPositionAndText(legend.TopPos());
    ChartLegendHorizMargin->LoadPositionAndText(legend.HorizMargin());

    const TLegendSymbol& symbol = legend.Symbol;
    gui::SetChecked(ChartLegendSymbolVisible, symbol.Visible());
    gui::SetChecked(ChartLegendSymbolContinuous, symbol.Continuous());
    gui::SetChecked(ChartLegendSymbolSquared, symbol.Squared());
    ChartLegendSymbolWidth->LoadPositionAndText(symbol.Width());
    ShowOptionText(ChartLegendSymbolWidthUnits, OptionName(symbol.WidthUnits()));
    ShowOptionText(ChartLegendSymbolPosition, OptionName(symbol.Position()));
    LoadShadow(*SymbolShadow, symbol.Shadow);
    // The Border group keeps its enabled state until the next write-back.
    gui::SetChecked(ChartLegendSymbolDefaultPen, symbol.DefaultPen());
    // The Border controls show the symbol's current pen even while "Default border" is checked and
    // the group is disabled.
    LoadPen(*SymbolPen, symbol.Pen);

    // The title's lines are shown one per line in the text box.
    ShowMemoLines(ChartLegendTitleText, legend.Title.Text());
    ShowOptionText(ChartLegendTitleTextAlignment, OptionName(legend.Title.TextAlignment()));
    gui::SetChecked(ChartLegendTitleVisible, legend.Title.Visible());
    LoadFont(*TitleFont, legend.Title.Font);

    ChartLegendColor->SetColor(legend.Color());
    gui::SetChecked(ChartLegendTransparen, legend.Transparent());
    ShowOptionText(ChartLegendBevel, OptionName(legend.Bevel()));
    ChartLegendBevelWidth->LoadPositionAndText(legend.BevelWidth());
    LoadPen(*Frame, legend.Frame);

    LoadFont(*Font, legend.Font);
    LoadShadow(*Shadow, legend.Shadow);
}

void LegendPage::WriteFontStyle(chart::TChartFont& font, const FontGroup& group, const QObject* sender)
{
    // Only the box that sent the change is applied: that box, its style and the font's current
    // style set go to StylesFromCheckBox. Example: clicking Bold changes only how fsBold is
    // written, and any other sender leaves the font's style untouched.
    for (TFontStyle style : {fsItalic, fsBold, fsStrikeOut, fsUnderline})
        if (sender == group.StyleBox(style))
            font.Style = StylesFromCheckBox(font.Style(), group.StyleBox(style), style);
}

// The whole page in a fixed order; an edit whose text is no whole number
// stops it there with the conversion error, the values before it written.
void LegendPage::ChartLegendValueChange(QObject* sender)
{
    // Handlers fired before the page is loaded write nothing, including those fired while
    // LoadLegendPage fills the controls.
    if (!EditorState().PageLoaded[PageId::Legend])
        return;
    TChartLegend& legend = chart_.Legend;
    legend.Visible = ChartLegendVisible->isChecked();
    legend.Inverted = ChartLegendInverted->isChecked();
    legend.FontSeriesColor = ChartLegendFontSeriesColor->isChecked();
    legend.VertSpacing = ChartLegendVertSpacing->Value();
    WriteSelectedOption(legend.LegendStyle, ChartLegendLegendStyle);
    WriteSelectedOption(legend.TextStyle, ChartLegendTextStyle);
    WritePen(legend.DividingLines, *DividingLines);
    // An index outside laLeft to laBottom is not written, so the legend keeps its alignment.
    const int alignment = ChartLegendAlignment->ItemIndex();
    if (alignment >= laLeft && alignment <= laBottom)
        legend.Alignment = static_cast<TLegendAlignment>(alignment);
    legend.ResizeChart = ChartLegendResizeChart->isChecked();
    legend.TopPos = ChartLegendTopPos->Value();
    legend.HorizMargin = ChartLegendHorizMargin->Value();

    TLegendSymbol& symbol = legend.Symbol;
    symbol.Visible = ChartLegendSymbolVisible->isChecked();
    symbol.Continuous = ChartLegendSymbolContinuous->isChecked();
    symbol.Squared = ChartLegendSymbolSquared->isChecked();
    symbol.Width = ChartLegendSymbolWidth->Value();
    WriteSelectedOption(symbol.WidthUnits, ChartLegendSymbolWidthUnits);
    WriteSelectedOption(symbol.Position, ChartLegendSymbolPosition);
    symbol.Shadow.Visible = SymbolShadow->Visible->isChecked();
    symbol.Shadow.Color = SymbolShadow->Color->Color();
    symbol.Shadow.HorizSize = SymbolShadow->HorizSize.Value();
    symbol.Shadow.VertSize = SymbolShadow->VertSize.Value();
    symbol.Shadow.Smooth = SymbolShadow->Smooth->isChecked();
    // DefaultPen is written here before the pen itself is chosen below.
    symbol.DefaultPen = ChartLegendSymbolDefaultPen->isChecked();

    // With the default border the symbol keeps the pen it has (the saved
    // pen is that same pen) and the Border controls are not read.
    const bool defaultPen = ChartLegendSymbolDefaultPen->isChecked();
    // The Border group is enabled or disabled on every write-back, which is the only place its
    // state changes after construction.
    LegendSymbolsBorder->setEnabled(!defaultPen);
    if (defaultPen) {
        // If no pen has been saved, the symbol's pen is left as it is.
        if (const TChartPen* saved = EditorState().SavedLegendSymbolPen)
            symbol.Pen = *saved;
    } else {
        // Without the default border, the Border controls are written through the same helper as
        // the other pens.
        WritePen(symbol.Pen, *SymbolPen);
    }

    // The title text and its alignment and visibility are written on every change, although only
    // the text box has a handler of its own.
    legend.Title.Text = MemoLines(ChartLegendTitleText);
    WriteSelectedOption(legend.Title.TextAlignment, ChartLegendTitleTextAlignment);
    legend.Title.Visible = ChartLegendTitleVisible->isChecked();
    // The title font's style is applied first, and only for the box that sent the change; name,
    // size and colour follow.
    WriteFontStyle(legend.Title.Font, *TitleFont, sender);
    legend.Title.Font.Name = TitleFont->Name->currentText();
    legend.Title.Font.Size = TitleFont->Size.Value();
    legend.Title.Font.Color = TitleFont->Color->Color();

    legend.Color = ChartLegendColor->Color();
    legend.Transparent = ChartLegendTransparen->isChecked();
    WriteSelectedOption(legend.Bevel, ChartLegendBevel);
    legend.BevelWidth = ChartLegendBevelWidth->Value();
    // The frame uses the same fields as WritePen, but here the style comes before the width, so a
    // width that fails to convert still leaves the style written.
    legend.Frame.Visible = Frame->Visible->isChecked();
    legend.Frame.Color = Frame->Color->Color();
    WriteSelectedOption(legend.Frame.Style, Frame->Style);
    legend.Frame.Width = Frame->Width->Value();
    // The legend font writes size and colour before style and name, so a size that fails to
    // convert leaves style and name unwritten.
    legend.Font.Size = Font->Size.Value();
    legend.Font.Color = Font->Color->Color();
    WriteFontStyle(legend.Font, *Font, sender);
    legend.Font.Name = Font->Name->currentText();

    // The legend shadow comes last, so a failed conversion anywhere earlier leaves it unwritten.
    legend.Shadow.Visible = Shadow->Visible->isChecked();
    legend.Shadow.Color = Shadow->Color->Color();
    legend.Shadow.Smooth = Shadow->Smooth->isChecked();
    legend.Shadow.HorizSize = Shadow->HorizSize.Value();
    legend.Shadow.VertSize = Shadow->VertSize.Value();
}

}  // namespace charteditor
