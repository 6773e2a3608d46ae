// The Axis page, shared by the four axes: what its loader shows, what each
// control writes, the rules of the Automatic, Auto and Round boxes, the
// write-back stopping at a text that does not convert, and the "Change..."
// prompts. Driven from the editor opened on a histogram's graph window.
#include <cmath>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "EditorTestSupport.h"
#include "charteditor/pages/AxisPage.h"
#include "gui/ColorButton.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "gui/UpDown.h"
#include "runtime/NumberText.h"

namespace {

using editortest::Find;
using charteditor::EditorState;
using charteditor::PageId;
using chart::TChartAxis;
using editortest::Choose;
using editortest::Press;
using editortest::TypeOver;
using Kind = gui::ScriptedDialogs::Kind;

// What a control shows, as text: a box "on" or "off", an edit's, list's or
// label's text.
QString Shown(QWidget* editor, const QString& name)
{
    // findChild searches the editor's whole tree by object name; a null result matches no cast
    // below and ends in the throw.
    QObject* control = editor->findChild<QObject*>(name);
    // A missing or unknown control throws rather than returning empty text, so a misspelled name
    // fails the test instead of passing a comparison with "".
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked() ? "on" : "off";
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentText();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    throw std::runtime_error("no control " + name.toStdString());
}

// The runtime's decimal separator as a one-character string, so expectations such as "12" + Sep()
// + "5" read "12.5" or "12,5" to match the locale.
QString Sep() { return QString(QChar::fromLatin1(rt::DecimalSeparator())); }

// Clears an edit as a user would, with Backspace over its whole text.
void Clear(QLineEdit* edit)
{
    // Selecting everything and sending Backspace empties the edit through a key event, as a user
    // would.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// Tests queue answers on `dialogs` from the base fixture before clicking a control that prompts,
// then read back the calls it recorded.
class AxisPage : public editortest::EditorTest {
protected:
    // The histogram's editor with the page of the axis node caption loaded.
    static void OnAxis(const QString& caption, const std::function<void(TfrmUrediGraf&, TChartAxis&)>& body)
    {
        editortest::EditHistogram([&](TfrmUrediGraf& editor) {
            chart::TChart& c = editor.Chart();
            // Any caption other than the three named selects the bottom axis. Press then loads the
            // page of that node before body runs.
            TChartAxis& axis = caption == "Left Axis"    ? c.LeftAxis
                               : caption == "Right Axis" ? c.RightAxis
                               : caption == "Top Axis"   ? c.TopAxis
                                                         : c.BottomAxis;
            Press(editor, caption);
            body(editor, axis);
        });
    }
};

// Only the bottom axis is changed directly in the model; the left keeps the histogram's values.
// Each row gives what a control must show for each axis.
TEST_F(AxisPage, LoadingTheBottomAxisAfterTheLeftShowsTheBottomAxissOwnValues)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        TChartAxis& left = editor.Chart().LeftAxis;
        TChartAxis& bottom = editor.Chart().BottomAxis;
        bottom.Automatic = false;
        bottom.AutomaticMinimum = false;
        bottom.Logarithmic = true;
        bottom.LogarithmicBase = 2.0;
        bottom.Inverted = true;
        bottom.MinimumOffset = -5;
        bottom.MaximumOffset = 7;
        bottom.MinimumRound = true;
        left.Title.Caption = "Count";
        bottom.Title.Caption = "Diameter (mm)";
        bottom.Title.Transparency = 30;
        bottom.LabelsExponent = true;
        bottom.LabelsAlign = chart::alOpposite;
        bottom.LabelStyle = chart::talMark;
        bottom.AxisValuesFormat = "0.0";
        bottom.LabelsFont.Name = "Courier";
        bottom.Ticks.Style = chart::psDash;
        bottom.TickLength = 9;
        bottom.MinorTickCount = 5;
        bottom.Grid.ZPosition = 3.14159;
        bottom.Grid.DrawEvery = 3;
        bottom.PositionPercent = 12.5;
        bottom.PositionUnits = chart::muPixels;
        bottom.Title.Frame.Width = 3;

        struct Row {
            const char* control;
            QString left;
            QString bottom;
        };
        const Row rows[] = {
            {"AxisAutomatic", "on", "off"},
            {"AxisAutomaticMinimum", "on", "off"},
            {"AxisMinimumRound", "off", "on"},
            {"AxisLogarithmic", "off", "on"},
            {"eLogBase", "off", "on"},
            {"AxisLogBase", "10", "2"},
            {"AxisInverted", "off", "on"},
            {"AxisMinimumOffset", "0", "-5"},
            {"AxisMaximumOffset", "0", "7"},
            {"AxisTitleCaption", "Count", "Diameter (mm)"},
            {"AxisTitleAngle", "90", "0"},
            {"AxisTitleTransparency", "0", "30"},
            {"AxisLabelsExponent", "off", "on"},
            {"AxisLabelsAlign", "on", "off"},
            {"AxisLabelStyle", "Auto", "Mark"},
            {"AxisValuesFormat", left.AxisValuesFormat(), "0.0"},
            {"AxisLabelsFontName", left.LabelsFont.Name(), "Courier"},
            {"AxisTicksStyle", "Solid", "Dash"},
            {"AxisTickLength", "4", "9"},
            {"AxisMinorTickCount", "3", "5"},
            {"AxisGridZPosition", "0" + Sep() + "00", "3" + Sep() + "14"},
            {"AxisGridDrawEvery", "1", "3"},
            {"AxisPositionPercent", "0", "12" + Sep() + "5"},
            {"AxisPositionUnits", "Percent", "Pixels"},
            {"AxisTitlePenWidth", "1", "3"},
        };
        // Loading the left axis first means the bottom load must overwrite every control; a loader
        // that skipped one would leave the left's value showing.
        Press(editor, "Left Axis");
        for (const Row& row : rows)
            EXPECT_EQ(Shown(&editor, row.control), row.left) << row.control << " of the left axis";
        // Loading a page must not write anything back to the chart.
        const editortest::ChangeCounter changes(editor.Chart());
        Press(editor, "Bottom Axis");
        EXPECT_EQ(changes.Count(), 0);
        for (const Row& row : rows)
            EXPECT_EQ(Shown(&editor, row.control), row.bottom) << row.control << " of the bottom axis";
        // talMark shows "Mark" as text while no item of the list is picked.
        EXPECT_EQ(Find<QComboBox>(&editor, "AxisLabelStyle")->currentIndex(), -1);
    });
}

TEST_F(AxisPage, LimitsShowFifteenDigitsAndTwoExponentDigits)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        TChartAxis& top = editor.Chart().TopAxis;
        top.Automatic = false;
        top.AutomaticMinimum = false;
        top.AutomaticMaximum = false;
        top.Minimum = 1.5e-7;
        top.Maximum = 2.0 / 3.0;
        Press(editor, "Top Axis");
        // 1.5e-7 shows with a two-digit exponent, "1,5E-07" or "1.5E-07", and 2/3 shows with
        // fifteen significant digits.
        EXPECT_EQ(Shown(&editor, "AxisMinimum"), "1" + Sep() + "5E-07");
        EXPECT_EQ(Shown(&editor, "AxisMaximum"), "0" + Sep() + "666666666666667");
    });
}

TEST_F(AxisPage, OppositeAlignmentSurvivesAChangeOfAnotherControl)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        TChartAxis& left = editor.Chart().LeftAxis;
        left.LabelsAlign = chart::alOpposite;
        Press(editor, "Left Axis");
        EXPECT_FALSE(Find<QCheckBox>(&editor, "AxisLabelsAlign")->isChecked());
        // A change of another control writes the page back, and the unchecked box must not turn
        // alOpposite into alDefault.
        Find<QCheckBox>(&editor, "AxisVisible")->click();
        EXPECT_FALSE(left.Visible());
        EXPECT_EQ(left.LabelsAlign(), chart::alOpposite);
        // Only a click on the box itself writes the alignment.
        Find<QCheckBox>(&editor, "AxisLabelsAlign")->click();
        EXPECT_EQ(left.LabelsAlign(), chart::alDefault);
    });
}

TEST_F(AxisPage, UncheckingItalicOfABoldItalicTitleLeavesItBold)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        TChartAxis& bottom = editor.Chart().BottomAxis;
        bottom.Title.Font.Style = chart::TFontStyles{chart::fsBold, chart::fsItalic};
        bottom.LabelsFont.Style = chart::TFontStyles{chart::fsUnderline};
        Press(editor, "Bottom Axis");
        EXPECT_EQ(Shown(&editor, "AxisTitleFontBold"), "on");
        EXPECT_EQ(Shown(&editor, "AxisTitleFontItalic"), "on");
        EXPECT_EQ(Shown(&editor, "AxisTitleFontStrikeout"), "off");
        EXPECT_EQ(Shown(&editor, "AxisTitleFontUnderline"), "off");

        // Each style box toggles one flag of its own font: bold+italic minus italic leaves bold,
        // and the labels font is untouched.
        Find<QCheckBox>(&editor, "AxisTitleFontItalic")->click();
        EXPECT_EQ(bottom.Title.Font.Style(), chart::TFontStyles{chart::fsBold});
        EXPECT_EQ(bottom.LabelsFont.Style(), chart::TFontStyles{chart::fsUnderline});

        Find<QCheckBox>(&editor, "AxisLabelsFontStrikeout")->click();
        EXPECT_EQ(bottom.LabelsFont.Style(), (chart::TFontStyles{chart::fsUnderline, chart::fsStrikeOut}));
        EXPECT_EQ(bottom.Title.Font.Style(), chart::TFontStyles{chart::fsBold});
    });
}

TEST_F(AxisPage, TheLabelStyleIsWrittenOnlyWhenPicked)
{
    OnAxis("Left Axis", [](TfrmUrediGraf& editor, TChartAxis& left) {
        // Set in the model without the page knowing, so the page's list still shows the earlier
        // style.
        left.LabelStyle = chart::talNone;  // behind the page's back
        // A change of another control must leave the label style as the model has it.
        Find<QCheckBox>(&editor, "AxisLabelsMultiLine")->click();
        EXPECT_TRUE(left.LabelsMultiLine());
        EXPECT_EQ(left.LabelStyle(), chart::talNone);
        // Picking an item writes the style, and a reload then shows it.
        Choose(Find<QComboBox>(&editor, "AxisLabelStyle"), "Value");
        EXPECT_EQ(left.LabelStyle(), chart::talValue);
        Press(editor, "Left Axis");
        EXPECT_EQ(Shown(&editor, "AxisLabelStyle"), "Value");
    });
}

TEST_F(AxisPage, TheBaseFollowsTheEBoxWithTheNextChange)
{
    OnAxis("Bottom Axis", [](TfrmUrediGraf& editor, TChartAxis& bottom) {
        QCheckBox* e = Find<QCheckBox>(&editor, "eLogBase");
        // The click on the e box alone writes nothing; the base stays 10 until the next change.
        e->click();
        EXPECT_EQ(bottom.LogarithmicBase(), 10.0);
        // This next change applies the e box, so the base becomes e, shown with fifteen
        // significant digits.
        Find<QCheckBox>(&editor, "AxisLogarithmic")->click();
        EXPECT_TRUE(bottom.Logarithmic());
        EXPECT_DOUBLE_EQ(bottom.LogarithmicBase(), std::exp(1.0));
        EXPECT_EQ(Shown(&editor, "AxisLogBase"), "2" + Sep() + "71828182845905");

        // Unchecking e writes nothing either; the tick length change then brings the base back to
        // 10.
        e->click();
        EXPECT_DOUBLE_EQ(bottom.LogarithmicBase(), std::exp(1.0));
        TypeOver(Find<QLineEdit>(&editor, "AxisTickLength"), "6");
        EXPECT_EQ(bottom.LogarithmicBase(), 10.0);
        EXPECT_EQ(Shown(&editor, "AxisLogBase"), "10");

        // The edit is only shown: typing into it writes nothing.
        TypeOver(Find<QLineEdit>(&editor, "AxisLogBase"), "3");
        EXPECT_EQ(bottom.LogarithmicBase(), 10.0);

        // On a reload the e box shows checked for base 2, and the edit shows that base.
        bottom.LogarithmicBase = 2.0;
        Press(editor, "Bottom Axis");
        EXPECT_TRUE(e->isChecked());
        EXPECT_EQ(Shown(&editor, "AxisLogBase"), "2");
    });
}

TEST_F(AxisPage, ChangeMaximumCancelledOrUnchangedChangesNothing)
{
    OnAxis("Left Axis", [this](TfrmUrediGraf& editor, TChartAxis& left) {
        const QString current = QString::fromStdString(rt::FloatToStr(left.Maximum()));
        const QString label = Shown(&editor, "AxisMaximum");
        const editortest::ChangeCounter changes(editor.Chart());
        // The first prompt is cancelled; the second answers with the current maximum, as
        // FloatToStr writes it.
        dialogs->QueueInputCancel();
        Find<QPushButton>(&editor, "AxisMaximumChange")->click();
        dialogs->QueueInput(current);
        Find<QPushButton>(&editor, "AxisMaximumChange")->click();

        ASSERT_EQ(dialogs->Calls().size(), 2u);
        EXPECT_EQ(dialogs->Calls()[0].kind, Kind::InputBox);
        EXPECT_EQ(dialogs->Calls()[0].title, "Maximum Left Axis");
        EXPECT_EQ(dialogs->Calls()[0].text, "");
        EXPECT_EQ(dialogs->Calls()[0].defaultText, current);
        // Neither answer counts as a change: the maximum stays automatic and the label keeps its
        // text.
        EXPECT_EQ(changes.Count(), 0);
        EXPECT_TRUE(left.AutomaticMaximum());
        EXPECT_EQ(Shown(&editor, "AxisMaximum"), label);
        EXPECT_EQ(Shown(&editor, "AxisAutomaticMaximum"), "on");
    });
}

TEST_F(AxisPage, ChangeMaximumWithANumberFixesTheMaximum)
{
    OnAxis("Left Axis", [this](TfrmUrediGraf& editor, TChartAxis& left) {
        QCheckBox* round = Find<QCheckBox>(&editor, "AxisMaximumRound");
        // setChecked changes only the display, without the click handlers running.
        round->setChecked(true);  // shown checked, as after a load
        dialogs->QueueInput("25" + Sep() + "5");
        Find<QPushButton>(&editor, "AxisMaximumChange")->click();

        // A number fixes the maximum: Automatic and both Auto boxes go off, and the maximum's
        // Round box is unchecked and disabled.
        EXPECT_EQ(left.Maximum(), 25.5);
        EXPECT_EQ(Shown(&editor, "AxisMaximum"), "25" + Sep() + "5");
        EXPECT_FALSE(left.AutomaticMaximum());
        EXPECT_FALSE(left.Automatic());
        EXPECT_EQ(Shown(&editor, "AxisAutomatic"), "off");
        EXPECT_EQ(Shown(&editor, "AxisAutomaticMinimum"), "off");
        EXPECT_FALSE(round->isEnabled());
        EXPECT_FALSE(round->isChecked());
    });
}

// Draws the chart as the graph window would, so the axes take their drawn ranges.
void Draw(chart::TChart& chart)
{
    // The image's size gives the drawing a plot area; Draw computes the axes' drawn ranges, read
    // through IMinimum and IMaximum.
    QImage image(442, 331, QImage::Format_RGB32);
    QPainter painter(&image);
    chart.Draw(painter, image.rect());
}

TEST_F(AxisPage, AMaximumChangedOnThePageEndsTheDrawnAxis)
{
    OnAxis("Left Axis", [this](TfrmUrediGraf& editor, TChartAxis& left) {
        Draw(editor.Chart());
        // The drawn maximum must start below 25.5, or the later check would prove nothing.
        ASSERT_LT(left.IMaximum(), 25.5);
        dialogs->QueueInput("25" + Sep() + "5");
        Find<QPushButton>(&editor, "AxisMaximumChange")->click();
        Draw(editor.Chart());
        EXPECT_DOUBLE_EQ(left.IMaximum(), 25.5);
    });
}

TEST_F(AxisPage, InvertedOnThePageDrawsTheBottomAxisFromRightToLeft)
{
    OnAxis("Bottom Axis", [](TfrmUrediGraf& editor, TChartAxis& bottom) {
        Draw(editor.Chart());
        // CalcXPosValue maps a value to a pixel column: normally the minimum lies left of the
        // maximum, and Inverted swaps them.
        EXPECT_LT(bottom.CalcXPosValue(bottom.IMinimum()), bottom.CalcXPosValue(bottom.IMaximum()));
        Find<QCheckBox>(&editor, "AxisInverted")->click();
        Draw(editor.Chart());
        EXPECT_GT(bottom.CalcXPosValue(bottom.IMinimum()), bottom.CalcXPosValue(bottom.IMaximum()));
    });
}

TEST_F(AxisPage, ChangeMinimumPromptsForTheLoadedAxisAndRefusesAText)
{
    OnAxis("Bottom Axis", [this](TfrmUrediGraf& editor, TChartAxis& bottom) {
        const double minimum = bottom.Minimum();
        const QString label = Shown(&editor, "AxisMinimum");
        dialogs->QueueInput("abc");
        Find<QPushButton>(&editor, "AxisMinimumChange")->click();
        // "abc" gets one prompt titled after the loaded axis and an error, and leaves minimum,
        // Auto, label and Round as they were.
        EXPECT_EQ(dialogs->Texts(Kind::InputBox).size(), 1);
        EXPECT_EQ(dialogs->Calls()[0].title, "Minimum Bottom Axis");
        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"'abc' is not a valid floating point value"});
        EXPECT_EQ(bottom.Minimum(), minimum);
        EXPECT_TRUE(bottom.AutomaticMinimum());
        EXPECT_EQ(Shown(&editor, "AxisMinimum"), label);
        EXPECT_TRUE(Find<QCheckBox>(&editor, "AxisMinimumRound")->isEnabled());

        // A number fixes the minimum of the loaded axis only; the left axis keeps its automatic
        // minimum.
        dialogs->QueueInput("-2");
        Find<QPushButton>(&editor, "AxisMinimumChange")->click();
        EXPECT_EQ(bottom.Minimum(), -2.0);
        EXPECT_FALSE(bottom.AutomaticMinimum());
        EXPECT_TRUE(editor.Chart().LeftAxis.AutomaticMinimum());
    });
}

// The state of the five boxes: Automatic, minimum's Auto, maximum's Auto,
// and each Round box as checked and enabled.
struct Boxes {
    // The field order matches the brace lists of the cases: automatic, minimum Auto, maximum Auto,
    // Round minimum, Round maximum, then the two enabled states.
    bool automatic, autoMin, autoMax, roundMin, roundMax;
    bool roundMinEnabled, roundMaxEnabled;
    bool operator==(const Boxes& o) const
    {
        return automatic == o.automatic && autoMin == o.autoMin && autoMax == o.autoMax && roundMin == o.roundMin &&
               roundMax == o.roundMax && roundMinEnabled == o.roundMinEnabled && roundMaxEnabled == o.roundMaxEnabled;
    }
};

// Used by gtest to print a failing Boxes, with each bool as 0 or 1.
std::ostream& operator<<(std::ostream& out, const Boxes& b)
{
    return out << "Automatic " << b.automatic << ", Auto " << b.autoMin << "/" << b.autoMax << ", Round "
               << b.roundMin << "/" << b.roundMax << ", Round enabled " << b.roundMinEnabled << "/"
               << b.roundMaxEnabled;
}

TEST_F(AxisPage, AutomaticAutoAndRoundBoxesFollowTheirRules)
{
    struct Case {
        const char* clicked;
        Boxes before;
        Boxes after;
    };
    // For example, the fifth case starts from Automatic off and both Auto boxes on. Clicking the
    // minimum's Auto turns it off, which keeps Automatic off and leaves the maximum's Auto on. The
    // minimum's Round is unchecked and enabled, while the maximum's Round stays checked and
    // disabled.
    const Case cases[] = {
        // Checking Automatic checks both Auto boxes and disables rounding;
        // a Round box is unchecked where its Auto box changed.
        {"AxisAutomatic", {false, false, true, true, true, true, true}, {true, true, true, false, true, false, false}},
        // Unchecking it unchecks both and enables rounding.
        {"AxisAutomatic", {true, true, false, true, true, false, true}, {false, false, false, false, true, true, true}},
        {"AxisAutomaticMinimum", {false, false, false, true, true, true, true},
         {false, true, false, false, true, false, true}},
        // Unchecking an Auto box unchecks Automatic, and with it the other Auto.
        {"AxisAutomaticMinimum", {true, true, true, true, true, false, false},
         {false, false, false, false, false, true, true}},
        {"AxisAutomaticMinimum", {false, true, true, true, true, false, false},
         {false, false, true, false, true, true, false}},
        {"AxisAutomaticMaximum", {true, true, true, true, true, false, false},
         {false, false, false, false, false, true, true}},
        {"AxisAutomaticMaximum", {false, true, false, true, true, true, true},
         {false, true, true, true, false, true, false}},
    };
    OnAxis("Left Axis", [&](TfrmUrediGraf& editor, TChartAxis& left) {
        QCheckBox* automatic = Find<QCheckBox>(&editor, "AxisAutomatic");
        QCheckBox* autoMin = Find<QCheckBox>(&editor, "AxisAutomaticMinimum");
        QCheckBox* autoMax = Find<QCheckBox>(&editor, "AxisAutomaticMaximum");
        QCheckBox* roundMin = Find<QCheckBox>(&editor, "AxisMinimumRound");
        QCheckBox* roundMax = Find<QCheckBox>(&editor, "AxisMaximumRound");
        // Reads all seven states straight from the widgets.
        auto state = [&] {
            return Boxes{automatic->isChecked(), autoMin->isChecked(), autoMax->isChecked(), roundMin->isChecked(),
                         roundMax->isChecked(), roundMin->isEnabled(), roundMax->isEnabled()};
        };
        // The cases run one after another on the same page, each first forcing its own before
        // state.
        for (const Case& c : cases) {
            // Set up behind the handlers' back.
            for (auto [box, on] : {std::pair{automatic, c.before.automatic}, {autoMin, c.before.autoMin},
                                   {autoMax, c.before.autoMax}, {roundMin, c.before.roundMin},
                                   {roundMax, c.before.roundMax}})
                box->setChecked(on);
            roundMin->setEnabled(c.before.roundMinEnabled);
            roundMax->setEnabled(c.before.roundMaxEnabled);

            // click() runs the handlers as a user's click would; Qt's click() does nothing on a
            // disabled box.
            Find<QCheckBox>(&editor, c.clicked)->click();

            EXPECT_EQ(state(), c.after) << c.clicked << " clicked from " << c.before;
            // The model must agree with the Automatic and Auto boxes after each click.
            EXPECT_EQ(left.Automatic(), c.after.automatic);
            EXPECT_EQ(left.AutomaticMinimum(), c.after.autoMin);
            EXPECT_EQ(left.AutomaticMaximum(), c.after.autoMax);
        }
    });
}

TEST_F(AxisPage, RoundIsWrittenOnlyWhileItsAutoBoxIsChecked)
{
    OnAxis("Left Axis", [](TfrmUrediGraf& editor, TChartAxis& left) {
        QCheckBox* round = Find<QCheckBox>(&editor, "AxisMinimumRound");
        // The box is disabled while Automatic is checked, and click() would do nothing on it.
        round->setEnabled(true);
        round->click();
        EXPECT_TRUE(left.MinimumRound());
        Find<QCheckBox>(&editor, "AxisAutomatic")->click();  // off: the Auto boxes go off
        // Set in the model directly; the two clicks below, made while the minimum's Auto is off,
        // must not write it.
        left.MinimumRound = true;
        round->click();
        round->click();
        EXPECT_FALSE(round->isChecked());
        EXPECT_TRUE(left.MinimumRound());
    });
}

TEST_F(AxisPage, AClearedMinimumOffsetStopsTheWriteBackAfterInverted)
{
    OnAxis("Left Axis", [this](TfrmUrediGraf& editor, TChartAxis& left) {
        TypeOver(Find<QLineEdit>(&editor, "AxisTitleCaption"), "Number");
        // Changed without running their handlers: the next change writes them.
        Find<QCheckBox>(&editor, "eLogBase")->setChecked(true);
        Find<QCheckBox>(&editor, "AxisInverted")->setChecked(true);
        Find<QCheckBox>(&editor, "AxisLogarithmic")->setChecked(true);
        left.Title.Caption = "Old";
        left.MinimumOffset = 4;

        // Emptying the offset makes the write-back stop at an integer conversion error.
        // Logarithmic, base e and Inverted are written before it and show in the model. The offset
        // keeps 4, and the caption, written after it, stays "Old" although the edit shows
        // "Number".
        Clear(Find<QLineEdit>(&editor, "AxisMinimumOffset"));

        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"'''' is not a valid integer value"});
        EXPECT_TRUE(left.Logarithmic());
        EXPECT_DOUBLE_EQ(left.LogarithmicBase(), std::exp(1.0));
        EXPECT_TRUE(left.Inverted());
        EXPECT_EQ(left.MinimumOffset(), 4);
        EXPECT_EQ(left.Title.Caption(), "Old");

        // Any other change meets the same empty edit.
        Find<QCheckBox>(&editor, "AxisVisible")->click();
        // Visible is written before the write-back reaches the empty offset, which raises a second
        // error and again stops it before the caption.
        EXPECT_FALSE(left.Visible());
        EXPECT_EQ(dialogs->Texts(Kind::Error).size(), 2);
        EXPECT_EQ(left.Title.Caption(), "Old");
    });
}

TEST_F(AxisPage, APositionOfTwelveAndAHalfPercent)
{
    OnAxis("Right Axis", [](TfrmUrediGraf& editor, TChartAxis& right) {
        // Typing writes 12.5 to the model.
        TypeOver(Find<QLineEdit>(&editor, "AxisPositionPercent"), "12" + Sep() + "5");
        EXPECT_EQ(right.PositionPercent(), 12.5);
        {
            // Blocking signals lets the edit show 0 without writing it, so the reload below must
            // restore 12.5 from the model.
            const QSignalBlocker quiet(Find<QLineEdit>(&editor, "AxisPositionPercent"));
            Find<QLineEdit>(&editor, "AxisPositionPercent")->setText("0");
        }
        Press(editor, "Right Axis");
        EXPECT_EQ(Shown(&editor, "AxisPositionPercent"), "12" + Sep() + "5");
        // The up-down control holds the integer part of 12.5.
        EXPECT_EQ(Find<gui::UpDown>(&editor, "AxisPositionPercentUpDown")->Position(), 12);
    });
}

TEST_F(AxisPage, AfterLeftAxisThenRightAxisOnlyTheRightAxisIsWritten)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        Press(editor, "Left Axis");
        Press(editor, "Right Axis");
        // Loading the right axis after the left must move the page's target, so the caption typed
        // below reaches only the right axis.
        const QString leftCaption = editor.Chart().LeftAxis.Title.Caption();
        TypeOver(Find<QLineEdit>(&editor, "AxisTitleCaption"), "Right");
        EXPECT_EQ(editor.Chart().RightAxis.Title.Caption(), "Right");
        EXPECT_EQ(editor.Chart().LeftAxis.Title.Caption(), leftCaption);
        // "" and "Diameter" are the captions the histogram's top and bottom axes already have.
        EXPECT_EQ(editor.Chart().TopAxis.Title.Caption(), "");
        EXPECT_EQ(editor.Chart().BottomAxis.Title.Caption(), "Diameter");
    });
}

TEST_F(AxisPage, EachFieldWritesItsProperty)
{
    using Getter = std::function<double(const TChartAxis&)>;
    struct Case {
        const char* field;
        const char* typed;
        Getter written;
        double expected;
    };
    // Expected values are integers or exact decimals, so EXPECT_EQ on doubles is exact here.
    const Case cases[] = {
        {"AxisMinimumOffset", "-12", [](auto& a) { return a.MinimumOffset(); }, -12},
        {"AxisMaximumOffset", "1500", [](auto& a) { return a.MaximumOffset(); }, 1500},
        {"AxisTitleAngle", "45", [](auto& a) { return a.Title.Angle(); }, 45},
        {"AxisTitleSize", "30", [](auto& a) { return a.TitleSize(); }, 30},
        {"AxisTitleTransparency", "40", [](auto& a) { return a.Title.Transparency(); }, 40},
        {"AxisTitleShadowHorizSize", "5", [](auto& a) { return a.Title.Shadow.HorizSize(); }, 5},
        {"AxisTitleShadowVertSize", "6", [](auto& a) { return a.Title.Shadow.VertSize(); }, 6},
        {"AxisTitlePenWidth", "4", [](auto& a) { return a.Title.Frame.Width(); }, 4},
        {"AxisTitleFontSize", "14", [](auto& a) { return a.Title.Font.Size(); }, 14},
        {"AxisLabelsSize", "25", [](auto& a) { return a.LabelsSize(); }, 25},
        {"AxisLabelsAngle", "90", [](auto& a) { return a.LabelsAngle(); }, 90},
        {"AxisLabelsSeparation", "50", [](auto& a) { return a.LabelsSeparation(); }, 50},
        {"AxisLabelsFontSize", "11", [](auto& a) { return a.LabelsFont.Size(); }, 11},
        {"AxisAxisWidth", "3", [](auto& a) { return a.Axis.Width(); }, 3},
        {"AxisTicksWidth", "2", [](auto& a) { return a.Ticks.Width(); }, 2},
        {"AxisTickLength", "8", [](auto& a) { return a.TickLength(); }, 8},
        {"AxisTicksInnerWidth", "2", [](auto& a) { return a.TicksInner.Width(); }, 2},
        {"AxisTickInnerLength", "7", [](auto& a) { return a.TickInnerLength(); }, 7},
        {"AxisMinorTicksWidth", "2", [](auto& a) { return a.MinorTicks.Width(); }, 2},
        {"AxisMinorTickLength", "3", [](auto& a) { return a.MinorTickLength(); }, 3},
        {"AxisMinorTickCount", "6", [](auto& a) { return a.MinorTickCount(); }, 6},
        {"AxisGridWidth", "2", [](auto& a) { return a.Grid.Width(); }, 2},
        {"AxisGridDrawEvery", "2", [](auto& a) { return a.Grid.DrawEvery(); }, 2},
        {"AxisGridZPosition", "30", [](auto& a) { return a.Grid.ZPosition(); }, 30},
        {"AxisStartPosition", "10", [](auto& a) { return a.StartPosition(); }, 10},
        {"AxisEndPosition", "90", [](auto& a) { return a.EndPosition(); }, 90},
        {"AxisZPosition", "50", [](auto& a) { return a.ZPosition(); }, 50},
    };
    OnAxis("Top Axis", [&](TfrmUrediGraf& editor, TChartAxis& top) {
        for (const Case& c : cases) {
            // setText writes without key events, so each field's change handler alone must convert
            // and write the value.
            Find<QLineEdit>(&editor, c.field)->setText(c.typed);  // pasted
            EXPECT_EQ(c.written(top), c.expected) << c.field;
        }
        // None of the texts may raise a conversion error.
        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList());
    });
}

TEST_F(AxisPage, EachBoxAndListWritesItsProperty)
{
    using Getter = std::function<bool(const TChartAxis&)>;
    struct Case {
        const char* box;
        Getter written;
    };
    const Case boxes[] = {
        {"AxisVisible", [](auto& a) { return a.Visible(); }},
        {"AxisInverted", [](auto& a) { return a.Inverted(); }},
        {"AxisTitleVisible", [](auto& a) { return a.Title.Visible(); }},
        {"AxisTitleTransparent", [](auto& a) { return a.Title.Transparent(); }},
        {"AxisTitleShadowVisible", [](auto& a) { return a.Title.Shadow.Visible(); }},
        {"AxisTitlePenVisible", [](auto& a) { return a.Title.Frame.Visible(); }},
        {"AxisLabels", [](auto& a) { return a.Labels(); }},
        {"AxisLabelsMultiLine", [](auto& a) { return a.LabelsMultiLine(); }},
        {"AxisRoundFirstLabel", [](auto& a) { return a.RoundFirstLabel(); }},
        {"AxisLabelsOnAxis", [](auto& a) { return a.LabelsOnAxis(); }},
        {"AxisLabelsAlternate", [](auto& a) { return a.LabelsAlternate(); }},
        {"AxisLabelsExponent", [](auto& a) { return a.LabelsExponent(); }},
        {"AxisAxisVisible", [](auto& a) { return a.Axis.Visible(); }},
        {"AxisTicksVisible", [](auto& a) { return a.Ticks.Visible(); }},
        {"AxisTickOnLabelsOnly", [](auto& a) { return a.TickOnLabelsOnly(); }},
        {"AxisTicksInnerVisible", [](auto& a) { return a.TicksInner.Visible(); }},
        {"AxisMinorTicksVisible", [](auto& a) { return a.MinorTicks.Visible(); }},
        {"AxisGridVisible", [](auto& a) { return a.Grid.Visible(); }},
        {"AxisGridCentered", [](auto& a) { return a.Grid.Centered(); }},
    };
    OnAxis("Bottom Axis", [&](TfrmUrediGraf& editor, TChartAxis& bottom) {
        for (const Case& c : boxes) {
            QCheckBox* box = Find<QCheckBox>(&editor, c.box);
            const bool before = c.written(bottom);
            // The box must first show the model's value; one click must then flip exactly its own
            // property.
            EXPECT_EQ(box->isChecked(), before) << c.box;
            box->click();
            EXPECT_EQ(c.written(bottom), !before) << c.box;
        }

        const std::pair<const char*, chart::TChartPen*> pens[] = {
            {"AxisTitlePenStyle", &bottom.Title.Frame}, {"AxisAxisStyle", &bottom.Axis},
            {"AxisTicksStyle", &bottom.Ticks},          {"AxisTicksInnerStyle", &bottom.TicksInner},
            {"AxisMinorTicksStyle", &bottom.MinorTicks}, {"AxisGridStyle", &bottom.Grid}};
        for (auto [list, pen] : pens) {
            // Every pen style list writes the style of its own pen.
            Choose(Find<QComboBox>(&editor, list), "DashDot");
            EXPECT_EQ(pen->Style(), chart::psDashDot) << list;
        }
        Choose(Find<QComboBox>(&editor, "AxisPositionUnits"), "Pixels");
        EXPECT_EQ(bottom.PositionUnits(), chart::muPixels);

        // The values format has no event: it goes with the next change.
        const QString format = bottom.AxisValuesFormat();
        // Picking a format writes nothing until another control changes, and then the caption and
        // the format are both written.
        Choose(Find<QComboBox>(&editor, "AxisValuesFormat"), "0.0");
        EXPECT_EQ(bottom.AxisValuesFormat(), format);
        TypeOver(Find<QLineEdit>(&editor, "AxisTitleCaption"), "mm");
        EXPECT_EQ(bottom.AxisValuesFormat(), "0.0");
        EXPECT_EQ(bottom.Title.Caption(), "mm");
    });
}

TEST_F(AxisPage, ColourButtonsWriteTheirOwnColours)
{
    OnAxis("Left Axis", [this](TfrmUrediGraf& editor, TChartAxis& left) {
        using Getter = std::function<QColor()>;
        const std::pair<const char*, Getter> buttons[] = {
            {"AxisTitleColor", [&] { return left.Title.Color(); }},
            {"AxisTitleShadowColor", [&] { return left.Title.Shadow.Color(); }},
            {"AxisTitlePenColor", [&] { return left.Title.Frame.Color(); }},
            {"AxisTitleFontColor", [&] { return left.Title.Font.Color(); }},
            {"AxisLabelsFontColor", [&] { return left.LabelsFont.Color(); }},
            {"AxisAxisColor", [&] { return left.Axis.Color(); }},
            {"AxisTicksColor", [&] { return left.Ticks.Color(); }},
            {"AxisTicksInnerColor", [&] { return left.TicksInner.Color(); }},
            {"AxisMinorTicksColor", [&] { return left.MinorTicks.Color(); }},
            {"AxisGridColor", [&] { return left.Grid.Color(); }},
        };
        int hue = 0;
        for (const auto& [name, written] : buttons) {
            // Each button gets its own hue, 30, 60 and so on up to 300, so a colour left from an
            // earlier button cannot match.
            const QColor colour = QColor::fromHsv(hue += 30, 200, 200);
            dialogs->QueueColor(colour);
            Find<gui::ColorButton>(&editor, name)->click();
            EXPECT_EQ(written(), colour) << name;
        }
    });
}

TEST_F(AxisPage, NumericFieldsFilterTheirKeysAndTheTitleTakesAny)
{
    OnAxis("Left Axis", [](TfrmUrediGraf& editor, TChartAxis& left) {
        for (const char* name : {"AxisLogBase", "AxisMinimumOffset", "AxisTitleAngle", "AxisLabelsSeparation",
                                 "AxisGridZPosition", "AxisPositionPercent", "AxisMinorTickCount"}) {
            QLineEdit* edit = Find<QLineEdit>(&editor, name);
            // Each numeric edit starts with "1"; typed "x2", it keeps only the digit, which gives
            // "12".
            edit->setText("1");
            QTest::keyClicks(edit, "x2");
            EXPECT_EQ(edit->text(), "12") << name;
        }
        // The caption takes letters, spaces and punctuation as typed.
        TypeOver(Find<QLineEdit>(&editor, "AxisTitleCaption"), "Fall x (m/s)");
        EXPECT_EQ(left.Title.Caption(), "Fall x (m/s)");
    });
}

}  // namespace
