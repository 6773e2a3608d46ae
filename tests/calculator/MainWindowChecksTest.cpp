// The main window refuses the grains and water no equation gives, with the
// messages of the batch command and the Python module, and shows no number
// for them.
#include "CalculatorFixture.h"

namespace {

class MainWindowChecks : public CalculatorTest {
protected:
    QStringList Captions(std::initializer_list<const char*> names) const
    {
        QStringList captions;
        for (const char* name : names)
            captions << CaptionOf(name);
        return captions;
    }
};

TEST_F(MainWindowChecks, SpheresNoneCanBeClearTheFieldsAndSayWhy)
{
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"txtFallDiameter", "-0.5", "Particle diameter must be greater than 0!!!"},
        {"txtFallDiameter", "-80", "Particle diameter must be greater than 0!!!"},
        {"txtVelocity", "-0.1", "Settling velocity must be greater than 0!!!"},
    };
    for (const auto& c : cases) {
        Paste("txtFallDiameter", "1");
        dialogs_->ClearCalls();
        Paste(c.field, c.text);
        EXPECT_EQ(Errors(), QStringList{c.message}) << c.text;
        for (const char* field : {"txtFallDiameter", "txtVelocity", "txtSieveDiameter"})
            EXPECT_EQ(TextOf(field), QString()) << c.text << " " << field;
        EXPECT_EQ(Captions({"oznPartikVol", "oznPartikMas"}), QStringList({"", ""})) << c.text;
    }
}

// Each axis is pasted in turn (long, inter, short) from the start-up zeros.
TEST_F(MainWindowChecks, ShapesNoneCanBeKeepTheLastResultAndSayWhy)
{
    const struct {
        int shapeClass;
        const char* axes[3];
        const char* message;
    } cases[] = {
        {1, {"-1", "0", "0"}, "Long axis must be greater than 0!!!"},
        {5, {"2", "0", "-0.5"}, "Short axis must be greater than 0!!!"},
        {0, {"1", "2", "0"}, "Inter axis > Long axis!!!"},
        {0, {"2", "1", "1.5"}, "Short axis > Inter axis!!!"},
        {8, {"5", "5", "5"}, "Natural grain out of range: its shape factor lies outside 0.813 to 1!!!"},
    };
    const char* const results[] = {"oznShapeVol", "oznShapeMas", "oznReyNumb", "oznSetVel"};
    for (const auto& c : cases) {
        SelectShape(c.shapeClass);
        for (const char* axis : {"txtLongDiam", "txtInterDiam", "txtShortDiam"})
            Paste(axis, "0");
        const QStringList before = Captions({results[0], results[1], results[2], results[3]});
        dialogs_->ClearCalls();
        const char* const fields[] = {"txtLongDiam", "txtInterDiam", "txtShortDiam"};
        for (int k = 0; k < 3; ++k)
            Paste(fields[k], c.axes[k]);
        // Every axis pasted after the refused one shows the refusal again.
        ASSERT_FALSE(Errors().isEmpty()) << c.shapeClass;
        EXPECT_EQ(Errors().first(), c.message) << c.shapeClass;
        EXPECT_EQ(Errors().size(), Errors().count(c.message)) << c.shapeClass;
        EXPECT_EQ(Captions({results[0], results[1], results[2], results[3]}), before) << c.shapeClass;
    }
}

TEST_F(MainWindowChecks, NaturalGrainWithinItsLawSettlesDownwards)
{
    SelectShape(8);
    for (const char* axis : {"txtLongDiam", "txtInterDiam", "txtShortDiam"})
        Paste(axis, "2");
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_FALSE(CaptionOf("oznSetVel").startsWith("-"));
}

// Below about -40.9 degrees the viscosity's equation turns negative: the
// water is refused and the captions keep the last water, as for a negative
// salinity.
TEST_F(MainWindowChecks, WaterWithoutPositiveViscosityIsRefused)
{
    Paste("txtTemp", "-41");
    EXPECT_EQ(Errors(), QStringList{"Water viscosity must be greater than 0!!!"});
    EXPECT_EQ(Captions({"oznDens", "oznVisk"}), QStringList({"998.206", "0.0010018"}));
}

}  // namespace
