// Start-up: the windows that live for the whole run.
#include <QApplication>
#include <QMenuBar>

#include "CalculatorFixture.h"
#include "populations/TfrmDistribution.h"
#include "populations/TfrmRandNonSferPartik.h"
#include "populations/TfrmRandPartik.h"
#include "populations/TfrmVarList.h"

namespace {

using StartUp = CalculatorTest;

TEST_F(StartUp, MainWindowIsTheOnlyVisibleWindow)
{
    EXPECT_TRUE(frmBrzTon->isVisible());
    for (QWidget* window : std::initializer_list<QWidget*>{frmRandPartik, frmRandNonSferPartik, frmVarList,
                                                            frmDistribution}) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
}

TEST_F(StartUp, MainWindowHasItsCaptionAndFixedClientSize)
{
    EXPECT_EQ(frmBrzTon->windowTitle(), "Settling velocity of particles in the water and the seawater");
    EXPECT_EQ(frmBrzTon->centralWidget()->size(), QSize(715, 449));
    EXPECT_EQ(frmBrzTon->minimumSize(), frmBrzTon->maximumSize());
    const Qt::WindowFlags flags = frmBrzTon->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(frmBrzTon->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(StartUp, MenuOffersTheTwoInformationWindows)
{
    const QList<QAction*> menus = frmBrzTon->menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus.first()->text(), "About...");
    QStringList items;
    for (QAction* item : menus.first()->menu()->actions())
        items << item->text();
    EXPECT_EQ(items, QStringList({"Version", "Calculation"}));
}

TEST_F(StartUp, CloseButtonClosesTheMainWindow)
{
    auto* close = Find<QPushButton>("BitBtn1");
    EXPECT_EQ(close->text(), "&Close");
    close->click();
    EXPECT_FALSE(frmBrzTon->isVisible());
}

TEST(StartUpWindows, FreedInReverseOrderWithTheirGlobalsCleared)
{
    {
        calculator::StartUpWindows windows;
        EXPECT_NE(frmBrzTon, nullptr);
        EXPECT_NE(frmDistribution, nullptr);
    }
    EXPECT_EQ(frmBrzTon, nullptr);
    EXPECT_EQ(frmRandPartik, nullptr);
    EXPECT_EQ(frmRandNonSferPartik, nullptr);
    EXPECT_EQ(frmVarList, nullptr);
    EXPECT_EQ(frmDistribution, nullptr);
}

}  // namespace
