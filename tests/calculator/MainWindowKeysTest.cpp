// Which keys reach the main window's fields.
#include <QTest>

#include "CalculatorFixture.h"
#include "runtime/NumberText.h"

namespace {

using MainWindowKeys = CalculatorTest;

// Every number field but the particle density, which takes any key.
const char* const kFilteredFields[] = {"txtTemp",     "txtSal",      "txtFallDiameter", "txtVelocity",
                                       "txtLongDiam", "txtInterDiam", "txtShortDiam"};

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

TEST_F(MainWindowKeys, ParticleDensityTakesAnyKey)
{
    Retype("txtPartikDens", "2.6e3 x");
    EXPECT_EQ(TextOf("txtPartikDens"), "2.6e3 x");
}

TEST_F(MainWindowKeys, EnterAndPasteKeysAreSwallowed)
{
    QLineEdit* field = Find("txtFallDiameter");
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QString());
    EXPECT_TRUE(Errors().isEmpty());
}

}  // namespace
