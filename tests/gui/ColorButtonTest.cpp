/*
 * Checks gui::ColorButton. A click opens the colour dialog seeded with the current colour, takes a
 * confirmed colour and only then runs the click handler. Cancelling the dialog or setting the
 * colour from code fires nothing. The fixture starts the button blue and records each colour the
 * click handler sees.
 */
#include "gui/ColorButton.h"

#include <gtest/gtest.h>

#include <QTest>

#include "gui/HandlerGuard.h"
#include "gui/ScriptedDialogs.h"

namespace {

using Kind = gui::ScriptedDialogs::Kind;

class ColorButtonTest : public ::testing::Test {
protected:
    ColorButtonTest()
    {
        button.SetColor(Qt::blue);
        gui::OnClick(&button, [this] { seen.push_back(button.Color()); });
    }

    gui::ScriptedDialogsScope dialogs;
    gui::ColorButton button;
    std::vector<QColor> seen;
};

TEST_F(ColorButtonTest, ConfirmedColourIsTakenAndFiresTheClick)
{
    dialogs->QueueColor(Qt::red);

    QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(button.Color(), QColor(Qt::red));
    // The handler saw red, so the colour was set before it ran.
    EXPECT_EQ(seen, std::vector<QColor>{QColor(Qt::red)});
    ASSERT_EQ(dialogs->Calls().size(), 1u);
    EXPECT_EQ(dialogs->Last().kind, Kind::ChooseColor);
    EXPECT_EQ(dialogs->Last().initialColor, QColor(Qt::blue));
}

TEST_F(ColorButtonTest, CancelledDialogChangesNothing)
{
    dialogs->QueueColorCancel();

    button.click();

    EXPECT_EQ(button.Color(), QColor(Qt::blue));
    EXPECT_TRUE(seen.empty());
}

TEST_F(ColorButtonTest, ColourSetByCodeFiresNothing)
{
    button.SetColor(Qt::green);

    EXPECT_EQ(button.Color(), QColor(Qt::green));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(dialogs->Calls().empty());
    EXPECT_EQ(button.text(), "Color...");
}

}  // namespace
