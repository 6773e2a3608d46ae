// Start-up: the windows that live for the whole run.
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

#include "CalculatorFixture.h"
#include "populations/TfrmDistribution.h"
#include "populations/TfrmRandNonSferPartik.h"
#include "populations/TfrmRandPartik.h"
#include "populations/TfrmVarList.h"

namespace {

using StartUp = CalculatorTest;

// The fixture has already created the start-up windows; of these only frmBrzTon may be shown,
// while the four population windows exist but stay hidden.
TEST_F(StartUp, MainWindowIsTheOnlyVisibleWindow)
{
    EXPECT_TRUE(frmBrzTon->isVisible());
    for (QWidget* window : std::initializer_list<QWidget*>{frmRandPartik, frmRandNonSferPartik, frmVarList,
                                                            frmDistribution}) {
        // ASSERT_NE ends the test before a null global could be dereferenced, and the object name
        // tells which window failed.
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
}

TEST_F(StartUp, MainWindowHasItsCaptionAndFixedClientSize)
{
    EXPECT_EQ(frmBrzTon->windowTitle(), "Settling velocity of particles in the water and the seawater");
    // The size is checked on the central widget, so the frame and menu bar are not counted.
    EXPECT_EQ(frmBrzTon->centralWidget()->size(), QSize(715, 449));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(frmBrzTon->minimumSize(), frmBrzTon->maximumSize());
    const Qt::WindowFlags flags = frmBrzTon->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(frmBrzTon->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(StartUp, MenuOffersTheTwoInformationWindows)
{
    const QList<QAction*> menus = frmBrzTon->menuBar()->actions();
    // Exactly one top-level menu; its submenu must hold the two items in this order.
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
    // click() fires the button's signals, so this checks what the button is connected to, not just
    // its caption.
    close->click();
    EXPECT_FALSE(frmBrzTon->isVisible());
}

// A plain test without the fixture, so the test owns the StartUpWindows object itself: while it
// lives the globals point at windows, and once its scope ends every one of the five global
// pointers must be back to null, leaving none dangling.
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

// Under a file-size limit (ulimit -f) a write beyond it must fail, so that
// a save can report it, instead of the system ending the program.
TEST(StartUpDeathTest, WriteBeyondTheFileSizeLimitFailsWithoutEndingTheProgram)
{
    // The threadsafe style runs the child as a fresh run of the test binary, which matters once a
    // Qt application and its threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the child the limit is cut to 16 bytes: the 32-byte write must stop after 16, and the
    // next 16-byte write must fail with EFBIG. _Exit returns 0 only when both hold and skips all
    // cleanup; a child ended by a signal has no exit code 0 and fails the check.
    EXPECT_EXIT(
        {
            calculator::PrepareRuntime();
            QTemporaryDir dir;
            const QByteArray name = QFile::encodeName(dir.filePath("big.dat"));
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &limit);
            const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const char bytes[32] = {};
            const bool cutShort = write(fd, bytes, sizeof bytes) == 16;
            const bool failed = write(fd, bytes, 16) == -1 && errno == EFBIG;
            std::_Exit(cutShort && failed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
