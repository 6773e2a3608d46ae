// Which keys reach the main window's fields.
#include <QTest>

#include "CalculatorFixture.h"
#include "runtime/NumberText.h"

namespace {

using MainWindowKeys = CalculatorTest;

// Every number field but the particle density, which takes any key.
const char* const kFilteredFields[] = {"txtTemp",     "txtSal",      "txtFallDiameter", "txtVelocity",
                                       "txtLongDiam", "txtInterDiam", "txtShortDiam"};

// Only the first separator of the locale survives. Letters, signs, blanks, the other separator and
// any later separator are dropped. For '.', the keys x , . , . + e and blank leave ".", and for
// ',' they leave ",".
TEST_F(MainWindowKeys, NumberFieldsTakeOneSeparatorOfTheLocale)
{
    const struct {
        char separator;
        const char* typed;
        const char* kept;
    } cases[] = {{'.', "x,.,.+e ", "."}, {',', "x.,.,+e ", ","}};
    for (const auto& c : cases) {
        rt::SetDecimalSeparator(c.separator);
        for (const char* field : kFilteredFields) {
            Find(field)->clear();
            QTest::keyClicks(Find(field), QString::fromLatin1(c.typed));
            EXPECT_EQ(TextOf(field), c.kept) << field << " with " << c.separator;
        }
    }
}

// The sieve field is read-only: what passes the filter still changes nothing.
TEST_F(MainWindowKeys, KeysInTheSieveFieldChangeNothing)
{
    Type("txtFallDiameter", "1");
    // The keys 5, -, . and x go to the read-only field. The sieve value computed from the fall
    // diameter of 1 stays 1.4258, and the other fields stay as they were.
    Type("txtSieveDiameter", "5-.x");
    QTest::keyClick(Find("txtSieveDiameter"), Qt::Key_Backspace);
    EXPECT_EQ(TextOf("txtSieveDiameter"), "1.4258");
    EXPECT_EQ(TextOf("txtFallDiameter"), "1");
    EXPECT_EQ(TextOf("txtVelocity"), "0.1480443");
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(MainWindowKeys, ParticleDensityTakesAnyKey)
{
    // The density field keeps any text, exponent and letter included.
    Retype("txtPartikDens", "2.6e3 x");
    EXPECT_EQ(TextOf("txtPartikDens"), "2.6e3 x");
}

TEST_F(MainWindowKeys, EnterAndPasteKeysAreSwallowed)
{
    QLineEdit* field = Find("txtFallDiameter");
    // Neither Return nor Ctrl+V changes the empty field or raises a message.
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QString());
    EXPECT_TRUE(Errors().isEmpty());
}

}  // namespace
