/*
 * Tests gui::UpDown, arrow buttons bound to a QLineEdit. A click steps from the whole number in
 * the edit, or from the stored position when the text holds none within range. It then clamps or
 * wraps within the range, writes the position to the edit and runs the OnClick handler. The arrow
 * buttons, and the edit's Up/Down keys while the control is visible, step too, and the control
 * keeps to the edit's right edge at the edit's height. An error from the edit's change handler
 * ends the click and is shown through the scripted dialogs.
 */
#include "gui/UpDown.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "gui/HandlerGuard.h"
#include "gui/ScriptedDialogs.h"
#include "runtime/Errors.h"

namespace {

using gui::UpDownButton;

// An edit with an up-down attached, as the windows place them.
class UpDownTest : public ::testing::Test {
protected:
    UpDownTest()
    {
        edit->setGeometry(10, 10, 60, 21);
        // Binds the up-down to the edit, which it steps and sits beside.
        upDown->SetAssociate(edit);
    }

    // Declared first, so it outlives the window and catches error boxes shown while the widgets
    // run.
    gui::ScriptedDialogsScope dialogs;
    QWidget window;
    // Both widgets are children of window, which deletes them.
    QLineEdit* edit = new QLineEdit(&window);
    gui::UpDown* upDown = new gui::UpDown(&window);
};

struct StepCase {
    int min, max, increment;
    bool wrap;
    int start;
    UpDownButton button;
    int expected;
};

class UpDownStepTest : public UpDownTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UpDownStepTest, StepsWithinTheRange)
{
    const StepCase& c = GetParam();
    upDown->SetMin(c.min);
    upDown->SetMax(c.max);
    upDown->SetIncrement(c.increment);
    upDown->SetWrap(c.wrap);
    upDown->SetPosition(c.start);
    edit->setText(QString::number(c.start));

    upDown->Click(c.button);

    EXPECT_EQ(upDown->Position(), c.expected);
    EXPECT_EQ(edit->text(), QString::number(c.expected));
}

// From 98 with increment 5 the step reaches 103 and is clamped to 100. With wrap, 1000 up gives 0
// and 0 down gives 100; without it, the position stays at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpDownStepTest,
    ::testing::Values(StepCase{0, 1000, 1, false, 37, UpDownButton::Up, 38},
                      StepCase{0, 1000, 1, false, 37, UpDownButton::Down, 36},
                      StepCase{0, 1000, 1, true, 1000, UpDownButton::Up, 0},     // wraps to the start
                      StepCase{0, 1000, 1, false, 1000, UpDownButton::Up, 1000}, // stays at the end
                      StepCase{0, 100, 1, true, 0, UpDownButton::Down, 100},
                      StepCase{1, 100, 1, false, 1, UpDownButton::Down, 1},
                      StepCase{-1000, 1000, 5, false, 10, UpDownButton::Up, 15},
                      StepCase{0, 100, 5, false, 98, UpDownButton::Up, 100}));

TEST_F(UpDownTest, ClickHandlerRunsAfterTheTextWasWrittenAndMayRewriteIt)
{
    // As the population window's grid: the handler shows position x 0.01.
    upDown->SetMax(1000);
    QStringList seen;
    gui::OnChange(edit, [&] { seen << "change " + edit->text(); });
    upDown->OnClick([&](UpDownButton) {
        seen << "click " + QString::number(upDown->Position());
        gui::SetText(edit, QString::number(upDown->Position() * 0.01, 'f', 2));
    });

    // Each click writes the new position first, firing the change handler, and only then runs the
    // click handler, whose SetText fires the change handler again.
    upDown->Click(UpDownButton::Up);
    upDown->Click(UpDownButton::Up);

    // "0.01" is no whole number, so the second step goes on from position 1.
    EXPECT_EQ(seen, QStringList({"change 1", "click 1", "change 0.01", "change 2", "click 2", "change 0.02"}));
    EXPECT_EQ(edit->text(), "0.02");
}

TEST_F(UpDownTest, ClickHandlerRunsAtTheEndOfTheRangeToo)
{
    // The default maximum is 100, so the Up step cannot move, yet the handler still runs once.
    upDown->SetPosition(100);
    int clicks = 0;
    upDown->OnClick([&](UpDownButton button) {
        EXPECT_EQ(button, UpDownButton::Up);
        ++clicks;
    });

    upDown->Click(UpDownButton::Up);

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(upDown->Position(), 100);
}

TEST_F(UpDownTest, StepStartsFromAWholeNumberTypedInTheEdit)
{
    upDown->SetPosition(5);
    // From 5, "50" steps to 51 and the trimmed " 70 " to 71. "1.5", "500" (above the maximum of
    // 100) and "" give no usable number, so the steps go on from the stored position: 72, 73, 74.
    const struct {
        const char* typed;
        int expected;
    } cases[] = {{"50", 51}, {" 70 ", 71}, {"1.5", 72}, {"500", 73}, {"", 74}};
    for (const auto& c : cases) {
        edit->setText(c.typed);
        upDown->Click(UpDownButton::Up);
        EXPECT_EQ(upDown->Position(), c.expected) << c.typed;
    }
}

TEST_F(UpDownTest, PositionSetByCodeIsClampedAndWrittenToTheEdit)
{
    // 150 lies above the default maximum of 100.
    upDown->SetPosition(150);
    EXPECT_EQ(upDown->Position(), 100);
    EXPECT_EQ(edit->text(), "100");

    upDown->SetMin(1);
    upDown->SetPosition(-3);
    EXPECT_EQ(upDown->Position(), 1);
    EXPECT_EQ(edit->text(), "1");
}

TEST_F(UpDownTest, ArrowButtonsAndArrowKeysStep)
{
    upDown->SetPosition(10);
    // The buttons are found by their object names "Up" and "Down".
    QTest::mouseClick(upDown->findChild<QToolButton*>("Up"), Qt::LeftButton);
    EXPECT_EQ(upDown->Position(), 11);
    QTest::mouseClick(upDown->findChild<QToolButton*>("Down"), Qt::LeftButton);
    QTest::mouseClick(upDown->findChild<QToolButton*>("Down"), Qt::LeftButton);
    EXPECT_EQ(upDown->Position(), 9);

    // The edit's arrow keys step from its text: 9 becomes 10, then two Downs give 8.
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), "10");
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), "8");

    // Once the up-down is hidden, the edit's Up key no longer steps.
    upDown->hide();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), "8");
}

TEST_F(UpDownTest, ErrorInTheEditsChangeHandlerEndsTheClick)
{
    int clicks = 0;
    gui::OnChange(edit, [] { throw rt::ConvertError("'x' is not a valid floating point value"); });
    upDown->OnClick([&](UpDownButton) { ++clicks; });

    // The throw comes when "1" is written to the edit, so the text stays "1", the click handler
    // never runs and the message is shown once.
    upDown->Click(UpDownButton::Up);

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(dialogs->Texts(gui::ScriptedDialogs::Kind::Error),
              QStringList{"'x' is not a valid floating point value"});
}

TEST_F(UpDownTest, SitsAtTheRightOfItsEditAndFollowsIt)
{
    window.show();
    // QRect::right is inclusive, hence + 1.
    EXPECT_EQ(upDown->geometry().left(), edit->geometry().right() + 1);
    EXPECT_EQ(upDown->geometry().top(), edit->geometry().top());
    EXPECT_EQ(upDown->height(), edit->height());

    edit->setGeometry(40, 50, 80, 25);
    // Moved to (40, 50) with width 80, the edit's right edge is 119, so the up-down goes to 120
    // and takes the new height of 25.
    EXPECT_EQ(upDown->geometry().left(), 120);
    EXPECT_EQ(upDown->geometry().top(), 50);
    EXPECT_EQ(upDown->height(), 25);
}

}  // namespace
