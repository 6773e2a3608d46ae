// The Axis page's loader: the axis's values into the controls, tab by tab.
// The controls' own events run while it writes them, but no axis's flag is
// set yet, so nothing is written back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "chart/ChartAxis.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/AxisPage.h"
#include "charteditor/pages/ChartPageFields.h"
#include "charteditor/pages/OptionValue.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "runtime/NumberText.h"

namespace charteditor {
namespace {

// Converts the runtime's std::string number texts to QString for the controls.
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Outside the anonymous namespace, so it has external linkage. Both limit boxes use it, so Minimum
// and Maximum are shown with the same formatting.
QString AxisLimitText(double value) { return Text(rt::FormatGeneral(value, 15, 2)); }

void AxisPage::LoadAxisPage(const chart::TChartAxis& axis)
{
    using namespace chart;
    // "Scales".
    gui::SetChecked(AxisAutomatic, axis.Automatic());
    gui::SetChecked(AxisVisible, axis.Visible());
    gui::SetChecked(AxisLogarithmic, axis.Logarithmic());
    gui::SetChecked(AxisInverted, axis.Inverted());
    // Checked for any base other than exactly 10, matching WriteScales, which reads checked as
    // base e.
    gui::SetChecked(eLogBase, axis.LogarithmicBase() != 10.0);
    // The text box shows the stored base itself, whichever way the box was set.
    gui::SetText(AxisLogBase, Text(rt::FloatToStr(axis.LogarithmicBase())));
    AxisMinimum->setText(AxisLimitText(axis.Minimum()));
    gui::SetChecked(AxisAutomaticMinimum, axis.AutomaticMinimum());
    gui::SetChecked(AxisMinimumRound, axis.MinimumRound());
    AxisMinimumOffset->LoadPositionAndText(axis.MinimumOffset());
    AxisMaximum->setText(AxisLimitText(axis.Maximum()));
    gui::SetChecked(AxisAutomaticMaximum, axis.AutomaticMaximum());
    gui::SetChecked(AxisMaximumRound, axis.MaximumRound());
    AxisMaximumOffset->LoadPositionAndText(axis.MaximumOffset());

    // "Title".
    gui::SetText(AxisTitleCaption, axis.Title.Caption());
    AxisTitleAngle->LoadPositionAndText(axis.Title.Angle());
    AxisTitleSize->LoadPositionAndText(axis.TitleSize());
    gui::SetChecked(AxisTitleVisible, axis.Title.Visible());
    // ShowPen, ShowShadow and ShowFont fill a whole group and then set its integer fields'
    // up-downs and texts (pen width, shadow sizes, font size).
    ShowPen(*AxisTitlePen, axis.Title.Frame);
    ShowShadow(*AxisTitleShadow, axis.Title.Shadow);
    AxisTitleColor->SetColor(axis.Title.Color());
    gui::SetChecked(AxisTitleTransparent, axis.Title.Transparent());
    AxisTitleTransparency->LoadPositionAndText(axis.Title.Transparency());
    ShowFont(*AxisTitleFont, axis.Title.Font);

    // "Labels".
    gui::SetChecked(AxisLabels, axis.Labels());
    gui::SetChecked(AxisLabelsMultiLine, axis.LabelsMultiLine());
    gui::SetChecked(AxisRoundFirstLabel, axis.RoundFirstLabel());
    gui::SetChecked(AxisLabelsOnAxis, axis.LabelsOnAxis());
    gui::SetChecked(AxisLabelsAlternate, axis.LabelsAlternate());
    AxisLabelsSize->LoadPositionAndText(axis.LabelsSize());
    AxisLabelsAngle->LoadPositionAndText(axis.LabelsAngle());
    AxisLabelsSeparation->LoadPositionAndText(axis.LabelsSeparation());
    // Enum-valued options are shown by their option name; the value format is shown directly by
    // its text, through the same ShowOptionText.
    ShowOptionText(AxisLabelStyle, OptionName(axis.LabelStyle()));
    ShowOptionText(AxisValuesFormat, axis.AxisValuesFormat());
    gui::SetChecked(AxisLabelsExponent, axis.LabelsExponent());
    // Checked only for alDefault, the reverse of WriteLabels' mapping.
    gui::SetChecked(AxisLabelsAlign, axis.LabelsAlign() == alDefault);
    ShowFont(*AxisLabelsFont, axis.LabelsFont);

    // "Ticks".
    ShowPen(*AxisAxis, axis.Axis);
    ShowPen(*AxisTicks, axis.Ticks);
    AxisTickLength->LoadPositionAndText(axis.TickLength());
    gui::SetChecked(AxisTickOnLabelsOnly, axis.TickOnLabelsOnly());
    ShowPen(*AxisTicksInner, axis.TicksInner);
    AxisTickInnerLength->LoadPositionAndText(axis.TickInnerLength());
    ShowPen(*AxisMinorTicks, axis.MinorTicks);
    AxisMinorTickLength->LoadPositionAndText(axis.MinorTickLength());
    AxisMinorTickCount->LoadPositionAndText(axis.MinorTickCount());

    // "Grid".
    ShowPen(*AxisGrid, axis.Grid);
    gui::SetChecked(AxisGridCentered, axis.Grid.Centered());
    // The grid's Z position is shown as fixed-point text; the applier reads it back from this text
    // with EditReal, not from an up-down.
    gui::SetText(AxisGridZPosition, Text(rt::FormatFixed(axis.Grid.ZPosition(), 7, 2)));
    AxisGridDrawEvery->LoadPositionAndText(axis.Grid.DrawEvery());

    // "Position".
    ShowReal(*AxisPositionPercent, axis.PositionPercent());
    ShowReal(*AxisStartPosition, axis.StartPosition());
    ShowReal(*AxisEndPosition, axis.EndPosition());
    ShowReal(*AxisZPosition, axis.ZPosition());
    ShowOptionText(AxisPositionUnits, OptionName(axis.PositionUnits()));
}

}  // namespace charteditor
