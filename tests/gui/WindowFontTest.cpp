/*
 * Checks that the window font is eight points everywhere and, where the Tahoma file exists, that
 * the font and a widget given it both resolve to Tahoma.
 */
#include "gui/WindowFont.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QWidget>

namespace {

TEST(WindowFontTest, TahomaEightPointWhereOneIsAvailable)
{
    const QFont font = gui::WindowFont();
    EXPECT_EQ(font.pointSize(), 8);
    if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf"))
        GTEST_SKIP() << "no Tahoma on this machine";
    EXPECT_EQ(QFontInfo(font).family(), "Tahoma");

    QWidget window;
    gui::UseWindowFont(&window);
    EXPECT_EQ(QFontInfo(window.font()).family(), "Tahoma");
}

}  // namespace
