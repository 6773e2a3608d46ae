/*
 * Builds the single Titles page that serves all four title blocks, with five tabs, and binds every
 * control to ChartTitlesValueChange. LoadTitlePage copies one block into the controls.
 * ChartTitlesValueChange offers the page to each block in turn, but ApplyTitlePage writes only a
 * block whose PageLoaded flag is set. Each write copies every control into the block, not just the
 * one that changed. The only exception is the font style, which is changed only from the sender.
 */
#include "charteditor/pages/TitlesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "chart/Chart.h"
#include "charteditor/EditorState.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/ChartPageFields.h"
#include "charteditor/pages/FormRows.h"
#include "charteditor/pages/OptionValue.h"
#include "charteditor/pages/PageParts.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "charteditor/groups/MemoLines.h"
#include "gui/LabeledEdit.h"
#include "gui/UpDown.h"

namespace charteditor {

// Bind must come last, because it reads members that the tab builders create (the pen, font and
// shadow groups). Before they exist those unique_ptrs are null.
TitlesPage::TitlesPage(QTabWidget* page, chart::TChart& chart, const gui::KeyPressHandler& keys) : chart_(chart)
{
    CreateStyleTab(AddTab(page, "Style"));
    CreateFormatTab(AddTab(page, "Format"), keys);
    CreateBorderTab(AddTab(page, "Border"), keys);

    QWidget* font = AddTab(page, "Font");
    ChartTitleFont = std::make_unique<FontGroup>(font, FontGroupSetup{"ChartTitleFont", "Font:", "ChartTitleFontStyle"},
                                                 keys);
    EndForm(FormGrid(font));

    QWidget* shadowTab = AddTab(page, "Shadow");
    // The shadow controls sit in their own group box, and that box is then laid out as the only
    // row of the tab's grid.
    QGroupBox* shadow = MakeGroupBox(shadowTab, "ChartTitleShadowGroup", "Shadow");
    ChartTitleShadow = std::make_unique<ShadowGroup>(shadow, PrefixedShadow("ChartTitleShadow"), keys);
    EndForm(FormGrid(shadow));
    QGridLayout* s = FormGrid(shadowTab);
    AddFormRow(s, shadow);
    EndForm(s);

    Bind();
}

TitlesPage::~TitlesPage() = default;

void TitlesPage::CreateStyleTab(QWidget* tab)
{
    QGridLayout* grid = FormGrid(tab);
    ChartTitleVisible = MakeCheckBox(tab, "ChartTitleVisible", "Visible");
    AddFormRow(grid, ChartTitleVisible);
    ChartTitleAdjustFrame = MakeCheckBox(tab, "ChartTitleAdjustFrame", "Adjust Frame");
    AddFormRow(grid, ChartTitleAdjustFrame);
    ChartTitleAlignment = MakeOptionList(tab, "ChartTitleAlignment");
    AddFormRow(grid, MakeCaption(tab, "Alignment:", ChartTitleAlignment), ChartTitleAlignment);
    // With wrapping off, each line on screen is one line of the text, matching the lines that
    // MemoLines writes back.
    ChartTitleText = new QPlainTextEdit(tab);
    ChartTitleText->setObjectName("ChartTitleText");
    ChartTitleText->setLineWrapMode(QPlainTextEdit::NoWrap);
    ChartTitleText->setMinimumWidth(260);
    // The caption is top-aligned in column 0 and the edit spans columns 1 and 2. The row stretch
    // gives the edit all the spare height.
    const int row = NextRow(grid);
    grid->addWidget(MakeCaption(tab, "Text:", ChartTitleText), row, 0, Qt::AlignTop);
    grid->addWidget(ChartTitleText, row, 1, 1, 2);
    grid->setRowStretch(row, 1);
}

void TitlesPage::CreateFormatTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    QGridLayout* grid = FormGrid(tab);
    ChartTitleTransparent = MakeCheckBox(tab, "ChartTitleTransparent", "Transparent");
    AddFormRow(grid, ChartTitleTransparent);
    ChartTitleTransparency =
        std::make_unique<IntegerField>(tab, IntegerFieldSetup{"ChartTitleTransparency", "Transparency:", 0, 100, "0"}, keys);
    ChartTitleTransparency->AddTo(grid);
    ChartTitleColor = MakeColorButton(tab, "ChartTitleColor");
    AddFormRow(grid, ChartTitleColor);
    EndForm(grid);
}

void TitlesPage::CreateBorderTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    QGridLayout* grid = FormGrid(tab);
    QGroupBox* frame = MakeGroupBox(tab, "ChartTitleFrameGroup", "Frame");
    ChartTitleFrame = std::make_unique<PenGroup>(frame, PenGroupSetup::WithPrefix("ChartTitleFrame", 0, 100), keys);
    EndForm(FormGrid(frame));
    // The frame group and the bevel form each span rows 0 to 2 side by side. The stretch on column
    // 2 and row 3 keeps both at the top left.
    grid->addWidget(frame, 0, 0, 3, 1, Qt::AlignTop);
    auto* bevel = new QWidget(tab);
    QGridLayout* b = FormGrid(bevel);
    // Zero margins make the bevel form line up with the frame group beside it.
    b->setContentsMargins(0, 0, 0, 0);
    ChartTitleBevel = MakeOptionList(bevel, "ChartTitleBevel");
    AddFormRow(b, MakeCaption(bevel, "Bevel:", ChartTitleBevel), ChartTitleBevel);
    ChartTitleBevelWidth =
        std::make_unique<IntegerField>(bevel, IntegerFieldSetup{"ChartTitleBevelWidth", "Width:", 0, 100, "0"}, keys);
    ChartTitleBevelWidth->AddTo(b);
    EndForm(b);
    grid->addWidget(bevel, 0, 1, 3, 1, Qt::AlignTop);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
}

void TitlesPage::Bind()
{
    // One handler serves every control. The sender is passed on so that ApplyTitlePage can tell
    // which font style box was clicked.
    const SenderHandler change = Call(*this, &TitlesPage::ChartTitlesValueChange);
    for (QCheckBox* box : {ChartTitleVisible, ChartTitleAdjustFrame, ChartTitleTransparent, ChartTitleFrame->Visible,
                           ChartTitleShadow->Visible, ChartTitleFont->Italic, ChartTitleFont->Bold,
                           ChartTitleFont->Strikeout, ChartTitleFont->Underline})
        BindClick(box, change);
    for (gui::ColorButton* button : {ChartTitleColor, ChartTitleFrame->Color, ChartTitleFont->Color,
                                     ChartTitleShadow->Color})
        BindClick(button, change);
    for (QLineEdit* edit : {ChartTitleTransparency->Edit, ChartTitleFrame->Width->Edit, ChartTitleBevelWidth->Edit,
                            ChartTitleFont->Size.Edit, ChartTitleShadow->HorizSize.Edit,
                            ChartTitleShadow->VertSize.Edit})
        BindChange(edit, change);
    for (QComboBox* list : {ChartTitleAlignment, ChartTitleFrame->Style, ChartTitleBevel, ChartTitleFont->Name})
        BindSelect(list, change);
    // The text edit is connected directly, passing itself as sender, so each keystroke rewrites
    // the block. Using ChartTitleText as context ends the connection when the edit is destroyed.
    QObject::connect(ChartTitleText, &QPlainTextEdit::textChanged, ChartTitleText,
                     gui::Guarded([this] { ChartTitlesValueChange(ChartTitleText); }));
}

// Both the edit and its up-down are switched, so neither can change the width while disabled.
void TitlesPage::EnableBevelWidth(bool enabled)
{
    ChartTitleBevelWidth->Edit->setEnabled(enabled);
    ChartTitleBevelWidth->UpDown->setEnabled(enabled);
}

void TitlesPage::LoadTitlePage(const chart::TChartTitle& block)
{
    using namespace chart;
    gui::SetChecked(ChartTitleVisible, block.Visible());
    gui::SetChecked(ChartTitleAdjustFrame, block.AdjustFrame());
    ShowOptionText(ChartTitleAlignment, OptionName(block.Alignment()));
    ShowMemoLines(ChartTitleText, block.Text());
    ChartTitleColor->SetColor(block.Color());
    gui::SetChecked(ChartTitleTransparent, block.Transparent());
    ChartTitleTransparency->LoadPositionAndText(block.Transparency());
    ShowOptionText(ChartTitleBevel, OptionName(block.Bevel()));
    ChartTitleBevelWidth->LoadPositionAndText(block.BevelWidth());
    // The same rule runs in ApplyTitlePage: the width is enabled exactly when the bevel is not
    // bvNone.
    EnableBevelWidth(block.Bevel() != bvNone);
    ShowPen(*ChartTitleFrame, block.Frame);
    ShowFont(*ChartTitleFont, block.Font);
    ShowShadow(*ChartTitleShadow, block.Shadow);
}

void TitlesPage::ChartTitlesValueChange(QObject* sender)
{
    // The blocks are tried in the order Title, SubTitle, SubFoot, Footer. With no flag set nothing
    // is written; with several set, each gets the same values.
    const auto& loaded = EditorState().PageLoaded;
    ApplyTitlePage(sender, chart_.Title, loaded[PageId::Title]);
    ApplyTitlePage(sender, chart_.SubTitle, loaded[PageId::SubTitle]);
    ApplyTitlePage(sender, chart_.SubFoot, loaded[PageId::SubFoot]);
    ApplyTitlePage(sender, chart_.Foot, loaded[PageId::Footer]);
}

void TitlesPage::ApplyTitlePage(QObject* sender, chart::TChartTitle& block, bool loaded)
{
    using namespace chart;
    // An unloaded block returns before any write, and before the bevel width's enabled state is
    // touched.
    if (!loaded)
        return;
    block.Visible = ChartTitleVisible->isChecked();
    block.AdjustFrame = ChartTitleAdjustFrame->isChecked();
    WriteSelectedOption(block.Alignment, ChartTitleAlignment);
    block.Text = MemoLines(ChartTitleText);
    block.Color = ChartTitleColor->Color();
    block.Transparent = ChartTitleTransparent->isChecked();
    block.Transparency = ChartTitleTransparency->Value();
    WriteSelectedOption(block.Bevel, ChartTitleBevel);
    // The enabled state follows the bevel just written. The width is still copied from the edit
    // even when it is disabled.
    EnableBevelWidth(block.Bevel() != bvNone);
    block.BevelWidth = ChartTitleBevelWidth->Value();
    block.Frame.Visible = ChartTitleFrame->Visible->isChecked();
    block.Frame.Color = ChartTitleFrame->Color->Color();
    block.Frame.Width = ChartTitleFrame->Width->Value();
    WriteSelectedOption(block.Frame.Style, ChartTitleFrame->Style);
    // IsStyleBox tells whether sender is one of the font's style boxes and which style it stands
    // for. Only then is the cast valid and the block's font style changed. Any other sender leaves
    // the style as it was.
    TFontStyle style;
    if (ChartTitleFont->IsStyleBox(sender, style))
        SetFontStyleFromCheckBox(static_cast<const QCheckBox*>(sender), block.Font, style);
    // The font name is the list's current text, copied on every change.
    block.Font.Name = ChartTitleFont->Name->currentText();
    block.Font.Size = ChartTitleFont->Size.Value();
    block.Font.Color = ChartTitleFont->Color->Color();
    block.Shadow.Visible = ChartTitleShadow->Visible->isChecked();
    block.Shadow.Color = ChartTitleShadow->Color->Color();
    block.Shadow.HorizSize = ChartTitleShadow->HorizSize.Value();
    block.Shadow.VertSize = ChartTitleShadow->VertSize.Value();
}

}  // namespace charteditor
