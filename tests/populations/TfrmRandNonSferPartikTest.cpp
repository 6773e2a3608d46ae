// The non-spherical population window and the variable picker, driven
// through their controls.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "PopulationTestSupport.h"
#include "calculator/TfrmBrzTon.h"
#include "gui/UpDown.h"
#include "physics/GrainVolumes.h"
#include "physics/SphereSettling.h"
#include "populationlines/GrainReynolds.h"
#include "populations/MainWindowLink.h"
#include "gui/ModalRunner.h"
#include "populationlines/NonSphericalPopulation.h"
#include "populations/TfrmRandNonSferPartik.h"
#include "populations/TfrmVarList.h"
#include "runtime/NumberText.h"

namespace populations_test {
namespace {

using Kind = gui::ScriptedDialogs::Kind;

// Row numbers of the SelectDistribution list, in its order.
enum Distribution { kUniform, kNormal, kLogNormal, kExponential, kWeibull };

// Limits (mm) that keep both test grains of a class inside its Reynolds range.
struct Limits {
    // Texts typed into the six limit edits, in mm, as the user would type them.
    QString longMin, longMax, shortMin, shortMax, interMin, interMax;
};
// Class 1 uses only the long and short axes, so its intermediate limits stay "0".
const Limits kSpheroidLimits{"1", "2", "0.5", "1", "0", "0"};
const Limits kEllipsoidLimits{"0.12", "0.15", "0.08", "0.1", "0.1", "0.12"};

// Every test starts with the window shown for shape class 1 and ends with it hidden, so the next
// test's showing runs the showing handler again.
class GrainWindowTest : public WindowTest {
protected:
    void SetUp() override { ShowWithShapeClass(1); }
    void TearDown() override { window().hide(); }

    TfrmRandNonSferPartik& window() { return *frmRandNonSferPartik; }
    QWidget* w() { return frmRandNonSferPartik; }

    // Hiding first makes the following show a real showing, which runs after the new shape class
    // is set in the main window.
    void ShowWithShapeClass(int shapeClass)
    {
        window().hide();
        frmBrzTon->PartikShapeList->setCurrentRow(shapeClass);
        window().show();
    }
    void ChooseDistribution(int row) { Find<QListWidget>(w(), "SelectDistribution")->setCurrentRow(row); }
    void SetLimits(const Limits& l)
    {
        Type(w(), "txtDLongMin", l.longMin);
        Type(w(), "txtDLongMax", l.longMax);
        Type(w(), "txtDShortMin", l.shortMin);
        Type(w(), "txtDShortMax", l.shortMax);
        Type(w(), "txtDInterMin", l.interMin);
        Type(w(), "txtDInterMax", l.interMax);
    }
    // The distribution is chosen first because that choice is what shows the limit cells. Each
    // Type runs the edit's change handler.
    void Generate(int distribution, const Limits& limits, const QString& count)
    {
        ChooseDistribution(distribution);
        SetLimits(limits);
        Type(w(), "txtPartCount", count);
        ClickOK();
    }
    void ClickOK() { Find<QPushButton>(w(), "btnOK")->click(); }
    bool Shown(const char* name) { return Find<QWidget>(w(), name)->isVisible(); }
};

TEST_F(GrainWindowTest, CountAndDistributionChecksLeaveTheList)
{
    populations::SetMemoText(window().Memo1, "kept\n");
    // This first OK has no distribution chosen. The second has a distribution but an empty count,
    // and the third a count of 0. Each gives its own error, in that order, and the list keeps its
    // text.
    ClickOK();
    ChooseDistribution(kUniform);
    populations::SetMemoText(window().Memo1, "kept\n");
    ClickOK();
    Type(w(), "txtPartCount", "0");
    ClickOK();
    EXPECT_EQ(dialogs_->Texts(Kind::Error),
              (QStringList{"No selection distribution!", "No particles count!", "No particles count!"}));
    EXPECT_EQ(window().Memo1->toPlainText(), "kept\n");
}

// A pasted sign gets past the digits-only count field; a count below 1 is
// no count, and the list stays as it was.
TEST_F(GrainWindowTest, CountBelowOneGetsTheCountError)
{
    ChooseDistribution(kUniform);
    SetLimits(kSpheroidLimits);
    auto* field = Find<QLineEdit>(w(), "txtPartCount");
    // "00" reads as 0 and "-1" as a negative count. Both are below 1.
    for (const char* count : {"-1", "00"}) {
        SCOPED_TRACE(count);
        // Calls are cleared on each pass, so each pass expects exactly one error.
        dialogs_->ClearCalls();
        populations::SetMemoText(window().Memo1, "kept\n");
        field->clear();
        QApplication::clipboard()->setText(count);
        field->paste();
        ASSERT_EQ(field->text(), count);
        ClickOK();
        EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"No particles count!"});
        EXPECT_EQ(window().Memo1->toPlainText(), "kept\n");
    }
}

struct LimitCase {
    const char* name;
    int shapeClass;
    Limits limits;
    // Left empty, the expected text is built from GrainReynolds at the limits below.
    QString message;  // empty: the Reynolds message of the grain below
    bool largest;     // which grain the Reynolds message is about
};

class GrainLimitChecks : public GrainWindowTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(GrainLimitChecks, StopWithTheirMessageAndAnEmptyList)
{
    const LimitCase& c = GetParam();
    ShowWithShapeClass(c.shapeClass);
    ChooseDistribution(kUniform);
    populations::SetMemoText(window().Memo1, "kept\n");
    SetLimits(c.limits);
    Type(w(), "txtPartCount", "10");
    ClickOK();
    // For a Reynolds case, the expected grain takes the maxima of all axes when largest is set and
    // the minima otherwise. The mm texts are divided by 10 before being passed.
    QString expected = c.message;
    if (expected.isEmpty()) {
        const Limits& l = c.limits;
        const auto cm = [](const QString& mm) { return mm.toDouble() / 10; };
        const long double Re = populations::GrainReynolds(
            c.shapeClass, cm(c.largest ? l.longMax : l.longMin), cm(c.largest ? l.interMax : l.interMin),
            cm(c.largest ? l.shortMax : l.shortMin), populations::PropertiesFromMainWindow());
        // The expected text keeps the message's two blanks after "Re =" and formats Re with
        // FormatGeneral(Re, 7, 2).
        expected = QString(c.largest ? "Maximum" : "Minimum") + " Reynolds number is wrong (Re =  " +
                   QString::fromStdString(rt::FormatGeneral(Re, 7, 2)) + ")!!!";
    }
    EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{expected});
    // Unlike the count and distribution checks, a limit check ends with an empty list, not the
    // kept text.
    EXPECT_TRUE(Lines(w()).isEmpty());
}

// "0" and empty limits count as missing, and so does a "0" intermediate limit for class 0. Equal
// limits already fail the ordering check. "0.00" is not taken as missing and instead reaches the
// Reynolds check with Re 0.
INSTANTIATE_TEST_SUITE_P(
    InOrder, GrainLimitChecks,
    ::testing::Values(
        LimitCase{"zeroLimitMissing", 1, {"0", "2", "0.5", "1", "0", "0"}, "Wrong distribution parameters data", false},
        LimitCase{"emptyLimitMissing", 1, {"1", "2", "0.5", "", "0", "0"}, "Wrong distribution parameters data", false},
        LimitCase{"interMissingForEllipsoids", 0, {"1", "2", "0.5", "1", "0", "1"},
                  "Wrong distribution parameters data", false},
        LimitCase{"equalLongLimits", 1, {"2", "2", "0.5", "1", "0", "0"}, "Minimum long diameter > Maximum long diameter",
                  false},
        LimitCase{"fallingShortLimits", 1, {"1", "2", "1", "0.5", "0", "0"},
                  "Minimum short diameter > Maximum short diameter", false},
        LimitCase{"fallingInterLimits", 8, {"1", "2", "0.5", "1", "1", "0.5"},
                  "Minimum inter diameter > Maximum inter diameter", false},
        LimitCase{"zeroWrittenOtherwiseGivesReZero", 3, {"0.00", "2", "0.00", "1", "0", "0"},
                  "Minimum Reynolds number is wrong (Re =  0)!!!", false},
        LimitCase{"smallestGrainBelowRange", 4, {"1", "2", "0.5", "1", "0", "0"}, "", false},
        // Limits are compared as read, to the last digit an 8-byte real drops.
        LimitCase{"longLimitsApartInTheLastDigits", 4, {"1", "1.00000000000000001", "0.5", "1", "0", "0"}, "", false},
        LimitCase{"largestGrainAboveRange", 0, {"0.12", "3", "0.08", "0.1", "0.1", "0.12"}, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    int shapeClass;
    long double Re;
    bool accepted;
};

// Both ends of each class's range are accepted, and values just past an end are refused. Class 8
// accepts anything, from 0 to 1e9.
TEST(ReynoldsRange, BothEndsIncluded)
{
    const RangeCase cases[] = {
        {0, 0.0726L, true},   {0, 0.0725L, false}, {0, 1.363L, true},     {0, 1.3631L, false},
        {1, 117992.0L, true}, {2, 0.14L, true},    {3, 12.99L, false},    {4, 4150.0L, true},
        {5, 249.2L, true},    {6, 1.438L, true},   {7, 1.438L, true},     {7, 308.01L, false},
        {8, 0.0L, true},      {8, 1e9L, true},
    };
    for (const RangeCase& c : cases)
        EXPECT_EQ(populations::ReynoldsAccepted(c.shapeClass, c.Re), c.accepted) << c.shapeClass << " " << double(c.Re);
}

// visible and hidden list the control names the class and distribution should show or hide. par2
// is the second parameter label's text for that distribution.
struct GridCase {
    const char* name;
    int shapeClass;
    int distribution;
    QStringList visible;
    QStringList hidden;
    QString par2;
};

class GrainGrid : public GrainWindowTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GrainGrid, ShowsTheCellsOfClassAndDistribution)
{
    const GridCase& c = GetParam();
    ShowWithShapeClass(c.shapeClass);
    // Before any distribution is chosen, the limit cells are hidden.
    EXPECT_FALSE(Shown("txtDLongMin"));
    ChooseDistribution(c.distribution);
    for (const QString& name : c.visible)
        EXPECT_TRUE(Shown(name.toUtf8())) << name.toStdString();
    for (const QString& name : c.hidden)
        EXPECT_FALSE(Shown(name.toUtf8())) << name.toStdString();
    EXPECT_EQ(Find<QLabel>(w(), "oznPar1")->text(), "Min (mm):");
    EXPECT_EQ(Find<QLabel>(w(), "oznPar2")->text(), c.par2);
}

// The long and short limit edits and their up-downs, shared by every class.
const QStringList kTwoByTwo{"txtDLongMin", "txtDLongMax", "txtDShortMin", "txtDShortMax", "UpDown1", "UpDown4"};
INSTANTIATE_TEST_SUITE_P(
    Classes, GrainGrid,
    ::testing::Values(
        GridCase{"oblateWeibull", 3, kWeibull,
                 kTwoByTwo + QStringList{"txtDLongShape", "txtDShortShape", "UpDown7", "UpDown8", "oznPar3"},
                 {"txtDInterMin", "txtDInterShape", "UpDown5", "UpDown9", "oznDInter"}, "Scale (mm):"},
        GridCase{"ellipsoidWeibull", 0, kWeibull,
                 kTwoByTwo + QStringList{"txtDInterMin", "txtDInterMax", "txtDInterShape", "txtDLongShape",
                                         "UpDown9", "oznDInter", "oznPar3"},
                 {}, "Scale (mm):"},
        GridCase{"naturalUniform", 8, kUniform, kTwoByTwo + QStringList{"txtDInterMin", "txtDInterMax", "UpDown6"},
                 {"txtDLongShape", "txtDInterShape", "UpDown7", "UpDown9", "oznPar3"}, "Max (mm):"},
        GridCase{"discExponential", 5, kExponential, kTwoByTwo, {"txtDInterMin", "txtDLongShape", "oznPar3"},
                 "Mean (mm):"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrainWindowTest, ColumnNamesAndHeaderFollowTheShapeClass)
{
    ChooseDistribution(kUniform);
    // Names list the short axis before the long one, followed by velocity and mass.
    EXPECT_EQ(window().VarNames(), (TStringDynArray{"DShort (mm)", "DLong (mm)", "SetVel (m/s)", "Mass (mg)"}));
    // The group box width is the sum of the section widths plus 40. Class 8 has three 88-wide axis
    // sections.
    EXPECT_EQ(Find<QGroupBox>(w(), "GroupBox3")->width(), 88 + 80 + 96 + 72 + 40);
    ShowWithShapeClass(8);
    ChooseDistribution(kNormal);
    EXPECT_EQ(window().VarNames(),
              (TStringDynArray{"DShort (mm)", "DInter (mm)", "DLong  (mm)", "SetVel (m/s)", "Mass (mg)"}));
    EXPECT_EQ(Find<QGroupBox>(w(), "GroupBox3")->width(), 3 * 88 + 96 + 72 + 40);
}

TEST_F(GrainWindowTest, UpDownsWriteHundredthsAndTenths)
{
    ChooseDistribution(kWeibull);
    auto* longMin = Find<gui::UpDown>(w(), "UpDown1");
    auto* longMax = Find<gui::UpDown>(w(), "UpDown2");
    auto* shape = Find<gui::UpDown>(w(), "UpDown7");
    // The long limits step in hundredths (36 up to 37 gives "0.37") and the shape in tenths (24 up
    // to 25 gives "2.5").
    longMax->SetPosition(36);
    longMax->Click(gui::UpDownButton::Up);
    EXPECT_EQ(Find<QLineEdit>(w(), "txtDLongMax")->text(), "0.37");
    shape->SetPosition(24);
    shape->Click(gui::UpDownButton::Up);
    EXPECT_EQ(Find<QLineEdit>(w(), "txtDLongShape")->text(), "2.5");

    // At the top positions, the expected texts pin the two-decimal and one-decimal forms. The
    // minimum's up-down there shows "0.00".
    longMin->SetPosition(1000);
    longMin->Click(gui::UpDownButton::Up);
    EXPECT_EQ(Find<QLineEdit>(w(), "txtDLongMin")->text(), "0.00");
    longMax->SetPosition(1000);
    longMax->Click(gui::UpDownButton::Up);
    EXPECT_EQ(Find<QLineEdit>(w(), "txtDLongMax")->text(), "10.00");
    shape->SetPosition(100);
    shape->Click(gui::UpDownButton::Up);
    EXPECT_EQ(Find<QLineEdit>(w(), "txtDLongShape")->text(), "10.0");
}

TEST_F(GrainWindowTest, LiveLabelShowsTheSmallestGrainsReynoldsNumber)
{
    ChooseDistribution(kUniform);
    SetLimits(kSpheroidLimits);
    // The smallest grain uses the long minimum of 1 mm and the short minimum of 0.5 mm, passed as
    // 0.1 and 0.05, with no intermediate axis.
    const long double Re =
        populations::GrainReynolds(1, 0.1L, 0.0L, 0.05L, populations::PropertiesFromMainWindow());
    const QString expected = "Min Reynolds number = " + QString::fromStdString(rt::FormatGeneral(Re, 5, 2));
    auto* label = Find<QLabel>(w(), "oznRe");
    EXPECT_EQ(label->text(), expected);
    // The label rests on the minimum limits, so clearing a maximum leaves it as it was.
    Type(w(), "txtDLongMax", "");
    EXPECT_EQ(label->text(), expected);
}

// Natural grains have no Reynolds range; their live number is that of the
// sphere of their ellipsoid's volume: a 1 mm sphere for axes of 1 mm.
TEST_F(GrainWindowTest, NaturalGrainsHaveNoReynoldsRange)
{
    ShowWithShapeClass(8);
    ChooseDistribution(kUniform);
    SetLimits({"1", "12", "1", "10", "1", "11"});
    const populations::ParticleProperties p = populations::PropertiesFromMainWindow();
    // Re = fluid density × 0.1 × fall velocity / viscosity, for the sphere of diameter 0.1 passed
    // here.
    const long double Re = p.FluidDensity * 0.1L * SphereFallVelocity(0.1L, p.ParticleDensity, p.FluidDensity,
                                                                       p.FluidViscosity) / p.FluidViscosity;
    const QString text = Find<QLabel>(w(), "oznRe")->text();
    ASSERT_TRUE(text.startsWith("Min Reynolds number = ")) << text.toStdString();
    // mid(22) drops the 22-character "Min Reynolds number = " prefix. The relative tolerance of
    // 1e-4 covers the label's rounding.
    EXPECT_NEAR(text.mid(22).toDouble(), double(Re), double(Re) * 1e-4);
    Type(w(), "txtPartCount", "20");
    ClickOK();
    EXPECT_TRUE(dialogs_->Calls().empty()) << dialogs_->Last().text.toStdString();
    // The run finishes with no dialog and lists all 20 grains, even though no Reynolds range
    // applies.
    EXPECT_EQ(Lines(w()).size(), 20);
}

TEST_F(GrainWindowTest, SpheroidLinesHaveFourColumnsWithinTheLimits)
{
    Generate(kUniform, kSpheroidLimits, "300");
    ASSERT_TRUE(dialogs_->Calls().empty()) << dialogs_->Last().text.toStdString();
    const TNizNiz table = Table(w());
    ASSERT_EQ(table.size(), 300u);
    for (const auto& row : table) {
        ASSERT_EQ(row.size(), 4u);
        // Column 0 is the short axis within 0.5 to 1 and column 1 the long axis within 1 to 2.
        // Column 3 is the mass.
        EXPECT_GE(double(row[0]), 0.5);
        EXPECT_LE(double(row[0]), 1.0);
        EXPECT_GE(double(row[1]), 1.0);
        EXPECT_LE(double(row[1]), 2.0);
        // The mass is checked against SpheroidVolume(long, short) × 2.5. The relative tolerance of
        // 3e-4 covers the list's five significant digits.
        EXPECT_NEAR(row[3], SpheroidVolume(row[1], row[0]) * 2.5L, row[3] * 3e-4L);
    }
}

// Natural grains list five columns; their mass rests on the ellipsoid of their axes.
TEST_F(GrainWindowTest, EllipsoidAndNaturalGrainLinesHaveFiveColumns)
{
    // Classes 0 and 8 share the ellipsoid limits. Column 3 is the velocity, which only needs to be
    // positive.
    for (int shapeClass : {0, 8}) {
        ShowWithShapeClass(shapeClass);
        Generate(kUniform, kEllipsoidLimits, "200");
        ASSERT_TRUE(dialogs_->Calls().empty()) << dialogs_->Last().text.toStdString();
        const TNizNiz table = Table(w());
        ASSERT_EQ(table.size(), 200u);
        for (const auto& row : table) {
            ASSERT_EQ(row.size(), 5u);
            EXPECT_GE(double(row[0]), 0.08);  // short
            EXPECT_LE(double(row[0]), 0.1);
            EXPECT_GE(double(row[1]), 0.1);  // intermediate
            EXPECT_LE(double(row[1]), 0.12);
            EXPECT_GE(double(row[2]), 0.12);  // long
            EXPECT_LE(double(row[2]), 0.15);
            EXPECT_GT(row[3], 0);
            EXPECT_NEAR(row[4], EllipsoidVolume(row[2], row[1], row[0]) * 2.5L, row[4] * 3e-4L);
        }
    }
}

TEST(GrainLine, UnitEllipsoidWeighsPiOverSixTimesDensity)
{
    const populations::ParticleProperties p{2.5L, 0.998L, 0.01L};
    TNizNiz table;
    MyDraw::TextToTable(QString::fromStdString(populations::GrainLine(0, 1, 1, 1, p)), 1, table);
    ASSERT_EQ(table.size(), 1u);
    // The volume π/6 ≈ 0.5236 times the density 2.5 gives about 1.309. The tolerance allows for
    // five-digit rounding.
    EXPECT_NEAR(static_cast<double>(table[0][4]), 1.309, 0.0005);
}

TEST_F(GrainWindowTest, NormalAndLogNormalRedrawBelowEachAxisMinimum)
{
    for (int distribution : {kNormal, kLogNormal}) {
        // 2000 draws give the normal and log-normal laws many chances to fall below a minimum.
        // Every row must still be at or above both minimums.
        Generate(distribution, kSpheroidLimits, "2000");
        ASSERT_TRUE(dialogs_->Calls().empty()) << dialogs_->Last().text.toStdString();
        for (const auto& row : Table(w())) {
            ASSERT_GE(double(row[0]), 0.5);
            ASSERT_GE(double(row[1]), 1.0);
        }
    }
}

// Short-axis limits an 8-byte real barely tells apart leave the log-normal
// draw no spread below them, and the run must end.
TEST_F(GrainWindowTest, LimitsTooCloseTogetherEndTheRunWithAMessage)
{
    // A count of 1 is enough to reach the draw. The run ends with the error and leaves the list
    // empty.
    Generate(kLogNormal, {"1", "2", "0.3", "0.30000000000000002", "0", "0"}, "1");
    EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"The lower and upper limits are too close together."});
    EXPECT_TRUE(Lines(w()).isEmpty());
}

struct OverflowCase {
    const char* name;
    int distribution;
    // 1e310 and 1e309 lie beyond the largest 8-byte real, about 1.8e308.
    const char* edit;  // the edit given a value beyond the 8-byte range
    QString text;
};

class GrainParametersBeyondRange : public GrainWindowTest, public ::testing::WithParamInterface<OverflowCase> {};

// Natural grains have no Reynolds range, so nothing but the draws sees the value.
TEST_P(GrainParametersBeyondRange, OverflowAndListNoLine)
{
    const OverflowCase& c = GetParam();
    ShowWithShapeClass(8);
    ChooseDistribution(c.distribution);
    // All three shape edits get 2 and the intermediate limits are set for class 8, so that only
    // the one edit c.edit holds an out-of-range value.
    for (const char* shape : {"txtDLongShape", "txtDShortShape", "txtDInterShape"})
        Type(w(), shape, "2");
    SetLimits({"1", "2", "0.5", "1", "0.7", "1.5"});
    Type(w(), c.edit, c.text);
    Type(w(), "txtPartCount", "3");
    ClickOK();
    // Each case reports the overflow once and adds no line to the list.
    EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"Floating point overflow"});
    EXPECT_TRUE(Lines(w()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Distributions, GrainParametersBeyondRange,
    ::testing::Values(OverflowCase{"uniformLongMax", kUniform, "txtDLongMax", "1e310"},
                      OverflowCase{"exponentialShortMean", kExponential, "txtDShortMax", "1e310"},
                      OverflowCase{"weibullInterScale", kWeibull, "txtDInterMax", "1e310"},
                      OverflowCase{"weibullLongShape", kWeibull, "txtDLongShape", "1e309"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrainWindowTest, ExponentialAndWeibullStartAtEachAxisMinimum)
{
    // The shapes are typed once with Weibull chosen. Generate then re-chooses the distribution
    // without typing them again.
    ChooseDistribution(kWeibull);
    Type(w(), "txtDLongShape", "2");
    Type(w(), "txtDShortShape", "1.5");
    for (int distribution : {kExponential, kWeibull}) {
        Generate(distribution, kSpheroidLimits, "500");
        ASSERT_TRUE(dialogs_->Calls().empty()) << dialogs_->Last().text.toStdString();
        // Exponential and Weibull draws start at each minimum, so no row falls below it.
        for (const auto& row : Table(w())) {
            ASSERT_GE(double(row[0]), 0.5);
            ASSERT_GE(double(row[1]), 1.0);
        }
    }
}

// The list of distributions takes the focus when the window first opens;
// that chooses nothing, as on every later showing.
TEST_F(GrainWindowTest, FirstShowingChoosesNoDistribution)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    // At the first showing, the focus sits on the distribution list, yet the parameter box stays
    // hidden and OK still reports that no distribution is chosen.
    ASSERT_EQ(QApplication::focusWidget(), Find<QListWidget>(w(), "SelectDistribution"));
    EXPECT_FALSE(Shown("gbDistPar"));
    Type(w(), "txtPartCount", "5");
    ClickOK();
    EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"No selection distribution!"});
}

TEST_F(GrainWindowTest, DistributionChoiceOnShowingIsCleared)
{
    ChooseDistribution(kNormal);
    // A new showing clears the choice to row -1. The parameter box is then shown, but the limit
    // cells are not.
    ShowWithShapeClass(1);
    EXPECT_EQ(Find<QListWidget>(w(), "SelectDistribution")->currentRow(), -1);
    EXPECT_TRUE(Shown("gbDistPar"));
    EXPECT_FALSE(Shown("txtDLongMin"));
}

// An unreadable particle density ends the showing's handler before the grid
// is hidden.
TEST_F(GrainWindowTest, UnreadableParticleDensityIsReportedOnShowing)
{
    ChooseDistribution(kUniform);
    window().hide();
    // The density is typed into the main window while this window is hidden. Calls are cleared
    // afterwards so that only the showing's dialogs are checked.
    Type(frmBrzTon, "txtPartikDens", "2,5x");
    dialogs_->ClearCalls();
    window().show();
    EXPECT_EQ(dialogs_->Texts(Kind::Error), QStringList{"'2,5x' is not a valid floating point value"});
    EXPECT_EQ(Find<QListWidget>(w(), "SelectDistribution")->currentRow(), -1);
    // The choice is still cleared, but the limit cells chosen before stay visible.
    EXPECT_TRUE(Shown("txtDLongMin"));
}

// Answers the variable picker: checks its list, selects row (or none) and
// closes it with result.
class PickerAnswer {
public:
    PickerAnswer(int row, int result)
    {
        // The modal runner is replaced, so the picker never blocks. The picker must open with
        // nothing selected; its items are recorded, row is selected when it is 0 or more, and
        // result is returned as the dialog's result.
        previous_ = gui::SetModalRunner([this, row, result](QDialog& dialog) {
            EXPECT_EQ(&dialog, frmVarList);
            QListWidget* list = frmVarList->lbVarList;
            EXPECT_TRUE(list->selectedItems().isEmpty());
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            if (row >= 0)
                list->item(row)->setSelected(true);
            return result;
        });
    }
    // The previous runner is restored when the answer goes out of scope.
    ~PickerAnswer() { gui::SetModalRunner(previous_); }

    QStringList listed;

private:
    gui::ModalRunner previous_;
};

TEST_F(GrainWindowTest, PickerChoosesTheColumnOfTheFrequencyPrompt)
{
    Generate(kUniform, kSpheroidLimits, "20");
    // The smallest and largest values of column 1, the long axis that picker row 1 chooses.
    long double low = 1e9, high = -1e9;
    for (const auto& row : Table(w())) {
        low = std::min(low, row[1]);
        high = std::max(high, row[1]);
    }
    PickerAnswer picker(1, QDialog::Accepted);
    window().Frequency1->trigger();
    EXPECT_EQ(picker.listed, (QStringList{"DShort (mm)", "DLong (mm)", "SetVel (m/s)", "Mass (mg)"}));
    // The frequency prompt is the only dialog call, and its text shows that column's minimum and
    // maximum to five digits.
    ASSERT_EQ(dialogs_->Calls().size(), 1u);
    EXPECT_EQ(dialogs_->Last().kind, Kind::InputBox);
    EXPECT_EQ(dialogs_->Last().text, "Min = " + QString::fromStdString(rt::FormatGeneral(low, 5, 2)) +
                                         "   Max = " + QString::fromStdString(rt::FormatGeneral(high, 5, 2)));
}

TEST_F(GrainWindowTest, PickerCancelledOrWithoutSelectionDoesNothing)
{
    Generate(kUniform, kSpheroidLimits, "20");
    {
        // A rejected picker and an accepted one with no selection both open no further dialog.
        PickerAnswer picker(2, QDialog::Rejected);
        window().Frequency1->trigger();
    }
    {
        PickerAnswer picker(-1, QDialog::Accepted);
        window().Frequency1->trigger();
    }
    EXPECT_TRUE(dialogs_->Calls().empty());
}

// Save, then plot: the names line that "Save..." put on top is passed over.
TEST_F(GrainWindowTest, SavedListIsPlottedWithoutItsNamesLine)
{
    QTemporaryDir dir;
    Generate(kUniform, kSpheroidLimits, "20");
    for (const char* file : {"first.dat", "second.dat"}) {
        // Each Save gets a confirmation and a file name queued.
        dialogs_->QueueConfirm(true);
        dialogs_->QueueFileName(dir.filePath(file));
        window().Save1->trigger();
    }
    // 21 lines are 20 grains plus one names line: the second Save did not add another names line.
    ASSERT_EQ(Lines(w()).size(), 21);
    // The picker chooses "DLong (mm)"; the graph window is counted.
    int histograms = 0;
    // The picker gets "DLong (mm)" selected. Any other modal dialog is counted as the graph
    // window.
    const gui::ModalRunner previous = gui::SetModalRunner([&](QDialog& dialog) {
        if (&dialog == frmVarList)
            frmVarList->lbVarList->item(1)->setSelected(true);
        else
            ++histograms;
        return int(QDialog::Accepted);
    });
    dialogs_->ClearCalls();
    // Answers the frequency prompt. The runner is restored right after the trigger.
    dialogs_->QueueInput("5");
    window().Frequency1->trigger();
    gui::SetModalRunner(previous);
    EXPECT_TRUE(dialogs_->Texts(Kind::Error).isEmpty()) << dialogs_->Texts(Kind::Error).join("; ").toStdString();
    EXPECT_EQ(dialogs_->Texts(Kind::InputBox).size(), 1);
    EXPECT_EQ(histograms, 1);
}

// The shape class may change in the main window after the last choice of a
// distribution; the names line then gets empty names for the columns it lacks.
TEST_F(GrainWindowTest, SaveWithTooFewNamesWritesEmptyOnes)
{
    // The names are taken under class 1, four of them, and the class then changes to 0 without a
    // new distribution choice.
    ChooseDistribution(kUniform);
    ShowWithShapeClass(0);
    dialogs_->QueueConfirm(true);
    window().Save1->trigger();
    const QStringList lines = Lines(w());
    // The list held no grains, so after Save it holds only the names line. Its fifth field is
    // blank.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], " DShort (mm)         DLong (mm)       SetVel (m/s)          Mass (mg) " + QString(18, ' '));
}

}  // namespace
}  // namespace populations_test

namespace populations_test {
namespace {

// Cancel in the progress box leaves the list as it was before OK.
TEST_F(GrainWindowTest, CancelledRunLeavesTheList)
{
    ChooseDistribution(kUniform);
    SetLimits(kSpheroidLimits);
    // A run of 100000 grains makes the progress box appear, and the queued cancel answers it.
    Type(w(), "txtPartCount", "100000");
    populations::SetMemoText(window().Memo1, "kept\n");
    dialogs_->QueueProgressCancel(1);
    ClickOK();
    // Cancelling shows no other dialog. The progress box's text is the only one recorded.
    EXPECT_TRUE(dialogs_->Calls().empty());
    EXPECT_EQ(dialogs_->ProgressTexts(), QStringList{"Generating particles..."});
    // The list still has the text it had before OK.
    EXPECT_EQ(window().Memo1->toPlainText(), "kept\n");
}

}  // namespace
}  // namespace populations_test
