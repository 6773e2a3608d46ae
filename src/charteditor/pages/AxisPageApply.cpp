// The Axis page's applier. First the Automatic, Auto and Round boxes keep
// each other consistent; a box these rules change counts as clicked, so its
// own handling runs at once, nested. Then the page is written into the axis
// property by property; a text that does not convert ends the handler there
// with the properties before it written.
#include <cmath>

#include <QCheckBox>
#include <QComboBox>

#include "chart/ChartAxis.h"
#include "charteditor/pages/AxisPage.h"
#include "charteditor/pages/ChartPageFields.h"
#include "charteditor/pages/OptionValue.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "runtime/NumberText.h"

namespace charteditor {
namespace {

using chart::TChartPen;

// The parts of a pen, each written from its control of the group.
void WriteVisible(const PenGroup& group, TChartPen& pen) { pen.Visible = group.Visible->isChecked(); }
void WriteColor(const PenGroup& group, TChartPen& pen) { pen.Color = group.Color->Color(); }
void WriteWidth(const PenGroup& group, TChartPen& pen) { pen.Width = group.Width->Value(); }
void WriteStyle(const PenGroup& group, TChartPen& pen)
{
    // The style comes from the group's option list through WriteSelectedOption, the same call that
    // writes the label style and the position units below.
    WriteSelectedOption(pen.Style, group.Style);
}

// A font's style from its box, when sender is one of the group's style boxes.
void WriteStyleOfSender(const QObject* sender, const FontGroup& group, chart::TChartFont& font)
{
    // style is read only after IsStyleBox has returned true. For any other sender the font's style
    // is left as the axis had it, and the static_cast to QCheckBox relies on that same test.
    chart::TFontStyle style;
    if (group.IsStyleBox(sender, style))
        SetFontStyleFromCheckBox(static_cast<const QCheckBox*>(sender), font, style);
}

}  // namespace

void AxisPage::ApplyAxisPage(QObject* sender, chart::TChartAxis& axis, bool loaded)
{
    // loaded is the caller's flag. When it is false the handler returns before the rules as well,
    // so the rules change no box either.
    if (!loaded)
        return;
    // The rules go first so that WriteScales reads the Automatic, Auto and Round boxes in the
    // state the rules leave them.
    ApplyAutomaticRules(sender);
    WriteScales(axis);
    WriteTitle(sender, axis);
    WriteLabels(sender, axis);
    WriteTicks(axis);
    // The EditReal calls in it raise on text that does not convert. Because this writer runs last,
    // the scales, title, labels and ticks are written before any such text is read.
    WriteGridAndPosition(axis);
}

void AxisPage::ApplyAutomaticRules(QObject* sender)
{
    // Only these three boxes as sender change anything; a click on any other control leaves all
    // boxes as they are. Example: checking Automatic checks both Auto boxes and disables both
    // Round boxes.
    if (sender == AxisAutomatic) {
        const bool automatic = AxisAutomatic->isChecked();
        gui::SetChecked(AxisAutomaticMinimum, automatic);
        gui::SetChecked(AxisAutomaticMaximum, automatic);
        // Set after the two SetChecked calls, so whatever their nested handling did, the Round
        // boxes end disabled when the axis is automatic and enabled when it is not.
        AxisMinimumRound->setEnabled(!automatic);
        AxisMaximumRound->setEnabled(!automatic);
    } else if (sender == AxisAutomaticMinimum) {
        ApplyLimitAutoRule(AxisAutomaticMinimum, AxisMinimumRound);
    } else if (sender == AxisAutomaticMaximum) {
        ApplyLimitAutoRule(AxisAutomaticMaximum, AxisMaximumRound);
    }
}

// A limit's Auto box: rounding is for an automatic limit only, and a fixed
// limit makes the whole axis not automatic.
void AxisPage::ApplyLimitAutoRule(QCheckBox* autoBox, QCheckBox* round)
{
    // With the Auto box checked, the Round box is disabled and cleared. WriteScales then writes
    // that false into the axis, since it writes rounding only while the Auto box is checked.
    if (autoBox->isChecked()) {
        round->setEnabled(false);
        gui::SetChecked(round, false);
        return;
    }
    gui::SetChecked(AxisAutomatic, false);
    round->setEnabled(true);
    // Round is cleared on both branches, so every change of a limit's Auto box starts that limit
    // with rounding off.
    gui::SetChecked(round, false);
}

void AxisPage::WriteScales(chart::TChartAxis& axis)
{
    axis.Automatic = AxisAutomatic->isChecked();
    axis.Visible = AxisVisible->isChecked();
    axis.Logarithmic = AxisLogarithmic->isChecked();
    // Only two bases come out: e (about 2.718) when eLogBase is checked, otherwise 10. The text
    // box is then set to the base just written, so both show the same value.
    axis.LogarithmicBase = eLogBase->isChecked() ? std::exp(1.0) : 10.0;
    gui::SetText(AxisLogBase, QString::fromStdString(rt::FloatToStr(axis.LogarithmicBase())));
    axis.Inverted = AxisInverted->isChecked();
    axis.MinimumOffset = AxisMinimumOffset->Value();
    axis.AutomaticMinimum = AxisAutomaticMinimum->isChecked();
    // A Round box is written only while its limit's Auto box is checked; for a fixed limit the
    // axis keeps whatever rounding it had.
    if (AxisAutomaticMinimum->isChecked())
        axis.MinimumRound = AxisMinimumRound->isChecked();
    axis.MaximumOffset = AxisMaximumOffset->Value();
    axis.AutomaticMaximum = AxisAutomaticMaximum->isChecked();
    if (AxisAutomaticMaximum->isChecked())
        axis.MaximumRound = AxisMaximumRound->isChecked();
}

void AxisPage::WriteTitle(QObject* sender, chart::TChartAxis& axis)
{
    chart::TChartAxisTitle& title = axis.Title;
    title.Caption = AxisTitleCaption->text();
    title.Angle = AxisTitleAngle->Value();
    axis.TitleSize = AxisTitleSize->Value();
    title.Visible = AxisTitleVisible->isChecked();
    title.Color = AxisTitleColor->Color();
    title.Transparent = AxisTitleTransparent->isChecked();
    title.Transparency = AxisTitleTransparency->Value();
    title.Shadow.Color = AxisTitleShadow->Color->Color();
    title.Shadow.HorizSize = AxisTitleShadow->HorizSize.Value();
    title.Shadow.VertSize = AxisTitleShadow->VertSize.Value();
    title.Shadow.Visible = AxisTitleShadow->Visible->isChecked();
    WriteColor(*AxisTitlePen, title.Frame);
    WriteStyle(*AxisTitlePen, title.Frame);
    WriteVisible(*AxisTitlePen, title.Frame);
    WriteWidth(*AxisTitlePen, title.Frame);
    title.Font.Size = AxisTitleFont->Size.Value();
    title.Font.Color = AxisTitleFont->Color->Color();
    // Only a click on one of the title font's style boxes changes a title font style, and only
    // that one style; the font's name is written on every call.
    WriteStyleOfSender(sender, *AxisTitleFont, title.Font);
    title.Font.Name = AxisTitleFont->Name->currentText();
}

void AxisPage::WriteLabels(QObject* sender, chart::TChartAxis& axis)
{
    axis.Labels = AxisLabels->isChecked();
    axis.LabelsMultiLine = AxisLabelsMultiLine->isChecked();
    axis.LabelsOnAxis = AxisLabelsOnAxis->isChecked();
    axis.LabelsAlternate = AxisLabelsAlternate->isChecked();
    axis.RoundFirstLabel = AxisRoundFirstLabel->isChecked();
    axis.LabelsSize = AxisLabelsSize->Value();
    axis.LabelsAngle = AxisLabelsAngle->Value();
    axis.LabelsSeparation = AxisLabelsSeparation->Value();
    WriteSelectedOption(axis.LabelStyle, AxisLabelStyle);
    axis.LabelsExponent = AxisLabelsExponent->isChecked();
    // Checked writes alDefault and unchecked writes alOpposite; the loader checks the box exactly
    // for alDefault, so the two stay in step.
    axis.LabelsAlign = AxisLabelsAlign->isChecked() ? chart::alDefault : chart::alOpposite;
    axis.AxisValuesFormat = AxisValuesFormat->currentText();
    WriteStyleOfSender(sender, *AxisLabelsFont, axis.LabelsFont);
    axis.LabelsFont.Name = AxisLabelsFont->Name->currentText();
    axis.LabelsFont.Size = AxisLabelsFont->Size.Value();
    axis.LabelsFont.Color = AxisLabelsFont->Color->Color();
}

void AxisPage::WriteTicks(chart::TChartAxis& axis)
{
    WriteVisible(*AxisAxis, axis.Axis);
    WriteColor(*AxisAxis, axis.Axis);
    WriteStyle(*AxisAxis, axis.Axis);
    WriteWidth(*AxisAxis, axis.Axis);

    WriteColor(*AxisTicks, axis.Ticks);
    WriteStyle(*AxisTicks, axis.Ticks);
    WriteVisible(*AxisTicks, axis.Ticks);
    WriteWidth(*AxisTicks, axis.Ticks);
    axis.TickLength = AxisTickLength->Value();
    axis.TickOnLabelsOnly = AxisTickOnLabelsOnly->isChecked();

    WriteVisible(*AxisTicksInner, axis.TicksInner);
    WriteColor(*AxisTicksInner, axis.TicksInner);
    WriteWidth(*AxisTicksInner, axis.TicksInner);
    WriteStyle(*AxisTicksInner, axis.TicksInner);
    axis.TickInnerLength = AxisTickInnerLength->Value();

    WriteVisible(*AxisMinorTicks, axis.MinorTicks);
    WriteColor(*AxisMinorTicks, axis.MinorTicks);
    WriteStyle(*AxisMinorTicks, axis.MinorTicks);
    WriteWidth(*AxisMinorTicks, axis.MinorTicks);
    axis.MinorTickCount = AxisMinorTickCount->Value();
    axis.MinorTickLength = AxisMinorTickLength->Value();
}

void AxisPage::WriteGridAndPosition(chart::TChartAxis& axis)
{
    WriteVisible(*AxisGrid, axis.Grid);
    WriteColor(*AxisGrid, axis.Grid);
    WriteWidth(*AxisGrid, axis.Grid);
    WriteStyle(*AxisGrid, axis.Grid);
    axis.Grid.Centered = AxisGridCentered->isChecked();
    // EditReal raises on text that does not convert. A bad Z position text leaves the grid pen and
    // Centered written, but Z, DrawEvery and all position values stay as they were.
    axis.Grid.ZPosition = EditReal(AxisGridZPosition);
    axis.Grid.DrawEvery = AxisGridDrawEvery->Value();

    // Read from the edit's text rather than the field's up-down, so a fraction such as 12.5 is
    // kept; the up-down holds only the whole part shown by ShowReal.
    axis.PositionPercent = EditReal(AxisPositionPercent->Edit);
    axis.StartPosition = EditReal(AxisStartPosition->Edit);
    axis.EndPosition = EditReal(AxisEndPosition->Edit);
    axis.ZPosition = EditReal(AxisZPosition->Edit);
    WriteSelectedOption(axis.PositionUnits, AxisPositionUnits);
}

}  // namespace charteditor
