// The spherical-population window, driven through its controls.
#include <csignal>
#include <cmath>

#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "PopulationTestSupport.h"
#include "calculator/TfrmBrzTon.h"
#include "physics/GrainVolumes.h"
#include "populations/MainWindowLink.h"
#include "gui/ModalRunner.h"
#include "populationlines/SpherePopulation.h"
#include "populations/TfrmDistribution.h"
#include "populations/TfrmRandPartik.h"
#include "chart/Chart.h"
#include "chart/ChartSeries.h"
#include "graph/TfrmGrafEn.h"
#include "gui/LabeledEdit.h"
#include "gui/WindowFont.h"
#include "runtime/NumberText.h"
#include "runtime/Random.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QMenu>
#include <QTemporaryDir>
#include <QClipboard>
#include <QGuiApplication>

#include "populations/ListMemory.h"
#include "populations/ParticleList.h"

namespace populations_test {
namespace {

using Kind = gui::ScriptedDialogs::Kind;

enum Distribution { kUniform, kNormal, kLogNormal, kExponential, kWeibull, kEmpirical };

class SphereWindowTest : public WindowTest {
protected:
    void SetUp() override { window().show(); }
    void TearDown() override { window().hide(); }

    TfrmRandPartik& window() { return *frmRandPartik; }
    QWidget* w() { return frmRandPartik; }

    // Mode buttons are found by the name "rgIzbor" followed by the mode number, so mode 1 clicks
    // "rgIzbor1". In these tests mode 0 lists diameters first and mode 1 lists settling velocities
    // first.
    void ChooseMode(int mode) { Find<QAbstractButton>(w(), QString("rgIzbor%1").arg(mode).toUtf8())->click(); }
    // The row is the list index, so the Distribution values double as rows. Row -1 leaves no
    // distribution chosen.
    void ChooseDistribution(int row) { Find<QListWidget>(w(), "SelectDistribution")->setCurrentRow(row); }
    void Choose(int mode, int distribution)
    {
        ChooseMode(mode);
        ChooseDistribution(distribution);
    }
    // The third field is typed even when it is hidden. Every call without a third value therefore
    // empties the Weibull shape field left over from an earlier case.
    void Parameters(const QString& a, const QString& b, const QString& c = QString())
    {
        Type(w(), "txtPar1", a);
        Type(w(), "txtPar2", b);
        Type(w(), "txtPar3", c);
    }
    void Count(const QString& count) { Type(w(), "txtPartCount", count); }
    void ClickOK() { Find<QPushButton>(w(), "btnOK")->click(); }
    // Sets the whole list text at once rather than typing it, so no key handling of the list takes
    // part.
    void TypeList(const QString& text) { populations::SetMemoText(window().Memo1, text); }
    // Reads the caption label attached to a LabeledEdit, which changes with the chosen
    // distribution and mode.
    QString LabelOf(const char* edit) { return Find<gui::LabeledEdit>(w(), edit)->EditLabel()->text(); }
};

// A mode or distribution of -1 leaves that control untouched. The list is put in before OK and
// must come back unchanged, and the message is the single error expected.
struct CheckCase {
    const char* name;
    int mode;
    int distribution;
    QString count;
    QString list;
    QString message;
};

class SphereChecks : public SphereWindowTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SphereChecks, StopWithTheirMessageAndLeaveTheList)
{
    const CheckCase& c = GetParam();
    // Skipping the choice lets a case test what OK says when that control was never set.
    if (c.mode >= 0)
        ChooseMode(c.mode);
    if (c.distribution >= 0)
        ChooseDistribution(c.distribution);
    // Valid limits, so only the check a case aims at can fail.
    Parameters("0.1", "0.5");
    Count(c.count);
    TypeList(c.list);
    ClickOK();
    EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{c.message});
    EXPECT_EQ(window().Memo1->toPlainText(), c.list);
}

// Each case sets every control before its own check validly, so exactly the named check fails. The
// case name becomes the test name through the last argument.
INSTANTIATE_TEST_SUITE_P(
    InOrder, SphereChecks,
    ::testing::Values(CheckCase{"noDistribution", 0, -1, "", "kept\n", "No selection distribution!"},
                      CheckCase{"noMode", -1, kUniform, "", "kept\n", "No selection diameter or settling velocitiy!"},
                      CheckCase{"emptyCount", 0, kUniform, "", "kept\n", "No particles count!"},
                      CheckCase{"zeroCount", 0, kUniform, "0", "kept\n", "No particles count!"},
                      CheckCase{"empiricalWithoutModeNeedsData", -1, kEmpirical, "5", "\n0.5 0.1\n", "No data!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Limits an 8-byte real barely tells apart leave the log-normal draw no
// spread: every draw falls below the lower limit, and the run must end.
TEST_F(SphereWindowTest, LimitsTooCloseTogetherEndTheRunWithAMessage)
{
    Choose(0, kLogNormal);
    // The two limits differ only in the last digits an 8-byte real keeps. With a count of 1, the
    // first draw already ends the run.
    Parameters("5", "5.000000000000001");
    Count("1");
    ClickOK();
    EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"The lower and upper limits are too close together."});
    EXPECT_TRUE(Lines(w()).isEmpty());
}

// Tabbing into the list of distributions chooses nothing; the arrow keys do.
TEST_F(SphereWindowTest, FocusAloneChoosesNoDistribution)
{
    ChooseMode(0);
    auto* list = Find<QListWidget>(w(), "SelectDistribution");
    // Focus given before the window is active would not stick, and hasFocus below would fail for
    // that reason alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(LabelOf("txtPar1"), "");
    // From no current row, the first Down press makes row 0 (Uniform) current, and the parameter
    // captions follow.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), int(kUniform));
    EXPECT_EQ(LabelOf("txtPar1"), "Lower limit particles diameter (mm)");
}

TEST_F(SphereWindowTest, UniformDiametersLieWithinTheLimitsAndWeighVolumeTimesDensity)
{
    Choose(0, kUniform);
    Parameters("0.1", "0.5");
    Count("1000");
    ClickOK();
    EXPECT_TRUE(dialogs_->Calls().empty());
    // Table reads the list into rows of numbers: diameter, settling velocity and mass in mode 0.
    const TNizNiz table = Table(w());
    ASSERT_EQ(table.size(), 1000u);
    TNizNiz sorted = table;
    // Rows sort lexicographically, so by diameter first. Each velocity must then be no smaller
    // than the one of the next smaller diameter.
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const auto& row = sorted[i];
        ASSERT_EQ(row.size(), 3u);
        EXPECT_GE(double(row[0]), 0.1);
        EXPECT_LE(double(row[0]), 0.5);
        // The tolerance is relative: a mass of 10 may differ from volume times 2.5 by at most
        // 0.003.
        EXPECT_NEAR(row[2], SphereVolume(row[0]) * 2.5L, row[2] * 3e-4L);
        if (i > 0) {
            EXPECT_GE(row[1], sorted[i - 1][1]);
        }
    }
}

TEST_F(SphereWindowTest, EmptyOrZeroParameterDoesNothing)
{
    Choose(0, kUniform);
    Count("10");
    // The cases are an empty lower limit, a zero lower limit and a zero upper limit. Each stops
    // silently, with no dialog and the list as typed.
    for (const auto& [a, b] : {std::pair<QString, QString>{"", "0.5"}, {"0", "0.5"}, {"0.1", "0"}}) {
        TypeList("kept\n");
        Parameters(a, b);
        ClickOK();
        EXPECT_EQ(window().Memo1->toPlainText(), "kept\n") << a.toStdString() << " " << b.toStdString();
    }
    EXPECT_TRUE(dialogs_->Calls().empty());
    // The text "0.0" is not stopped the way "0" is; this run yields the full ten lines.
    Parameters("0.0", "0.5");
    ClickOK();
    EXPECT_EQ(Lines(w()).size(), 10);
}

// The kind tells whether the refusal comes as an error or as a warning.
struct ParameterCase {
    const char* name;
    int distribution;
    QString a, b, c;
    Kind kind;
    QString message;
};

class SphereParameterChecks : public SphereWindowTest, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(SphereParameterChecks, RefuseWithTheirMessage)
{
    const ParameterCase& p = GetParam();
    Choose(0, p.distribution);
    Parameters(p.a, p.b, p.c);
    Count("10");
    TypeList("kept\n");
    ClickOK();
    // Exactly one dialog, so no second message or later run follows the refusal.
    ASSERT_EQ(dialogs_->Calls().size(), 1u);
    EXPECT_EQ(dialogs_->Last().kind, p.kind);
    EXPECT_EQ(dialogs_->Last().text, p.message);
    EXPECT_EQ(window().Memo1->toPlainText(), "kept\n");
}

// Equal uniform limits are refused with the same text as falling ones. The exponential's second
// value is compared as the mean, and a Weibull shape of exactly 1 draws a warning rather than an
// error.
INSTANTIATE_TEST_SUITE_P(
    Distributions, SphereParameterChecks,
    ::testing::Values(
        ParameterCase{"uniformEqualLimits", kUniform, "0.3", "0.3", "", Kind::Error, "Minimum > Maximum!!!"},
        ParameterCase{"normalFalling", kNormal, "0.5", "0.1", "", Kind::Error, "Minimum > Maximum!!!"},
        ParameterCase{"logNormalFalling", kLogNormal, "0.5", "0.1", "", Kind::Error, "Minimum > Maximum!!!"},
        ParameterCase{"exponentialMeanBelowMinimum", kExponential, "0.2", "0.1", "", Kind::Error,
                      "Minimum > MeanX!!!"},
        ParameterCase{"weibullShapeOne", kWeibull, "0.1", "0.2", "1", Kind::Warning,
                      "Shape parameter must be greater than 1 otherwise the distribution is exponential!"},
        // Parameters beyond the range of the 8-byte reals the draws take.
        ParameterCase{"uniformUpperBeyondRange", kUniform, "0.1", "1e309", "", Kind::Error, "Floating point overflow"},
        ParameterCase{"exponentialMeanBeyondRange", kExponential, "0.1", "1e309", "", Kind::Error,
                      "Floating point overflow"},
        ParameterCase{"weibullScaleBeyondRange", kWeibull, "0.1", "1e309", "2", Kind::Error,
                      "Floating point overflow"},
        ParameterCase{"weibullLowerBeyondRange", kWeibull, "-1e309", "0.2", "2", Kind::Error,
                      "Floating point overflow"},
        ParameterCase{"weibullShapeBeyondRange", kWeibull, "0.1", "0.2", "1e309", Kind::Error,
                      "Floating point overflow"}),
    [](const auto& info) { return std::string(info.param.name); });

// The mean and spread of limits near the top of the 8-byte range fit it,
// though their sum and difference do not.
TEST_F(SphereWindowTest, NormalAndLogNormalBetweenHugeLimitsDrawFiniteValues)
{
    // For example, 1e308 and 1.7e308 have a mean of 1.35e308, which fits, while their sum of
    // 2.7e308 does not.
    for (int distribution : {kNormal, kLogNormal}) {
        Choose(0, distribution);
        Parameters("1e308", "1.7e308");
        Count("20");
        ClickOK();
        EXPECT_TRUE(dialogs_->Calls().empty()) << distribution;
        const QStringList lines = Lines(w());
        ASSERT_EQ(lines.size(), 20);
        // The masses lie beyond the 8-byte range: read the diameters only.
        for (const QString& line : lines)
            EXPECT_GE(rt::StrToFloat(line.left(12).toStdString()), 1e308L) << line.toStdString();
    }
}

// Sums in long double and divides by the row count. Every caller asserts a non-empty table first.
double ColumnMean(const TNizNiz& table, int column)
{
    long double sum = 0;
    for (const auto& row : table)
        sum += row[column];
    return static_cast<double>(sum / table.size());
}

// The second parameter is the mean distance above the lower limit: 0.1 plus 0.2 gives the expected
// mean of 0.3. With 4000 draws that mean must lie within 0.015.
TEST_F(SphereWindowTest, ExponentialDrawsFromItsLowerLimitWithTheGivenMean)
{
    Choose(0, kExponential);
    Parameters("0.1", "0.2");
    Count("4000");
    ClickOK();
    const TNizNiz table = Table(w());
    ASSERT_EQ(table.size(), 4000u);
    for (const auto& row : table)
        EXPECT_GE(double(row[0]), 0.1);
    EXPECT_NEAR(ColumnMean(table, 0), 0.3, 0.015);
}

TEST_F(SphereWindowTest, WeibullNeedsNoOrderOfItsLimits)
{
    Choose(0, kWeibull);
    // The scale 0.1 below the lower limit 0.3 is accepted, and every diameter still lies at or
    // above 0.3.
    Parameters("0.3", "0.1", "1.5");
    Count("20");
    ClickOK();
    EXPECT_TRUE(dialogs_->Calls().empty());
    for (const auto& row : Table(w()))
        EXPECT_GE(double(row[0]), 0.3);
}

// The count field takes only digits from the keyboard, but pasting gets a
// sign in. A count below 1 is no count: the list stays as it was.
TEST_F(SphereWindowTest, CountBelowOneGetsTheCountError)
{
    Choose(0, kUniform);
    Parameters("0.1", "0.5");
    auto* field = Find<QLineEdit>(w(), "txtPartCount");
    // "00" reads as zero and "-2147483648" is the smallest 32-bit integer; both count as no count.
    for (const char* count : {"-1", "-2147483648", "00"}) {
        SCOPED_TRACE(count);
        // Dialog calls accumulate across iterations, so each case starts from an empty record.
        dialogs_->ClearCalls();
        TypeList("kept\n");
        field->clear();
        QApplication::clipboard()->setText(count);
        field->paste();
        // Confirms the paste kept the sign the keyboard would have refused.
        ASSERT_EQ(field->text(), count);
        ClickOK();
        EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"No particles count!"});
        EXPECT_EQ(Lines(w()), QStringList{"kept"});
    }
}

TEST_F(SphereWindowTest, CountBeyondTheIntegerRangeShowsTheConversionError)
{
    Choose(0, kUniform);
    Parameters("0.1", "0.5");
    TypeList("kept\n");
    // 99999999999 exceeds the 32-bit integer maximum of 2147483647. The message quotes the text in
    // doubled single quotes.
    Count("99999999999");
    ClickOK();
    EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"''99999999999'' is not a valid integer value"});
    EXPECT_EQ(window().Memo1->toPlainText(), "kept\n");
}

// Beyond the settling law's range a sphere has no velocity: listed as 0.
TEST_F(SphereWindowTest, DiameterBeyondTheLawsRangeIsListedWithVelocityZero)
{
    Choose(0, kUniform);
    // Diameters of 100 to 200 mm lie beyond the settling law's range, yet each row still gets a
    // mass from its diameter.
    Parameters("100", "200");
    Count("20");
    ClickOK();
    EXPECT_TRUE(dialogs_->Calls().empty());
    const TNizNiz table = Table(w());
    ASSERT_EQ(table.size(), 20u);
    for (const auto& row : table) {
        EXPECT_EQ(row[1], 0);
        EXPECT_NEAR(row[2], SphereVolume(row[0]) * 2.5L, row[2] * 3e-4L);
    }
}

// A negative velocity has no diameter: the run ends in the arithmetic error
// and the particles listed before it stay.
TEST_F(SphereWindowTest, NegativeVelocityEndsTheRunAndKeepsTheLinesBefore)
{
    // The fixed seed makes the run draw the same values each time. About 0.001/1.001, or 0.1 %, of
    // uniform draws fall below zero, so one is met well before 20000.
    rt::SetRandSeed(20261212);
    Choose(1, kUniform);
    Parameters("-0.001", "1");
    Count("20000");
    ClickOK();
    EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"Invalid floating point operation"});
    const TNizNiz table = Table(w());
    EXPECT_GT(table.size(), 0u);
    EXPECT_LT(table.size(), 20000u);
    // In mode 1 the first column is the velocity, so every row listed before the failure has a
    // non-negative one.
    for (const auto& row : table)
        ASSERT_GE(row[0], 0);
}

// Normal and Log normal centre on the middle of the limits and never list a
// value below the lower limit, in either mode.
TEST_F(SphereWindowTest, NormalDrawsCentreBetweenTheLimitsAndStayAboveTheLowerOne)
{
    for (int distribution : {kNormal, kLogNormal}) {
        // Mode 0 draws diameters between 1 and 2 mm, and mode 1 draws velocities between 0.01 and
        // 0.1 m/s.
        for (const auto& [mode, a, b] : {std::tuple<int, QString, QString>{0, "1", "2"}, {1, "0.01", "0.1"}}) {
            Choose(mode, distribution);
            Parameters(a, b);
            Count("2000");
            ClickOK();
            ASSERT_TRUE(dialogs_->Calls().empty()) << dialogs_->Last().text.toStdString();
            const TNizNiz table = Table(w());
            ASSERT_EQ(table.size(), 2000u);
            const double low = a.toDouble();
            const double high = b.toDouble();
            for (const auto& row : table) {
                ASSERT_GE(double(row[0]), low);
                ASSERT_GT(row[2], 0);
            }
            // The mean must lie within 3 % of the range from the midpoint, e.g. 1.5 ± 0.03 for
            // limits 1 and 2.
            EXPECT_NEAR(ColumnMean(table, 0), (low + high) / 2, (high - low) * 0.03);
        }
    }
}

TEST_F(SphereWindowTest, ParameterLabelsFollowDistributionAndMode)
{
    Choose(1, kExponential);
    EXPECT_EQ(LabelOf("txtPar1"), "Lower limit settling velocity (m/s)");
    EXPECT_EQ(LabelOf("txtPar2"), "Mean settling velocity (m/s)");
    // Only Weibull has a third parameter, so its field is hidden for the exponential.
    EXPECT_FALSE(Find<QLineEdit>(w(), "txtPar3")->isVisible());
    Choose(0, kWeibull);
    EXPECT_EQ(LabelOf("txtPar1"), "Lower limit particles diameter (mm)");
    EXPECT_EQ(LabelOf("txtPar2"), "Scale parameter of diameter (mm)");
    EXPECT_EQ(LabelOf("txtPar3"), "Shape parameter");
    EXPECT_TRUE(Find<QLineEdit>(w(), "txtPar3")->isVisible());
    ChooseDistribution(kEmpirical);
    // Empirical hides the parameter group, shows the empirical hint and disables the mode buttons,
    // since the table supplies the values.
    EXPECT_FALSE(Find<QGroupBox>(w(), "GroupBox2")->isVisible());
    EXPECT_TRUE(Find<QLabel>(w(), "oznEmpirikText")->isVisible());
    EXPECT_FALSE(Find<QGroupBox>(w(), "rgIzbor")->isEnabled());
}

TEST_F(SphereWindowTest, HeaderWidthsOfParticleAndEmpiricalNames)
{
    Choose(0, kUniform);
    // Switching mode swaps the first two names, and the group holding the list is resized with the
    // names.
    EXPECT_EQ(window().VarNames(), (TStringDynArray{"Diam. (mm)", "SetVel (m/s)", "Mass (mg)"}));
    EXPECT_EQ(Find<QGroupBox>(w(), "GroupBox3")->width(), 288);
    Choose(1, kUniform);
    EXPECT_EQ(window().VarNames(), (TStringDynArray{"SetVel (m/s)", "Diam. (mm)", "Mass (mg)"}));
    ChooseDistribution(kEmpirical);
    // The empirical names are padded to the same 10 characters as the other entries, and the third
    // is empty.
    EXPECT_EQ(window().VarNames(), (TStringDynArray{"   F(x)   ", "Diam. (mm)", ""}));
    EXPECT_EQ(Find<QGroupBox>(w(), "GroupBox3")->width(), 250);
}

TEST_F(SphereWindowTest, EmpiricalRunsAlternateWithRepeat)
{
    ChooseDistribution(kEmpirical);
    // Each row is F(x) then a diameter, so the draws must stay between 0.063 and 0.25.
    TypeList("0.1 0.063\n0.5 0.125\n1 0.25\n");
    Count("100");
    ClickOK();
    EXPECT_TRUE(dialogs_->Calls().empty());
    const TNizNiz table = Table(w());
    ASSERT_EQ(table.size(), 100u);
    for (const auto& row : table) {
        EXPECT_GE(double(row[0]), 0.063);
        EXPECT_LE(double(row[0]), 0.25);
    }
    auto* ok = Find<QPushButton>(w(), "btnOK");
    auto* repeat = Find<QPushButton>(w(), "btnRepeat");
    // After an empirical run the table is gone from the list: OK is disabled, Repeat restores the
    // table, and the names turn back to particle names.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(repeat->isVisible());
    EXPECT_EQ(window().VarNames()[0], "Diam. (mm)");

    repeat->click();
    // Restored rows are laid out in fields of 12 and 19 characters, e.g. nine spaces then "0.1",
    // and fourteen spaces then "0.063".
    EXPECT_EQ(Lines(w()), (QStringList{"         0.1              0.063", "         0.5              0.125",
                                       "           1               0.25"}));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(repeat->isVisible());
    EXPECT_EQ(window().VarNames()[0], "   F(x)   ");
    ClickOK();
    EXPECT_EQ(Lines(w()).size(), 100);
}

TEST_F(SphereWindowTest, BadEmpiricalTableIsReportedAndKept)
{
    ChooseDistribution(kEmpirical);
    Count("10");
    // The three bad tables are a single row, rows of one column, and F(x) falling from 0.5 to 0.1.
    for (const QString& list : {QString("0.5 0.1\n"), QString("0.1\n0.5\n1\n"), QString("0.5 0.2\n0.1 0.3\n")}) {
        dialogs_->ClearCalls();
        TypeList(list);
        ClickOK();
        ASSERT_EQ(dialogs_->Texts(Kind::Error).size(), 1) << list.toStdString();
        EXPECT_TRUE(dialogs_->Last().text.contains("empirical table")) << dialogs_->Last().text.toStdString();
        EXPECT_EQ(window().Memo1->toPlainText(), list);
        // A refused table leaves the window in its empirical state, ready for the table to be
        // corrected.
        EXPECT_EQ(window().VarNames()[0], "   F(x)   ");
        EXPECT_TRUE(Find<QPushButton>(w(), "btnOK")->isEnabled());
    }
}

TEST_F(SphereWindowTest, WordInTheEmpiricalTableShowsTheConversionError)
{
    ChooseDistribution(kEmpirical);
    Count("10");
    // An arbitrary header such as "F D" is read as numbers, and its first word stops the reading.
    TypeList("F D\n0.1 0.063\n1 0.25\n");
    ClickOK();
    EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"'F' is not a valid floating point value"});
    EXPECT_EQ(window().Memo1->toPlainText(), "F D\n0.1 0.063\n1 0.25\n");
}

// The window computes with the main window's particle density and water
// at the time it is shown, not those of start-up.
TEST_F(SphereWindowTest, UsesTheMainWindowsValuesOfEachShowing)
{
    // Hidden first, so the following show picks up the values typed in the main window meanwhile.
    window().hide();
    Type(frmBrzTon, "txtTemp", "5");
    Type(frmBrzTon, "txtPartikDens", "2650");
    window().show();
    Choose(0, kUniform);
    // The limits are so close that the one listed line matches, as text, a sphere of exactly 0.3
    // mm.
    Parameters("0.3", "0.30000001");
    Count("1");
    ClickOK();
    const populations::ParticleProperties now = populations::PropertiesFromMainWindow();
    // The 2650 typed in the main window arrives as 2.65, a factor of 1000.
    EXPECT_NEAR(static_cast<double>(now.ParticleDensity), 2.65, 1e-12);
    EXPECT_EQ(Lines(w()), QStringList{QString::fromStdString(
                              populations::SphereLine(populations::SphereMode::VelocitiesFromDiameters, 0.3, now))});
}

TEST_F(SphereWindowTest, DistributionShowsAFreshFormulaWindowOnlyWhereThereIsOne)
{
    TfrmDistribution* const startUpInstance = frmDistribution;
    QStringList shown;
    // Each modal dialog shown must be a new formula window, and it is the global frmDistribution
    // only while it runs.
    const auto previous = gui::SetModalRunner([&](QDialog& dialog) {
        dialog.show();
        EXPECT_NE(&dialog, startUpInstance);
        EXPECT_EQ(frmDistribution, &dialog);
        shown << QString("%1 %2x%3").arg(dialog.windowTitle()).arg(dialog.width()).arg(dialog.height());
        return int(QDialog::Accepted);
    });
    auto* distribution = window().Distribution1;
    // Row -1, Log normal and Empirical show no window, so four titles are recorded for seven
    // triggers.
    for (int row : std::vector<int>{-1, kUniform, kNormal, kLogNormal, kExponential, kWeibull, kEmpirical}) {
        Find<QListWidget>(w(), "SelectDistribution")->setCurrentRow(row);
        distribution->trigger();
    }
    // Restores the runner so later tests get the one from before.
    gui::SetModalRunner(previous);
    EXPECT_EQ(shown, (QStringList{"Uniform Distribution 256x135", "Normal Distribution 217x265",
                                  "Exponential Distribution 291x145", "Weibull Distribution 354x170"}));
    // Once each window closes, the global points back to the start-up instance.
    EXPECT_EQ(frmDistribution, startUpInstance);
}

// What the graph window showed: axis titles and the number of values counted.
struct ShownHistogram {
    QString bottomTitle;
    QString leftTitle;
    // Sum of the histogram's class frequencies, which equals the number of values put into
    // classes.
    double valuesCounted = 0;
};

// For as long as it lives, every modal dialog run is taken to be the graph window. The watcher
// reads the first series of that window's chart, answers Accepted and records what it read; the
// destructor puts the previous runner back.
class GraphWindowWatch {
public:
    GraphWindowWatch()
    {
        previous_ = gui::SetModalRunner([this](QDialog&) {
            chart::TChart& chart = frmGrafEn->Chart();
            ShownHistogram shown{chart.BottomAxis.Title.Caption(), chart.LeftAxis.Title.Caption(), 0};
            // Each point's Y value is one class's frequency, so their sum counts the values
            // plotted.
            for (int i = 0; i < chart.Series(0)->Count(); ++i)
                shown.valuesCounted += chart.Series(0)->YValues.Value(i);
            histograms.push_back(shown);
            return int(QDialog::Accepted);
        });
    }
    ~GraphWindowWatch() { gui::SetModalRunner(previous_); }

    std::vector<ShownHistogram> histograms;

private:
    gui::ModalRunner previous_;
};

// The frequency prompt's number format, five significant digits, e.g. 0.0012 and 0.5 as below.
QString General(long double value)
{
    return QString::fromStdString(rt::FormatGeneral(value, 5, 2));
}

TEST_F(SphereWindowTest, FrequencySubmenuNamesTheCurrentColumns)
{
    // The submenu captions are filled from the current names just before the menu opens. With no
    // mode chosen, the first caption is empty.
    emit window().Frequency1->aboutToShow();
    EXPECT_EQ(window().FreqSub1->text(), "");
    Choose(1, kUniform);
    emit window().Frequency1->aboutToShow();
    EXPECT_EQ(window().FreqSub1->text(), "SetVel (m/s)");
    EXPECT_EQ(window().FreqSub2->text(), "Diam. (mm)");
    EXPECT_EQ(window().FreqSub3->text(), "Mass (mg)");
}

TEST_F(SphereWindowTest, FrequencyAsksForClassesUnderTheColumnsRangeAndShowsItsHistogram)
{
    GraphWindowWatch graphs;
    Choose(0, kUniform);
    Parameters("0.1", "0.5");
    Count("50");
    ClickOK();
    const TNizNiz table = Table(w());
    // The second column in mode 0 is the settling velocity. Its minimum and maximum are what the
    // prompt must quote.
    long double low = table[0][1], high = table[0][1];
    for (const auto& row : table) {
        low = std::min(low, row[1]);
        high = std::max(high, row[1]);
    }
    dialogs_->QueueInput("5");
    window().FreqSub2->trigger();
    ASSERT_EQ(dialogs_->Calls().size(), 1u);
    EXPECT_EQ(dialogs_->Last().kind, Kind::InputBox);
    EXPECT_EQ(dialogs_->Last().title, "The number of classes");
    EXPECT_EQ(dialogs_->Last().text, "Min = " + General(low) + "   Max = " + General(high));
    EXPECT_EQ(dialogs_->Last().defaultText, "");
    ASSERT_EQ(graphs.histograms.size(), 1u);
    EXPECT_EQ(graphs.histograms[0].bottomTitle, "SetVel (m/s)");
    EXPECT_EQ(graphs.histograms[0].leftTitle, "Frequency");
    EXPECT_EQ(graphs.histograms[0].valuesCounted, 50);

    // The input queue is now empty, so the prompt gets no number and no graph is shown.
    window().FreqSub1->trigger();  // answered with an empty text
    EXPECT_EQ(graphs.histograms.size(), 1u);
}

TEST_F(SphereWindowTest, FrequencyPromptShowsTheColumnsRangeInFiveDigits)
{
    Choose(0, kUniform);
    // The first column holds 0.5, 0.0012 and 0.03, so the prompt shows 0.0012 as Min and 0.5 as
    // Max.
    TypeList("0.5 1\n0.0012 2\n0.03 3\n");
    dialogs_->QueueInputCancel();
    window().FreqSub1->trigger();
    EXPECT_EQ(dialogs_->Texts(Kind::InputBox), QStringList{"Min = 0.0012   Max = 0.5"});
}

TEST_F(SphereWindowTest, FrequencyWithoutTheColumnSaysSo)
{
    GraphWindowWatch graphs;
    Choose(0, kUniform);
    // An empty list gives the first error. A two-column empirical table asked for column 3 gives
    // the second, and a lone "  Diam. (mm)" line, which is not a full names line, is read as a
    // number.
    window().FreqSub1->trigger();
    ChooseDistribution(kEmpirical);
    TypeList("0.1 0.063\n1 0.25\n");
    window().FreqSub3->trigger();
    TypeList("  Diam. (mm)\n0.1 0.063\n");
    window().FreqSub1->trigger();
    EXPECT_EQ(dialogs_->Texts(Kind::Error),
              (QStringList{"The list holds no particles!", "The list has no column 3!",
                           "'Diam.' is not a valid floating point value"}));
    EXPECT_TRUE(graphs.histograms.empty());
}

// A failed open is recorded but not fatal: the test goes on with empty bytes, and its comparisons
// fail instead.
QByteArray FileBytes(const QString& name)
{
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

TEST_F(SphereWindowTest, AConfirmedSavePutsTheNamesLineOnTopOnce)
{
    QTemporaryDir dir;
    Choose(0, kUniform);
    Parameters("0.1", "0.5");
    Count("3");
    ClickOK();
    const QStringList particles = Lines(w());
    const QString names = "  Diam. (mm)       SetVel (m/s)          Mass (mg)";

    // Each save first asks about a names line, then asks for a file name, so the second call
    // recorded is the first save dialog.
    dialogs_->QueueConfirm(false);
    dialogs_->QueueFileName(dir.filePath("none.dat"));
    dialogs_->QueueConfirm(true);
    dialogs_->QueueFileName(dir.filePath("one.dat"));
    dialogs_->QueueConfirm(true);
    dialogs_->QueueFileName(dir.filePath("again.dat"));
    for (int i = 0; i < 3; ++i)
        window().Save1->trigger();

    EXPECT_EQ(dialogs_->Texts(Kind::Confirm), QStringList(3, "In the first line put the names of variables!"));
    const auto& save = dialogs_->Calls()[1];
    EXPECT_EQ(save.kind, Kind::SaveFileName);
    EXPECT_EQ(save.title, "Save data...");
    EXPECT_EQ(save.filter, "dat(*.dat)");
    EXPECT_EQ(save.defaultSuffix, "dat");
    // Answered No, the file holds only the particles, each line ended by CR LF, in Latin-1.
    EXPECT_EQ(FileBytes(dir.filePath("none.dat")), (particles.join("\r\n") + "\r\n").toLatin1());
    const QByteArray named = (QStringList{names} + particles).join("\r\n").toLatin1() + "\r\n";
    EXPECT_EQ(FileBytes(dir.filePath("one.dat")), named);
    // The third save, also confirmed, finds the names line already on top and does not add a
    // second.
    EXPECT_EQ(FileBytes(dir.filePath("again.dat")), named);
    EXPECT_EQ(Lines(w()), QStringList{names} + particles);
}

// Save, then plot: the names lines of this window's "Save..." on top of the
// list are passed over, however many an older file brought; any other
// words still stop the reading.
TEST_F(SphereWindowTest, FrequencyPassesOverTheNamesLinesOfSave)
{
    const QString names = "  Diam. (mm)       SetVel (m/s)          Mass (mg)";
    const QString particles = "0.1 0.063 1\n0.5 0.125 2\n";
    // Each case plots column 2 into two classes and expects either the single error or one
    // histogram of two values.
    const struct {
        const char* name;
        QString list;
        QString error;
    } cases[] = {
        {"oneNamesLine", names + "\n" + particles, ""},
        {"threeNamesLines", names + "\n" + names + "\n" + names + "\n" + particles, ""},
        {"namesLineBelowAParticle", "0.3 0.1 1\n" + names + "\n" + particles,
         "'Diam.' is not a valid floating point value"},
        {"strayWord", "Diam.\n" + particles, "'Diam.' is not a valid floating point value"},
        {"onlyNamesLines", names + "\n" + names + "\n", "The list holds no particles!"},
    };
    Choose(0, kUniform);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GraphWindowWatch graphs;
        dialogs_->ClearCalls();
        TypeList(c.list);
        dialogs_->QueueInput("2");
        window().FreqSub2->trigger();
        EXPECT_EQ(dialogs_->Texts(Kind::Error), c.error.isEmpty() ? QStringList() : QStringList{c.error});
        ASSERT_EQ(graphs.histograms.size(), c.error.isEmpty() ? 1u : 0u);
        if (c.error.isEmpty()) {
            EXPECT_EQ(dialogs_->Texts(Kind::InputBox), QStringList{"Min = 0.063   Max = 0.125"});
            EXPECT_EQ(graphs.histograms[0].valuesCounted, 2);
        }
    }
}

TEST_F(SphereWindowTest, SavedThenPlottedAsTheUserDoesIt)
{
    GraphWindowWatch graphs;
    QTemporaryDir dir;
    Choose(0, kUniform);
    Parameters("0.1", "0.5");
    Count("20");
    ClickOK();
    // The saved list gets its names line on top, which the frequency reading must pass over to
    // count all 20 particles.
    dialogs_->QueueConfirm(true);
    dialogs_->QueueFileName(dir.filePath("list.dat"));
    window().Save1->trigger();
    dialogs_->QueueInput("5");
    window().FreqSub1->trigger();
    EXPECT_TRUE(dialogs_->Texts(Kind::Error).isEmpty()) << dialogs_->Texts(Kind::Error).join("; ").toStdString();
    ASSERT_EQ(graphs.histograms.size(), 1u);
    EXPECT_EQ(graphs.histograms[0].valuesCounted, 20);
}

TEST_F(SphereWindowTest, EmpiricalTableSavedWithItsNamesLineStillGenerates)
{
    QTemporaryDir dir;
    ChooseDistribution(kEmpirical);
    TypeList("0.1 0.063\n0.5 0.125\n1 0.25\n");
    dialogs_->QueueConfirm(true);
    dialogs_->QueueFileName(dir.filePath("table.dat"));
    window().Save1->trigger();
    // Three table rows plus the names line put on top by the confirmed save.
    ASSERT_EQ(Lines(w()).size(), 4);
    dialogs_->ClearCalls();
    Count("10");
    ClickOK();
    EXPECT_TRUE(dialogs_->Texts(Kind::Error).isEmpty()) << dialogs_->Texts(Kind::Error).join("; ").toStdString();
    EXPECT_EQ(Table(w()).size(), 10u);
}

TEST_F(SphereWindowTest, SaveAnsweredNoKeepsAnEarlierNamesLine)
{
    QTemporaryDir dir;
    Choose(0, kUniform);
    Parameters("0.1", "0.5");
    Count("2");
    ClickOK();
    const QStringList particles = Lines(w());
    const QStringList expected = QStringList{"  Diam. (mm)       SetVel (m/s)          Mass (mg)"} + particles;
    dialogs_->QueueConfirm(true);
    dialogs_->QueueFileName(dir.filePath("yes.dat"));
    // The second save, answered No, neither removes the names line already added nor leaves it out
    // of the file.
    dialogs_->QueueConfirm(false);
    dialogs_->QueueFileName(dir.filePath("no.dat"));
    window().Save1->trigger();
    window().Save1->trigger();
    EXPECT_EQ(Lines(w()), expected);
    EXPECT_EQ(FileBytes(dir.filePath("no.dat")), expected.join("\r\n").toLatin1() + "\r\n");
}

TEST_F(SphereWindowTest, CancelledSaveKeepsTheNamesLine)
{
    Choose(0, kUniform);
    // Confirmed with no file name queued, the save is cancelled, yet the names line already sits
    // on the empty list.
    dialogs_->QueueConfirm(true);
    window().Save1->trigger();
    EXPECT_EQ(Lines(w()), QStringList{"  Diam. (mm)       SetVel (m/s)          Mass (mg)"});
}

// Lets no file of this process grow beyond a few bytes, as a full disk would.
class FileSizeLimit {
public:
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process. Only the soft limit is lowered, so the destructor can raise it back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Restores the old limit before the old handler, so no signal can arrive between the two
        // with nothing to catch it.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SphereWindowTest, FailedSaveKeepsTheExistingFileAndTheList)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("list.dat");
    {
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    Choose(0, kUniform);
    Parameters("0.1", "0.5");
    Count("3");
    ClickOK();
    const QStringList particles = Lines(w());
    dialogs_->QueueConfirm(true);
    dialogs_->QueueFileName(name);
    {
        // 16 bytes are fewer than the 51-character names line alone, so the write fails on its
        // first line.
        FileSizeLimit full(16);
        window().Save1->trigger();
    }
    const QStringList errors = dialogs_->Texts(Kind::Error);
    ASSERT_EQ(errors.size(), 1) << FileBytes(name).toStdString();
    // The system's reason, not "Unknown error".
    EXPECT_EQ(errors[0].toStdString(), "Cannot create file \"" + name.toStdString() + "\". File too large");
    EXPECT_EQ(FileBytes(name), "old\r\n");
    // Only the original file is left in the folder, so no partly written file remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.dat"});
    // The names line was added to the list when the save was confirmed, before the write failed.
    EXPECT_EQ(Lines(w()), QStringList{"  Diam. (mm)       SetVel (m/s)          Mass (mg)"} + particles);
}

TEST_F(SphereWindowTest, DecimalCommaRunsThroughListAndFile)
{
    const char previous = rt::DecimalSeparator();
    rt::SetDecimalSeparator(',');
    QTemporaryDir dir;
    Choose(0, kUniform);
    Parameters("0,1", "0,5");
    Count("5");
    ClickOK();
    dialogs_->QueueConfirm(false);
    dialogs_->QueueFileName(dir.filePath("comma.dat"));
    window().Save1->trigger();
    const TNizNiz table = Table(w());
    // Restored before any assertion, so a failed ASSERT cannot leave the comma in force for later
    // tests.
    rt::SetDecimalSeparator(previous);

    ASSERT_EQ(table.size(), 5u);
    const QByteArray bytes = FileBytes(dir.filePath("comma.dat"));
    // Answered No, the file has no names line: five particles give five CR LF endings.
    EXPECT_EQ(bytes.count("\r\n"), 5);
    // At least two commas per line for five lines, and no point anywhere.
    EXPECT_GE(bytes.count(','), 10);
    EXPECT_EQ(bytes.count('.'), 0);
}

// A click on an entry chooses it, and a click on the entry already chosen
// runs the choice again: it clears the list.
TEST_F(SphereWindowTest, MouseClickInTheDistributionListRunsTheChoice)
{
    ChooseMode(0);
    auto* list = Find<QListWidget>(w(), "SelectDistribution");
    // Clicks the centre of the row's rectangle in the viewport, where the list takes mouse input.
    const auto clickRow = [&](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    clickRow(kWeibull);
    EXPECT_EQ(list->currentRow(), int(kWeibull));
    EXPECT_EQ(LabelOf("txtPar3"), "Shape parameter");
    TypeList("typed\n");
    // The same entry clicked again runs the choice once more, which empties the list typed above.
    clickRow(kWeibull);
    EXPECT_TRUE(Lines(w()).isEmpty());
}

// The bold group titles leave the controls inside them in the window's font.
TEST_F(SphereWindowTest, ControlsInsideBoldGroupsKeepTheWindowFont)
{
    const QFont expected = gui::WindowFont();
    // One control from each bold group, the distribution list and a parameter field, is checked
    // against the window font.
    for (const char* name : {"SelectDistribution", "txtPar1"}) {
        const QFont font = Find<QWidget>(w(), name)->font();
        EXPECT_EQ(font.family(), expected.family()) << name;
        EXPECT_EQ(font.pointSize(), expected.pointSize()) << name;
        EXPECT_FALSE(font.bold()) << name;
    }
    // The field's caption label is checked too, as it is a separate widget from the edit.
    const QFont label = Find<gui::LabeledEdit>(w(), "txtPar1")->EditLabel()->font();
    EXPECT_EQ(label.pointSize(), expected.pointSize());
    EXPECT_FALSE(label.bold());
}

}  // namespace
}  // namespace populations_test

namespace populations_test {
namespace {

// The list is an editor: what the user types and pastes into it is the
// empirical table OK reads.
TEST_F(SphereWindowTest, TypedAndPastedTableIsReadByOK)
{
    ChooseDistribution(kEmpirical);
    auto* list = Find<populations::ParticleList>(w(), "Memo1");
    list->setFocus();
    QTest::keyClicks(list, "0.1 0.063");
    QTest::keyClick(list, Qt::Key_Return);
    QGuiApplication::clipboard()->setText("0.5 0.125\n1 0.25\n");
    // Ctrl+V pastes the two further rows below the typed one.
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(list->toPlainText(), "0.1 0.063\n0.5 0.125\n1 0.25\n");
    EXPECT_EQ(Table(w()), (TNizNiz{{0.1, 0.063}, {0.5, 0.125}, {1, 0.25}}));
    // Ctrl+Z undoes the paste as a single step, leaving the typed row.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(list->toPlainText(), "0.1 0.063\n");
    // Pasting again restores the three-row table that the run then reads.
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    Count("10");
    ClickOK();
    EXPECT_TRUE(dialogs_->Calls().empty());
    EXPECT_EQ(Lines(w()).size(), 10);
}

// A count whose list would not fit in the free memory is refused before
// anything is drawn; the list and the generator stay as they were.
TEST_F(SphereWindowTest, CountBeyondTheFreeMemoryIsRefused)
{
    // The probe is replaced so it reports 1 MiB free, whatever the machine has.
    const populations::FreeMemoryProbe previous =
        populations::SetFreeMemoryProbe([] { return std::uint64_t{1} << 20; });
    Choose(0, kUniform);
    Parameters("0.1", "0.5");
    Count("1000000");
    TypeList("kept\n");
    // An unchanged seed after OK shows that no number was drawn.
    const std::uint32_t seed = rt::RandSeed();
    ClickOK();
    // Restored before the assertions, so a failure cannot leave later tests with the small probe.
    populations::SetFreeMemoryProbe(previous);
    EXPECT_EQ(dialogs_->Texts(Kind::Error),
              QStringList{"A list of 1000000 particles needs about 116 MB of memory, but only 1 MB is free."});
    EXPECT_EQ(window().Memo1->toPlainText(), "kept\n");
    EXPECT_EQ(rt::RandSeed(), seed);
    // No progress box was opened, so the refusal came before any generation began.
    EXPECT_TRUE(dialogs_->ProgressTexts().isEmpty());
}

// Cancel in the progress box leaves the list as it was before OK: a list of
// particles, or the empirical table with OK still enabled.
TEST_F(SphereWindowTest, CancelledRunLeavesTheList)
{
    Choose(0, kUniform);
    Parameters("0.1", "0.5");
    Count("100000");
    TypeList("kept\n");
    dialogs_->QueueProgressCancel(1);
    ClickOK();
    // A cancel through the progress box is not reported by any other dialog.
    EXPECT_TRUE(dialogs_->Calls().empty());
    EXPECT_EQ(dialogs_->ProgressTexts(), QStringList{"Generating particles..."});
    EXPECT_EQ(window().Memo1->toPlainText(), "kept\n");

    ChooseDistribution(kEmpirical);
    TypeList("0.1 0.063\n1 0.25\n");
    dialogs_->QueueProgressCancel(1);
    ClickOK();
    EXPECT_TRUE(dialogs_->Calls().empty());
    EXPECT_EQ(window().Memo1->toPlainText(), "0.1 0.063\n1 0.25\n");
    // After a cancelled empirical run, OK stays enabled and Repeat stays hidden, unlike after a
    // completed run.
    EXPECT_TRUE(Find<QPushButton>(w(), "btnOK")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(w(), "btnRepeat")->isVisible());

    // Not cancelled, the run goes on to its end.
    ClickOK();
    EXPECT_EQ(Lines(w()).size(), 100000);
}

}  // namespace
}  // namespace populations_test
