/*
 * Tests gui::SetNumbersOnly. It makes a QLineEdit refuse typed characters other than digits, while
 * editing keys and Ctrl+X/Ctrl+V keep working, and it can be switched off again.
 */
#include "gui/NumbersOnly.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace {

TEST(NumbersOnlyTest, RefusesTypedCharactersOtherThanDigits)
{
    QLineEdit edit;
    gui::SetNumbersOnly(&edit);
    EXPECT_TRUE(gui::IsNumbersOnly(&edit));

    QTest::keyClicks(&edit, "12a3 -.,+e5");
    // Letters, blanks, signs, separators and the exponent are all dropped.
    EXPECT_EQ(edit.text(), "1235");

    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Delete);
    // From "1235" with the cursor at the end, Left puts it before "5", Backspace removes "3" and
    // Delete removes "5", leaving "12".
    EXPECT_EQ(edit.text(), "12");
}

TEST(NumbersOnlyTest, ClipboardShortcutsStillWork)
{
    QLineEdit edit;
    gui::SetNumbersOnly(&edit);
    edit.setText("42");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "42");
}

TEST(NumbersOnlyTest, CanBeSwitchedOff)
{
    QLineEdit edit;
    gui::SetNumbersOnly(&edit);
    gui::SetNumbersOnly(&edit, false);
    EXPECT_FALSE(gui::IsNumbersOnly(&edit));
    QTest::keyClicks(&edit, "a1");
    EXPECT_EQ(edit.text(), "a1");
}

}  // namespace
