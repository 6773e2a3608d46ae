/*
 * Tests how gui's guarded handlers deal with errors and change notifications. A handler attached
 * with OnChange or OnClick that throws ends every handler that led to it through SetText or
 * SetChecked, and a single error box is shown. A direct RunGuarded call starts an outermost
 * handler whose error is shown at once. SetText and SetChecked run handlers only on a real change,
 * and outside any handler an error reaches the caller.
 */
#include "gui/HandlerGuard.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "gui/ScriptedDialogs.h"
#include "runtime/Errors.h"

namespace {

const char* const kBadNumber = "'-' is not a valid floating point value";

// Three edits whose change handlers the tests wire into chains; `steps`
// records which handler steps ran, in order.
class HandlerGuardTest : public ::testing::Test {
protected:
    gui::ScriptedDialogsScope dialogs;
    QLineEdit a, b, c;
    QStringList steps;
};

TEST_F(HandlerGuardTest, NestedErrorEndsEveryHandlerAndShowsOneBox)
{
    gui::OnChange(&a, [&] {
        steps << "a: write b";
        gui::SetText(&b, "written by a");
        steps << "a: after write";
    });
    gui::OnChange(&b, [&] {
        steps << "b: raise";
        throw rt::ConvertError(kBadNumber);
    });

    QTest::keyClicks(&a, "1");

    // a's write ran b's handler, which threw, so a never reached its after-write step. The text
    // written before the throw remains.
    EXPECT_EQ(steps, QStringList({"a: write b", "b: raise"}));
    EXPECT_EQ(dialogs->Texts(gui::ScriptedDialogs::Kind::Error), QStringList{kBadNumber});
    EXPECT_EQ(dialogs->Calls().size(), 1u);
    EXPECT_EQ(dialogs->Last().title, "Error");
    EXPECT_EQ(a.text(), "1");
    EXPECT_EQ(b.text(), "written by a");
    // The handler depth is back to zero once the box has been shown.
    EXPECT_FALSE(gui::InsideHandler());
}

TEST_F(HandlerGuardTest, ErrorThreeHandlersDeepEndsAllThree)
{
    gui::OnChange(&a, [&] {
        gui::SetText(&b, "b");
        steps << "a: after write";
    });
    gui::OnChange(&b, [&] {
        gui::SetText(&c, "c");
        steps << "b: after write";
    });
    gui::OnChange(&c, [&] { throw rt::MathError(rt::kInvalidOpText); });

    QTest::keyClicks(&a, "7");

    // c's error also ends b and a, so neither after-write step runs.
    EXPECT_TRUE(steps.isEmpty()) << steps.join(", ").toStdString();
    EXPECT_EQ(dialogs->Texts(gui::ScriptedDialogs::Kind::Error), QStringList{"Invalid floating point operation"});
    EXPECT_EQ(dialogs->Calls().size(), 1u);
    EXPECT_EQ(b.text(), "b");
    EXPECT_EQ(c.text(), "c");
}

TEST_F(HandlerGuardTest, LaterSlotOfTheSameEmissionDoesNotRunAfterAnError)
{
    gui::OnChange(&a, [&] { gui::SetText(&b, "x"); });
    gui::OnChange(&b, [&] { throw rt::ConvertError(kBadNumber); });
    // A second slot on the same edit: the first slot's error stops the emission before this one
    // runs.
    gui::OnChange(&b, [&] { steps << "second slot of b"; });

    QTest::keyClicks(&a, "1");

    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(dialogs->Calls().size(), 1u);
}

TEST_F(HandlerGuardTest, EditsFeedingEachOtherStopAtAnUnchangedText)
{
    // Each handler writes the other a text derived from its own current
    // text; the exchange settles once a written text equals the old one.
    gui::OnChange(&a, [&] {
        steps << "a=" + a.text();
        gui::SetText(&b, QString::number(qMin(a.text().toInt() * 2, 8)));
    });
    gui::OnChange(&b, [&] {
        steps << "b=" + b.text();
        gui::SetText(&a, QString::number(b.text().toInt() / 2));
    });

    // Typing 3 runs a, which writes min(6, 8) = 6 to b. b then writes 6 / 2 = 3 to a, which
    // matches a's text, so nothing more fires.
    QTest::keyClicks(&a, "3");

    EXPECT_EQ(steps, QStringList({"a=3", "b=6"}));
    EXPECT_TRUE(dialogs->Calls().empty());
}

TEST_F(HandlerGuardTest, WritingAnEqualTextOrClearingAnEmptyEditRunsNothing)
{
    a.setText("5");
    gui::OnChange(&a, [&] { steps << "a"; });
    gui::OnChange(&b, [&] { steps << "b"; });

    // Writing an equal text and clearing an already empty edit fire nothing; only the real change
    // to 6 does.
    gui::SetText(&a, "5");
    gui::SetText(&b, "");
    EXPECT_TRUE(steps.isEmpty());

    gui::SetText(&a, "6");
    EXPECT_EQ(steps, QStringList{"a"});
}

TEST_F(HandlerGuardTest, ErrorOutsideAnyHandlerPropagatesFromSetText)
{
    gui::OnChange(&a, [&] { throw rt::ConvertError(kBadNumber); });

    // Called from test code rather than a handler, so the throw reaches the caller with no box.
    // The text was already set when the handler ran.
    EXPECT_THROW(gui::SetText(&a, "-"), rt::ConvertError);
    EXPECT_TRUE(dialogs->Calls().empty());
    EXPECT_EQ(a.text(), "-");
}

TEST_F(HandlerGuardTest, HandlerRunWithoutANestedCallIsOutermost)
{
    // As a handler run by a modal window's event loop inside a handler: its
    // error is shown at once and the enclosing handler carries on.
    gui::RunGuarded([&] {
        EXPECT_TRUE(gui::InsideHandler());
        gui::RunGuarded([] { throw rt::RangeError(rt::kRangeCheckText); });
        steps << "outer goes on";
    });

    EXPECT_EQ(steps, QStringList{"outer goes on"});
    EXPECT_EQ(dialogs->Texts(gui::ScriptedDialogs::Kind::Error), QStringList{"Range check error"});
}

struct CheckCase {
    bool before;
    bool set;
    bool enabled;
    int expectedClicks;
};

class SetCheckedTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SetCheckedTest, RunsTheClickHandlerOnlyOnChange)
{
    const CheckCase& param = GetParam();
    QCheckBox box;
    box.setChecked(param.before);
    box.setEnabled(param.enabled);
    int clicks = 0;
    bool stateSeen = false;
    gui::OnClick(&box, [&] {
        ++clicks;
        stateSeen = box.isChecked();
    });

    gui::SetChecked(&box, param.set);

    EXPECT_EQ(box.isChecked(), param.set);
    EXPECT_EQ(clicks, param.expectedClicks);
    if (clicks) {
        EXPECT_EQ(stateSeen, param.set);
    }
}

// The last case shows that a disabled box still runs its click handler when SetChecked changes it.
INSTANTIATE_TEST_SUITE_P(Cases, SetCheckedTest,
                         ::testing::Values(CheckCase{false, true, true, 1}, CheckCase{true, false, true, 1},
                                           CheckCase{true, true, true, 0}, CheckCase{false, false, true, 0},
                                           CheckCase{false, true, false, 1}));

TEST_F(HandlerGuardTest, ClickHandlerErrorFromSetCheckedEndsTheWriter)
{
    QCheckBox box;
    // The click handler throws inside a's change handler, which ends a. The box keeps the check
    // that was set before its handler ran.
    gui::OnClick(&box, [] { throw rt::MathError(rt::kZeroDivideText); });
    gui::OnChange(&a, [&] {
        gui::SetChecked(&box, true);
        steps << "a: after check";
    });

    QTest::keyClicks(&a, "1");

    EXPECT_TRUE(steps.isEmpty());
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(dialogs->Texts(gui::ScriptedDialogs::Kind::Error), QStringList{"Floating point division by zero"});
}

}  // namespace
