// The main window's non-spherical grains and its population buttons.
#include <QTest>

#include "CalculatorFixture.h"
#include "gui/ModalRunner.h"
#include "populations/TfrmRandNonSferPartik.h"
#include "populations/TfrmRandPartik.h"

namespace {

// The order ShapeResults reads the captions in: volume, mass, Reynolds number, velocity.
const char* const kShapeResults[] = {"oznShapeVol", "oznShapeMas", "oznReyNumb", "oznSetVel"};

class MainWindowShapes : public CalculatorTest {
protected:
    QStringList ShapeResults() const
    {
        QStringList captions;
        for (const char* name : kShapeResults)
            captions << CaptionOf(name);
        return captions;
    }
    // The axes are retyped long, intermediate, short, in that order.
    void SetAxes(const QString& longAxis, const QString& inter, const QString& shortAxis)
    {
        Retype("txtLongDiam", longAxis);
        Retype("txtInterDiam", inter);
        Retype("txtShortDiam", shortAxis);
    }
};

// The list holds nine classes, row 0 is selected at start, and all three axes show "0".
TEST_F(MainWindowShapes, StartsWithEllipsoidAllAxesAndNoResults)
{
    auto* list = Find<QListWidget>("PartikShapeList");
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    // The blanks line the ranges up; the population window's caption repeats them.
    EXPECT_EQ(items, QStringList({"Ellipsoid                    Re=0.0726-1.363",
                                  "Spheroid                  Re=0.099-117,992",
                                  "Prolate spheroid    Re=0.14-57,200  ",
                                  "Oblate spheroid     Re=13-508",
                                  "Oblate spheroid     Re=808-4,150",
                                  "Disc                           Re=6-249.2",
                                  "Cylinder/rod           Re=0.0794-1.438",
                                  "Cylinder/rod           Re=1.438-308",
                                  "Natural grains        Re=1E-6-5,810.6"}));
    // Row 0 is the ellipsoid, the class the shape results start with.
    EXPECT_EQ(list->currentRow(), 0);
    for (const char* axis : {"txtLongDiam", "txtInterDiam", "txtShortDiam"}) {
        EXPECT_EQ(TextOf(axis), "0");
        EXPECT_TRUE(Find(axis)->isVisible()) << axis;
    }
    EXPECT_EQ(ShapeResults(), QStringList({"", "", "", ""}));
}

// A water change recomputes the shape part even at the start-up zero axes. The zero grain gives
// zeros everywhere and no message.
TEST_F(MainWindowShapes, WaterChangeRightAfterStartComputesTheZeroGrain)
{
    Retype("txtSal", "1");
    EXPECT_EQ(ShapeResults(),
              QStringList({"Particle volume: 0 mm3", "Particle mass: 0 mg", " = 0.000", "0 m/s"}));
    EXPECT_TRUE(Errors().isEmpty());
}

// The axes are set first, so there are results that selecting a class could clear. Classes 1, 5
// and 7 hide the intermediate axis and TrackBar2, while 8 and 0 show them. The long and short axes
// always show.
TEST_F(MainWindowShapes, ClassDecidesWhichAxesShow)
{
    SetAxes("2", "1.5", "1");
    const struct {
        int shapeClass;
        bool intermediateShown;
    } cases[] = {{1, false}, {5, false}, {7, false}, {8, true}, {0, true}};
    for (const auto& c : cases) {
        // Read before the selection, to show that the selection leaves them alone.
        const QString reynolds = CaptionOf("oznReyNumb");
        const QString velocity = CaptionOf("oznSetVel");
        SelectShape(c.shapeClass);
        EXPECT_EQ(Find("txtInterDiam")->isVisible(), c.intermediateShown) << c.shapeClass;
        EXPECT_EQ(Find<QSlider>("TrackBar2")->isVisible(), c.intermediateShown) << c.shapeClass;
        EXPECT_TRUE(Find("txtLongDiam")->isVisible());
        EXPECT_TRUE(Find<QSlider>("TrackBar3")->isVisible());
        // Volume and mass are cleared; the rest waits for the next change.
        EXPECT_EQ(CaptionOf("oznShapeVol"), QString());
        EXPECT_EQ(CaptionOf("oznShapeMas"), QString());
        EXPECT_EQ(CaptionOf("oznReyNumb"), reynolds);
        EXPECT_EQ(CaptionOf("oznSetVel"), velocity);
    }
    // After hiding and showing again, the intermediate field still holds its 1.5.
    EXPECT_EQ(TextOf("txtInterDiam"), "1.5");  // hidden fields keep their texts
}

// Classes 1, 6 and 0 refuse a short axis of 3 against a long axis of 2. For class 3 a short axis
// equal to the long one, 2 and 2, is accepted and the results change.
TEST_F(MainWindowShapes, ShortAxisLongerThanLongAxis)
{
    const struct {
        int shapeClass;
        const char* shortAxis;
        bool refused;
    } cases[] = {{1, "3", true}, {6, "3", true}, {3, "2", false}, {0, "3", true}};
    for (const auto& c : cases) {
        SelectShape(c.shapeClass);
        SetAxes("2", "1", "1");
        const QStringList before = ShapeResults();
        dialogs_->ClearCalls();
        // Only the short axis is retyped after ClearCalls, so only its messages are counted.
        Retype("txtShortDiam", c.shortAxis);
        if (c.refused) {
            EXPECT_EQ(Errors(), QStringList{"Short axis > Long axis!!!"}) << c.shapeClass;
            // A refusal leaves the previous results on show.
            EXPECT_EQ(ShapeResults(), before) << c.shapeClass;
        } else {
            EXPECT_TRUE(Errors().isEmpty()) << c.shapeClass;
            EXPECT_NE(ShapeResults(), before) << c.shapeClass;
        }
    }
}

// With semi-axes 1, 0.75 and 0.5 mm, the volume is 4/3·π·1·0.75·0.5 = π/2 ≈ 1.5708 mm3. At the
// start-up density of 2500 kg/m3, that is 2.5 mg per mm3, the mass is 1.5708·2.5 ≈ 3.927 mg.
TEST_F(MainWindowShapes, EllipsoidResults)
{
    SetAxes("2", "1.5", "1");
    EXPECT_EQ(CaptionOf("oznShapeVol"), "Particle volume: 1.5708 mm3");
    EXPECT_EQ(CaptionOf("oznShapeMas"), "Particle mass: 3.927 mg");
    EXPECT_TRUE(CaptionOf("oznReyNumb").startsWith(" = "));
    EXPECT_TRUE(CaptionOf("oznSetVel").endsWith(" m/s"));
    EXPECT_TRUE(Errors().isEmpty());
}

// For natural grains, volume, mass and Reynolds number show zeros; only the velocity is a real
// value.
TEST_F(MainWindowShapes, NaturalGrainsHaveOnlyAVelocity)
{
    SelectShape(8);
    SetAxes("2", "1.5", "1");
    EXPECT_EQ(CaptionOf("oznShapeVol"), "Particle volume: 0 mm3");
    EXPECT_EQ(CaptionOf("oznShapeMas"), "Particle mass: 0 mg");
    EXPECT_EQ(CaptionOf("oznReyNumb"), " = 0.000");
    EXPECT_NE(CaptionOf("oznSetVel"), "0 m/s");
    EXPECT_TRUE(CaptionOf("oznSetVel").endsWith(" m/s"));
}

// Position squared over 1000: 100 gives 10000/1000 = 10, 50 gives 2.5, 2 gives 0.004. The
// ellipsoid with semi-axes 5, 1.25 and 0.002 then has volume 4/3·π·0.0125 ≈ 0.05236 mm3.
TEST_F(MainWindowShapes, SlidersWriteThePositionSquaredInThousandths)
{
    const struct {
        const char* trackBar;
        const char* axis;
        int position;
        const char* text;
    } cases[] = {{"TrackBar1", "txtLongDiam", 100, "10"},
                 {"TrackBar2", "txtInterDiam", 50, "2.5"},
                 {"TrackBar3", "txtShortDiam", 2, "0.004"}};
    for (const auto& c : cases) {
        Find<QSlider>(c.trackBar)->setValue(c.position);
        EXPECT_EQ(TextOf(c.axis), c.text) << c.trackBar;
    }
    EXPECT_EQ(CaptionOf("oznShapeVol"), "Particle volume: 0.05236 mm3");
    // Typing does not move the slider.
    Retype("txtLongDiam", "5");
    // The slider stays at 100 although the text now says 5.
    EXPECT_EQ(Find<QSlider>("TrackBar1")->value(), 100);
}

TEST_F(MainWindowShapes, ClearedAxisShowsTheConversionError)
{
    // The Backspace on the already empty field is what produces the single conversion message.
    Retype("txtLongDiam", "");
    QTest::keyClick(Find("txtLongDiam"), Qt::Key_Backspace);
    EXPECT_EQ(Errors(), QStringList{"'' is not a valid floating point value"});
}

// A Ctrl-click on the selected row does not deselect it: exactly one class stays selected.
TEST_F(MainWindowShapes, ListKeepsOneClassSelected)
{
    auto* list = Find<QListWidget>("PartikShapeList");
    SelectShape(3);
    const QRect row = list->visualItemRect(list->item(3));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->row(list->selectedItems().first()), 3);
}

// The list's handler runs on a click, also on the class already selected:
// the volume and mass lines are cleared, the other results kept.
TEST_F(MainWindowShapes, ClickOnTheSelectedClassClearsVolumeAndMass)
{
    auto* list = Find<QListWidget>("PartikShapeList");
    SelectShape(1);
    SetAxes("2", "1", "1");
    const QStringList results = ShapeResults();
    ASSERT_NE(results[0], "");
    // The click goes on row 1, which is already selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(ShapeResults(), QStringList({"", "", results[2], results[3]}));
}

// The modal runner is replaced so each population window only has its title noted and is rejected
// at once, without a modal loop; the previous runner is restored afterwards.
class PopulationButtons : public MainWindowShapes {
protected:
    PopulationButtons()
    {
        previous_ = gui::SetModalRunner([this](QDialog& window) {
            shown_ << window.windowTitle();
            // Rejected stands for a window closed without accepting.
            return int(QDialog::Rejected);
        });
    }
    ~PopulationButtons() override { gui::SetModalRunner(previous_); }

    QStringList shown_;

private:
    gui::ModalRunner previous_;
};

// The non-spherical window's caption appends the selected list item with its blanks, while the
// sphere window's caption is fixed. Each click shows its window again.
TEST_F(PopulationButtons, CaptionNamesTheWindowAndTheSelectedClass)
{
    SelectShape(8);
    Find<QPushButton>("btnRandNonSferPart")->click();
    Find<QPushButton>("btnRandPartik")->click();
    Find<QPushButton>("btnRandPartik")->click();
    EXPECT_EQ(shown_, QStringList({"Random non-spherical particles: Natural grains        Re=1E-6-5,810.6",
                                   "Random sphere particles", "Random sphere particles"}));
    // The window is still reachable through frmRandNonSferPartik after being rejected, and it kept
    // the caption it was shown with.
    EXPECT_EQ(frmRandNonSferPartik->windowTitle(), shown_.first());
}

}  // namespace
