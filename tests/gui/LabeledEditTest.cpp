/*
 * Tests for gui::LabeledEdit, an edit whose BoundLabel lives as a sibling in the edit's parent
 * widget. They check that the label keeps its place beside the edit through moves, position
 * changes and caption changes, and that it mirrors the edit's visibility and enabled state. They
 * also check that the label uses the edit as its buddy, follows the edit to a new parent and is
 * destroyed with it.
 */
#include "gui/LabeledEdit.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

using gui::LabelPosition;

TEST(LabeledEditTest, LabelSitsBesideTheEditAndFollowsIt)
{
    QWidget window;
    auto* edit = new gui::LabeledEdit(&window);
    edit->EditLabel()->SetCaption("Particles count:");
    edit->setGeometry(120, 40, 80, 21);
    window.show();

    EXPECT_EQ(edit->EditLabel()->parentWidget(), &window);
    QRect label = edit->EditLabel()->geometry();
    // Above is the default: the label's bottom (inclusive, hence + 1) plus LabelSpacing reaches
    // the edit's top at 40.
    EXPECT_EQ(label.bottom() + 1 + edit->LabelSpacing(), 40);  // above by default
    EXPECT_EQ(label.left(), 120);

    edit->SetLabelPosition(LabelPosition::Left);
    edit->move(150, 60);
    label = edit->EditLabel()->geometry();
    // On the left the gap is a fixed 3 pixels, so the label's right edge + 1 + 3 lands on the
    // edit's new x of 150.
    EXPECT_EQ(label.right() + 1 + 3, 150);
    EXPECT_NEAR(label.center().y(), edit->geometry().center().y(), 1);

    edit->EditLabel()->SetCaption("A much longer caption:");
    // A longer caption makes the label grow leftward, keeping the same 3-pixel gap.
    EXPECT_EQ(edit->EditLabel()->geometry().right() + 1 + 3, 150);
}

TEST(LabeledEditTest, LabelShowsHidesAndEnablesWithTheEdit)
{
    QWidget window;
    auto* edit = new gui::LabeledEdit(&window);
    edit->EditLabel()->SetCaption("&Temperature:");
    gui::BoundLabel* label = edit->EditLabel();

    // Hidden before the window is shown, so window.show() must not reveal the label either.
    edit->setVisible(false);  // before the window is shown
    window.show();
    EXPECT_FALSE(label->isVisible());

    edit->show();
    EXPECT_TRUE(label->isVisible());
    edit->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    edit->setEnabled(true);
    EXPECT_TRUE(label->isEnabled());

    EXPECT_EQ(label->buddy(), edit);
    EXPECT_EQ(label->Caption(), "&Temperature:");
}

TEST(LabeledEditTest, LabelMovesToTheEditsNewParentAndGoesWithTheEdit)
{
    QWidget window;
    auto* edit = new gui::LabeledEdit;
    // QPointer becomes null once the label is deleted, which shows the label went with the edit.
    QPointer<QLabel> label = edit->EditLabel();
    EXPECT_EQ(label->parentWidget(), nullptr);

    edit->setParent(&window);
    EXPECT_EQ(label->parentWidget(), &window);

    delete edit;
    EXPECT_TRUE(label.isNull());
}

}  // namespace
