// The population windows, the variable picker and the formula window open
// centred on the screen, wherever the main window stands.
#include <cstdlib>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "PopulationTestSupport.h"
#include "calculator/TfrmBrzTon.h"
#include "gui/ModalRunner.h"
#include "populations/ShowDistributionFormula.h"
#include "populations/TfrmRandNonSferPartik.h"
#include "populations/TfrmRandPartik.h"
#include "populations/TfrmVarList.h"

namespace populations_test {
namespace {

class WindowPlacement : public WindowTest {
protected:
    void SetUp() override
    {
        frmBrzTon->show();
        frmBrzTon->move(0, 0);  // far from the screen's centre
    }

    // How far a window's centre lies from the screen's, in pixels (half a
    // pixel's rounding either way allowed).
    static int OffCentre(const QDialog& window)
    {
        const QRect area = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        return (std::abs(2 * frame.x() + frame.width() - 2 * area.x() - area.width()) +
                std::abs(2 * frame.y() + frame.height() - 2 * area.y() - area.height())) /
               2;
    }
};

TEST_F(WindowPlacement, StartUpWindowsOpenCentredOnTheScreen)
{
    for (QDialog* window : std::initializer_list<QDialog*>{frmRandPartik, frmRandNonSferPartik, frmVarList}) {
        // Twice: every showing is centred, also after the window was moved.
        for (int showing = 0; showing < 2; ++showing) {
            window->show();
            EXPECT_LE(OffCentre(*window), 1) << window->objectName().toStdString() << " " << showing;
            window->move(10, 10);
            window->hide();
        }
    }
}

TEST_F(WindowPlacement, FormulaWindowOpensCentredOnTheScreen)
{
    // Shown from the active sphere window, away from the screen's centre.
    frmRandPartik->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmRandPartik));
    frmRandPartik->move(0, 0);
    int offCentre = -1;
    const gui::ModalRunner previous = gui::SetModalRunner([&](QDialog& window) {
        window.show();
        offCentre = OffCentre(window);
        window.hide();
        return int(QDialog::Rejected);
    });
    populations::ShowDistributionFormula(1);
    gui::SetModalRunner(previous);
    EXPECT_LE(offCentre, 1);
}

}  // namespace
}  // namespace populations_test
