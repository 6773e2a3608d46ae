// The main window's fluid conditions and spherical grains, at the start-up
// values (20 °C, 0 g/kg, particle density 2500 kg/m3).
#include <QTest>

#include "CalculatorFixture.h"
#include "runtime/NumberText.h"

namespace {

// Expected as the single message whenever a grain leaves the law's range.
const QString kOutOfRange = QStringLiteral("Particle diameter is out of range!!!");
// The three sphere fields are cleared together when a grain is refused.
const char* const kSphereFields[] = {"txtFallDiameter", "txtVelocity", "txtSieveDiameter"};
const char* const kSphereCaptions[] = {"oznPartikVol", "oznPartikMas"};

class MainWindowSpheres : public CalculatorTest {
protected:
    void ExpectSphereResultsCleared() const
    {
        for (const char* field : kSphereFields)
            EXPECT_EQ(TextOf(field), QString()) << field;
        for (const char* caption : kSphereCaptions)
            EXPECT_EQ(CaptionOf(caption), QString()) << caption;
    }
};

// At 20 °C and salinity 0 the water shows density 998.206 and viscosity 0.0010018. The sieve unit
// starts in mm with cbPhi unchecked, and no sphere results show.
TEST_F(MainWindowSpheres, StartsWithTheWaterAtTwentyDegrees)
{
    EXPECT_EQ(TextOf("txtTemp"), "20");
    EXPECT_EQ(TextOf("txtSal"), "0");
    EXPECT_EQ(TextOf("txtPartikDens"), "2500");
    EXPECT_EQ(CaptionOf("oznDens"), "998.206");
    EXPECT_EQ(CaptionOf("oznVisk"), "0.0010018");
    EXPECT_EQ(CaptionOf("oznUnitSieveDiam"), "mm");
    EXPECT_FALSE(Find<QCheckBox>("cbPhi")->isChecked());
    ExpectSphereResultsCleared();
}

// A 1 mm sphere has volume π/6·1³ ≈ 0.5236 mm3, and at 2.5 mg per mm3 its mass is 0.5236·2.5 ≈
// 1.309 mg.
TEST_F(MainWindowSpheres, FallDiameterGivesVelocitySieveDiameterVolumeAndMass)
{
    Type("txtFallDiameter", "1");
    EXPECT_EQ(TextOf("txtFallDiameter"), "1");  // the round trip gives the same text
    EXPECT_EQ(TextOf("txtVelocity"), "0.1480443");
    EXPECT_EQ(TextOf("txtSieveDiameter"), "1.4258");
    EXPECT_EQ(CaptionOf("oznPartikVol"), "Particle volume: 0.5236 mm3");
    EXPECT_EQ(CaptionOf("oznPartikMas"), "Particle mass: 1.309 mg");
    EXPECT_TRUE(Errors().isEmpty());
}

// On the phi scale, -log2(1.4258) ≈ -0.512.
TEST_F(MainWindowSpheres, SieveDiameterAsPhiValue)
{
    Find<QCheckBox>("cbPhi")->click();
    EXPECT_EQ(CaptionOf("oznUnitSieveDiam"), "Phi value");
    Type("txtFallDiameter", "1");
    EXPECT_EQ(TextOf("txtSieveDiameter"), "-0.512");
}

// Going the other way, a velocity of 0.1 m/s gives a fall diameter of 0.6886112 mm, and the typed
// velocity text is kept.
TEST_F(MainWindowSpheres, VelocityGivesFallDiameter)
{
    Type("txtVelocity", "0.1");
    EXPECT_EQ(TextOf("txtVelocity"), "0.1");
    EXPECT_EQ(TextOf("txtFallDiameter"), "0.6886112");
    EXPECT_TRUE(CaptionOf("oznPartikVol").startsWith("Particle volume: "));
}

// An 80 mm diameter or a 2 m/s velocity lies beyond the law's range: all sphere fields and
// captions are cleared with one message.
TEST_F(MainWindowSpheres, GrainBeyondTheSettlingLawClearsTheFieldsWithOneMessage)
{
    const struct {
        const char* field;
        const char* keys;
    } cases[] = {{"txtFallDiameter", "80"}, {"txtVelocity", "2"}};
    for (const auto& c : cases) {
        dialogs_->ClearCalls();
        Paste(c.field, c.keys);
        ExpectSphereResultsCleared();
        EXPECT_EQ(Errors(), QStringList{kOutOfRange}) << c.field;
    }
}

// 70 mm is accepted at 20 °C, but at 30 °C the same grain is refused.
TEST_F(MainWindowSpheres, WarmerWaterPushesALargeGrainOutOfRange)
{
    Paste("txtFallDiameter", "70");
    ASSERT_TRUE(Errors().isEmpty());
    Retype("txtTemp", "30");
    ExpectSphereResultsCleared();
    EXPECT_EQ(Errors(), QStringList{kOutOfRange});
    // The non-spherical part is computed after the message.
    EXPECT_EQ(CaptionOf("oznSetVel"), "0 m/s");
}

// A 10 mm grain has a velocity but no sieve value, whether shown in mm or as phi, and from either
// direction.
TEST_F(MainWindowSpheres, GrainWithoutSieveValueLeavesTheSieveFieldEmpty)
{
    Paste("txtFallDiameter", "10");
    const QString velocity = TextOf("txtVelocity");
    ASSERT_FALSE(velocity.isEmpty());
    const struct {
        const char* typedIn;
        const char* other;
        QString text;
    } cases[] = {{"txtFallDiameter", "txtVelocity", "10"}, {"txtVelocity", "txtFallDiameter", velocity}};
    for (bool asPhi : {false, true}) {
        if (Find<QCheckBox>("cbPhi")->isChecked() != asPhi)
            Find<QCheckBox>("cbPhi")->click();
        for (const auto& c : cases) {
            Paste(c.typedIn, c.text);
            EXPECT_FALSE(TextOf(c.other).isEmpty()) << c.typedIn;
            EXPECT_EQ(TextOf("txtSieveDiameter"), QString()) << c.typedIn << " as Phi " << asPhi;
        }
    }
    EXPECT_TRUE(Errors().isEmpty());
}

// Zero gives velocity 0, zero volume and mass, an empty sieve field and no message.
TEST_F(MainWindowSpheres, ZeroDiameterHasNoVelocityAndNoMessage)
{
    Type("txtFallDiameter", "0");
    EXPECT_EQ(TextOf("txtVelocity"), "0");
    EXPECT_EQ(TextOf("txtSieveDiameter"), QString());
    EXPECT_EQ(CaptionOf("oznPartikVol"), "Particle volume: 0 mm3");
    EXPECT_EQ(CaptionOf("oznPartikMas"), "Particle mass: 0 mg");
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(MainWindowSpheres, PhiConversionWorksOnTheDisplayedText)
{
    Type("txtFallDiameter", "1");
    auto* phi = Find<QCheckBox>("cbPhi");
    phi->click();
    EXPECT_EQ(TextOf("txtSieveDiameter"), "-0.512");
    phi->click();
    // Converting back works on the shown -0.512: 2^0.512 ≈ 1.426026, not the 1.4258 shown before.
    EXPECT_EQ(TextOf("txtSieveDiameter"), "1.426026");
    EXPECT_EQ(CaptionOf("oznUnitSieveDiam"), "mm");
}

// Emptying one sphere field also clears the other, the sieve field, and the volume and mass
// captions.
TEST_F(MainWindowSpheres, EnteringOneSphereFieldClearsTheOther)
{
    Type("txtFallDiameter", "1");
    Type("txtVelocity", "");
    EXPECT_EQ(TextOf("txtFallDiameter"), QString());
    EXPECT_EQ(TextOf("txtSieveDiameter"), QString());
    EXPECT_EQ(CaptionOf("oznPartikVol"), QString());
    EXPECT_EQ(CaptionOf("oznPartikMas"), QString());

    Type("txtVelocity", "0.1");
    Type("txtFallDiameter", "");
    EXPECT_EQ(TextOf("txtVelocity"), QString());
    EXPECT_EQ(TextOf("txtSieveDiameter"), QString());
}

// A new temperature recomputes the velocity from the fall diameter 0.6886112 mm, which keeps its
// text.
TEST_F(MainWindowSpheres, NewWaterRecomputesTheVelocityFromTheFallDiameter)
{
    Type("txtVelocity", "0.1");
    Retype("txtTemp", "10");
    EXPECT_EQ(TextOf("txtFallDiameter"), "0.6886112");
    EXPECT_NE(TextOf("txtVelocity"), "0.1");
}

// Changing the density alone computes nothing. Retyping the salinity, even with the same 0,
// recomputes with 2650.
TEST_F(MainWindowSpheres, ParticleDensityTakesEffectAtTheNextChange)
{
    Type("txtFallDiameter", "1");
    Retype("txtPartikDens", "2650");
    EXPECT_EQ(TextOf("txtVelocity"), "0.1480443");
    Retype("txtSal", "0");
    EXPECT_NE(TextOf("txtVelocity"), "0.1480443");
}

// Each keystroke runs the exchange, which writes the other field but leaves
// the typed one alone: "8" comes back from its 7-digit velocity as 8.000001,
// and rewriting it would turn the next key's "80" into "8.0000010".
TEST_F(MainWindowSpheres, TypedTextIsKeptWhileTheOtherFieldFollows)
{
    // 8 mm gives 0.6287632 m/s. The next key makes "80", which is out of range and clears
    // everything.
    Type("txtFallDiameter", "8");
    EXPECT_EQ(TextOf("txtFallDiameter"), "8");
    EXPECT_EQ(TextOf("txtVelocity"), "0.6287632");

    Type("txtFallDiameter", "0");
    ExpectSphereResultsCleared();
    EXPECT_EQ(Errors(), QStringList{kOutOfRange});
}

TEST_F(MainWindowSpheres, TypedVelocityIsKeptWhileTheDiameterFollows)
{
    // The reverse trip: 0.6287632 m/s comes back as 8.000001 mm, which is why the typed field is
    // never rewritten.
    Type("txtVelocity", "0.6287632");
    EXPECT_EQ(TextOf("txtVelocity"), "0.6287632");
    EXPECT_EQ(TextOf("txtFallDiameter"), "8.000001");
    EXPECT_TRUE(Errors().isEmpty());
}

// The fluid values are read back from the labels as shown, so every text
// the window writes and reads must use the locale's separator.
TEST_F(MainWindowSpheres, DecimalCommaInEveryTextWrittenAndReadBack)
{
    // The separator is switched to a comma before the water is retyped, so the captions are
    // written with commas.
    rt::SetDecimalSeparator(',');
    Retype("txtTemp", "20");
    EXPECT_EQ(CaptionOf("oznDens"), "998,206");
    EXPECT_EQ(CaptionOf("oznVisk"), "0,0010018");

    Type("txtFallDiameter", "1");
    EXPECT_EQ(TextOf("txtVelocity"), "0,1480443");
    EXPECT_EQ(TextOf("txtSieveDiameter"), "1,4258");
    EXPECT_EQ(CaptionOf("oznPartikVol"), "Particle volume: 0,5236 mm3");
    EXPECT_EQ(CaptionOf("oznPartikMas"), "Particle mass: 1,309 mg");
    auto* phi = Find<QCheckBox>("cbPhi");
    phi->click();
    EXPECT_EQ(TextOf("txtSieveDiameter"), "-0,512");
    phi->click();
    EXPECT_EQ(TextOf("txtSieveDiameter"), "1,426026");

    Type("txtVelocity", "0,1");
    EXPECT_EQ(TextOf("txtFallDiameter"), "0,6886112");
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(MainWindowSpheres, LoneMinusSignShowsTheConversionErrorAndStays)
{
    // The lone "-" stays in the field while its conversion error is shown.
    Type("txtFallDiameter", "-");
    EXPECT_EQ(Errors(), QStringList{"'-' is not a valid floating point value"});
    EXPECT_EQ(TextOf("txtFallDiameter"), "-");
}

// At particle density 1100 kg/m3 the velocity 0.6783411 m/s lies just inside
// the law's range, but its fall diameter written with 7 digits (175.3968 mm)
// lies just outside: the exchange must end on the one message, not go on
// reading the cleared field.
TEST_F(MainWindowSpheres, ExchangeThatLeavesTheRangeEndsOnOneMessage)
{
    // After the exchange the fields are cleared and exactly one message has been shown.
    Retype("txtPartikDens", "1100");
    Paste("txtVelocity", "0.6783411");
    ExpectSphereResultsCleared();
    EXPECT_EQ(Errors(), QStringList{kOutOfRange});
}

// At 500 kg/m3 the arithmetic fails as an invalid operation. At 998.206 kg/m3, the shown water
// density, it fails as a division by zero. In both cases the diameter stays and the velocity is
// empty.
TEST_F(MainWindowSpheres, GrainNotHeavierThanTheWaterEndsOnAnArithmeticError)
{
    const struct {
        const char* density;
        const char* error;
    } cases[] = {{"500", "Invalid floating point operation"}, {"998.206", "Floating point division by zero"}};
    for (const auto& c : cases) {
        // The diameter is emptied before the density changes, so pasting "1" afterwards is a
        // change in every case.
        Paste("txtFallDiameter", "");
        Paste("txtPartikDens", c.density);
        dialogs_->ClearCalls();
        Paste("txtFallDiameter", "1");
        EXPECT_EQ(Errors(), QStringList{c.error}) << c.density;
        EXPECT_EQ(TextOf("txtFallDiameter"), "1");
        EXPECT_EQ(TextOf("txtVelocity"), QString());
    }
}

TEST_F(MainWindowSpheres, EmptyTemperatureComputesNothing)
{
    // Emptying the temperature raises no message and keeps the old water captions. A later
    // salinity change then fails to convert the empty temperature.
    Retype("txtTemp", "");
    QTest::keyClick(Find<QLineEdit>("txtTemp"), Qt::Key_Backspace);
    ASSERT_EQ(TextOf("txtTemp"), QString());
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(CaptionOf("oznDens"), "998.206");
    // With the temperature empty, a new salinity cannot be computed.
    Retype("txtSal", "5");
    EXPECT_EQ(Errors(), QStringList{"'' is not a valid floating point value"});
}

}  // namespace
