/*
 * Tests the numeric key filter and the OnKeyPress hook it rests on. Each parameterized test runs
 * twice on a LabeledEdit with the filter installed, once with "." and once with "," as the runtime
 * decimal separator. The filter passes digits, a minus sign and a single separator. It swallows
 * other characters, Enter and the clipboard shortcuts, but leaves navigation, deletion and the
 * edit's own paste() alone. A key handler that throws swallows its key and reports the error
 * through the dialogs service.
 */
#include "gui/NumericKeyPress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "gui/KeyPress.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace {

// Runs a test under one decimal separator and restores the previous one.
class SeparatorScope {
public:
    // previous_ is read in the initializer list, before the separator changes, so the destructor
    // can put it back.
    explicit SeparatorScope(char separator) : previous_(rt::DecimalSeparator())
    {
        rt::SetDecimalSeparator(separator);
    }
    ~SeparatorScope() { rt::SetDecimalSeparator(previous_); }

private:
    char previous_;
};

// A labelled edit routed through the filter, under the separator the test
// parameter names ("." or ",").
class NumericKeyPressTest : public ::testing::TestWithParam<char> {
protected:
    NumericKeyPressTest() { gui::InstallNumericKeyFilter(&edit); }

    QString Sep() const { return QString(QLatin1Char(GetParam())); }
    // The separator the current setting does not use, which the filter must refuse.
    QString Other() const { return GetParam() == '.' ? "," : "."; }

    // Declared before edit, so the separator is set before the edit exists and restored only after
    // it is destroyed.
    SeparatorScope separator{GetParam()};
    gui::LabeledEdit edit;
};

TEST_P(NumericKeyPressTest, DigitsMinusAndOneSeparatorPass)
{
    QTest::keyClicks(&edit, "12");
    QTest::keyClicks(&edit, Sep());
    EXPECT_EQ(edit.text(), "12" + Sep());

    QTest::keyClicks(&edit, Sep());    // a second separator
    QTest::keyClicks(&edit, Other());  // the other locales' separator
    QTest::keyClicks(&edit, "5-3");    // the minus sign anywhere
    // The second separator and the other separator are dropped, while "-" passes even in mid-text.
    EXPECT_EQ(edit.text(), "12" + Sep() + "5-3");
}

TEST_P(NumericKeyPressTest, LettersBlanksPlusAndExponentAreSwallowed)
{
    QTest::keyClicks(&edit, "1e5 +a2E");
    EXPECT_EQ(edit.text(), "152");
}

TEST_P(NumericKeyPressTest, SeparatorIsRefusedOverASelectionHoldingOne)
{
    edit.setText("1" + Sep() + "5");
    edit.selectAll();
    QTest::keyClicks(&edit, Sep());
    // Typing over a selection would replace it, yet the separator is refused because the selected
    // text already holds one.
    EXPECT_EQ(edit.text(), "1" + Sep() + "5");
    QTest::keyClicks(&edit, "7");  // a digit replaces the selection as usual
    EXPECT_EQ(edit.text(), "7");
}

TEST_P(NumericKeyPressTest, EnterAndClipboardShortcutsAreSwallowed)
{
    QApplication::clipboard()->setText("999");
    edit.setText("12");
    QSignalSpy returnPressed(&edit, &QLineEdit::returnPressed);

    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "12");
    // The spy proves neither Return nor Enter reached the edit.
    EXPECT_EQ(returnPressed.count(), 0);

    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "12");
    // The clipboard still holds "999", so Ctrl+X and Ctrl+C copied nothing.
    EXPECT_EQ(QApplication::clipboard()->text(), "999");
}

TEST_P(NumericKeyPressTest, NavigationKeysAndBackspaceWork)
{
    edit.setText("123");
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "13");

    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Minus);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Delete);
    // From "123" with the cursor before "3", Backspace leaves "13". Home then "-" gives "-13", and
    // End, Left, Delete removes "3".
    EXPECT_EQ(edit.text(), "-1");
}

TEST_P(NumericKeyPressTest, ContextMenuPasteIsNotFiltered)
{
    QApplication::clipboard()->setText("abc");
    edit.paste();  // what the context menu's Paste does
    // paste() sends no key events, so the filter never sees pasted text.
    EXPECT_EQ(edit.text(), "abc");
}

INSTANTIATE_TEST_SUITE_P(Separators, NumericKeyPressTest, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

TEST(NumericKeyPressRuleTest, LeavesSendersThatAreNoEditAlone)
{
    QPushButton button;
    QChar key = QLatin1Char('x');
    // Called directly, the rule leaves the key alone for a sender that is no QLineEdit, and clears
    // it to a null QChar for an edit.
    gui::NumericKeyPress(&button, key);
    EXPECT_EQ(key, QLatin1Char('x'));

    QLineEdit edit;
    gui::NumericKeyPress(&edit, key);
    EXPECT_TRUE(key.isNull());
}

TEST(KeyPressTest, HandlerErrorSwallowsTheKeyAndShowsTheBox)
{
    gui::ScriptedDialogsScope dialogs;
    QLineEdit edit;
    gui::OnKeyPress(&edit, [](QObject*, QChar& key) {
        if (key == QLatin1Char('x'))
            throw rt::RangeError(rt::kRangeCheckText);
    });

    // "x" throws in the handler, so only "a" and "b" are typed and the error text is shown once as
    // an Error box.
    QTest::keyClicks(&edit, "axb");

    EXPECT_EQ(edit.text(), "ab");
    EXPECT_EQ(dialogs->Texts(gui::ScriptedDialogs::Kind::Error), QStringList{"Range check error"});
}

TEST(KeyPressTest, HandlerMayReplaceTheTypedCharacter)
{
    QLineEdit edit;
    // The key is passed by reference, so assigning it changes what the edit receives.
    gui::OnKeyPress(&edit, [](QObject*, QChar& key) { key = key.toUpper(); });
    QTest::keyClicks(&edit, "ab1");
    EXPECT_EQ(edit.text(), "AB1");
}

}  // namespace
