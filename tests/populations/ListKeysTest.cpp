// The particle list among the population windows' controls: Tab and
// Shift+Tab leave it like any other control while it stays editable, and
// the group box around it names it.
#include <functional>

#include <QApplication>
#include <QGroupBox>
#include <QTest>

#include "PopulationTestSupport.h"
#include "populations/ParticleList.h"
#include "populations/TfrmRandNonSferPartik.h"
#include "populations/TfrmRandPartik.h"

namespace populations_test {
namespace {

// The window is a function rather than a pointer, so the global window pointer is read when the
// test runs and not when the cases are built.
struct WindowCase {
    const char* name;
    std::function<QWidget*()> window;
};

// Prints the case as its name in gtest output.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class ParticleListKeys : public WindowTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    // The window shown and active, with the focus in its list.
    populations::ParticleList* FocusedList()
    {
        // Focus only goes to a widget in the active window. The window is therefore shown,
        // activated and waited for before setFocus, and the focus is then checked.
        QWidget* w = GetParam().window();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        auto* list = Find<populations::ParticleList>(w, "Memo1");
        list->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), list);
        return list;
    }
};

TEST_P(ParticleListKeys, TabAndShiftTabMoveTheFocusOnAndTypeNothing)
{
    // Both passes call FocusedList again, because the first pass has just moved the focus out of
    // the list.
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        populations::ParticleList* list = FocusedList();
        // Known text is set before the key press, so that any tab character the key inserted would
        // show up in Bytes().
        list->SetBytes("0.12658 0.0123\n");
        QTest::keyClick(list, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_NE(QApplication::focusWidget(), list);
        // The bytes are unchanged: the key moved the focus and inserted nothing.
        EXPECT_EQ(list->Bytes(), "0.12658 0.0123\n");
    }
}

TEST_P(ParticleListKeys, TheListStaysEditable)
{
    populations::ParticleList* list = FocusedList();
    list->SetBytes("0.1\n");
    // The expected "7 0.1\n" shows that after SetBytes the typed keys land at the start, before
    // the old text.
    QTest::keyClicks(list, "7 ");
    EXPECT_EQ(list->Bytes(), "7 0.1\n");
}

TEST_P(ParticleListKeys, TheGroupBoxSaysRandomParticles)
{
    // The title is read straight from the window's GroupBox3, with no showing needed.
    EXPECT_EQ(Find<QGroupBox>(GetParam().window(), "GroupBox3")->title(), "Random particles:");
}

INSTANTIATE_TEST_SUITE_P(BothWindows, ParticleListKeys,
                         ::testing::Values(WindowCase{"spheres", [] { return static_cast<QWidget*>(frmRandPartik); }},
                                           WindowCase{"grains",
                                                      [] { return static_cast<QWidget*>(frmRandNonSferPartik); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace populations_test
