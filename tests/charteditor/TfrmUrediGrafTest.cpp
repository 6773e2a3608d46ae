#include "charteditor/TfrmUrediGraf.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include "chart/Chart.h"

TEST(TfrmUrediGraf, StandsWithItsCaptionSizeAndCloseMenu)
{
    chart::TChart chart;
    auto window = CreateUrediGraf(chart);
    auto& editor = dynamic_cast<TfrmUrediGraf&>(*window);
    EXPECT_EQ(&editor.Chart(), &chart);
    EXPECT_EQ(frmUrediGraf, &editor);
    EXPECT_EQ(editor.windowTitle(), "Editing Graph");
    EXPECT_EQ(editor.pos(), QPoint(0, 0));
    EXPECT_FALSE(editor.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(editor.windowFlags() & Qt::WindowMaximizeButtonHint);

    editor.show();
    EXPECT_EQ(editor.width(), 659);
    EXPECT_EQ(editor.height() - editor.MainMenu1->height(), 416);
    ASSERT_EQ(editor.MainMenu1->actions().size(), 1);
    EXPECT_EQ(editor.Close1->text(), "Close");
    editor.Close1->trigger();
    EXPECT_FALSE(editor.isVisible());

    window.reset();
    EXPECT_EQ(frmUrediGraf, nullptr);
}
