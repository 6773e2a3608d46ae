// The main window's non-spherical grains and its two population buttons.
#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include "calculator/BrzTonValues.h"
#include "calculator/FieldText.h"
#include "calculator/GrainCaptions.h"
#include "calculator/ShapeClasses.h"
#include "calculator/TfrmBrzTon.h"
#include "gui/Dialogs.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "gui/ModalRunner.h"
#include "grains/GrainChecks.h"
#include "grains/GrainMessages.h"
#include "physics/ShapeSettling.h"
#include "grains/Shapes.h"
#include "physics/Units.h"
#include "populations/TfrmRandNonSferPartik.h"
#include "populations/TfrmRandPartik.h"
#include "runtime/NumberText.h"

using calculator::NumberIn;
using calculator::Text;
using namespace calculator::brzton;

namespace {

// The selected shape class, or -1 with none selected.
int SelectedClass(const QListWidget* list)
{
    // The list allows one selection, so the first selected item is the only one; its row is the
    // class number passed on.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

}  // namespace

void TfrmBrzTon::PartikShapeListClick()
{
    // All six axis controls are hidden first, so controls left from the previous class never stay
    // visible.
    for (QWidget* control : std::initializer_list<QWidget*>{txtLongDiam, txtInterDiam, txtShortDiam, TrackBar1,
                                                             TrackBar2, TrackBar3})
        control->hide();
    // The old volume and mass belong to the previous class and are cleared.
    oznShapeVol->clear();
    oznShapeMas->clear();
    const int c = SelectedClass(PartikShapeList);
    if (c < 0)
        return;
    // Every class shows the long and short axes; the intermediate axis appears only where
    // UsesIntermediateAxis says so.
    for (QWidget* control : std::initializer_list<QWidget*>{txtLongDiam, txtShortDiam, TrackBar1, TrackBar3})
        control->show();
    if (calculator::UsesIntermediateAxis(c)) {
        txtInterDiam->show();
        TrackBar2->show();
    }
}

void TfrmBrzTon::TrackBar1Change() { TrackBarChange(TrackBar1, txtLongDiam); }

void TfrmBrzTon::TrackBar2Change() { TrackBarChange(TrackBar2, txtInterDiam); }

void TfrmBrzTon::TrackBar3Change() { TrackBarChange(TrackBar3, txtShortDiam); }

// The slider's position squared, in thousandths of a millimetre.
void TfrmBrzTon::TrackBarChange(QSlider* trackBar, QLineEdit* axis)
{
    // Position 50 gives 50·50·0.001 = 2.5 mm; position 100 gives 10 mm.
    const long double position = trackBar->value();
    gui::SetText(axis, Text(rt::FloatToStr(position * position * 0.001L)));
}

void TfrmBrzTon::ShapePartikMasVol()
{
    // ReadWorkingValues runs first; ParticleDensity, FluidDensity and FluidViscosity used below
    // come from calculator::brzton.
    ReadWorkingValues();
    const long double L = NumberIn(txtLongDiam);
    const long double I = NumberIn(txtInterDiam);
    const long double S = NumberIn(txtShortDiam);
    // The list always keeps a class selected; without one there is nothing to compute.
    const int c = SelectedClass(PartikShapeList);
    if (c < 0)
        return;
    // Zero axes pass: the window computes while they are typed.
    std::optional<std::string> refusal = grains::CheckAxes(c, L, I, S, true);
    // The natural-grain check runs only when the axis check passed.
    if (!refusal && c == NaturalGrainClass)
        refusal = grains::CheckNaturalGrain(L, I, S);
    if (refusal) {
        // A refusal shows an error and returns, leaving the last results shown.
        gui::dialogs().Error(Text(*refusal));
        return;
    }
    const std::optional<long double> V = grains::ShapeVolume(c, L, I, S);
    // An empty volume is reported as a short axis longer than the long one.
    if (!V) {
        gui::dialogs().Error(grains::kShortAxisOverLong);
        return;
    }
    // Mass is the volume times the particle density read above.
    const long double M = *V * ParticleDensity;
    oznShapeVol->setText(calculator::VolumeCaption(*V));
    oznShapeMas->setText(calculator::MassCaption(M));

    // An arithmetic error here leaves the volume and mass just written.
    const grains::ShapeSettlingStep step =
        grains::ShapeSettling(c, L, I, S, *V, {ParticleDensity, FluidDensity, FluidViscosity});
    oznReyNumb->setText(QStringLiteral(" = ") + Text(rt::FormatFixed(step.Reynolds, 15, 3)));
    // The step's velocity is in cm/s and is shown in m/s with 7 significant digits: 12.5 cm/s
    // shows as 0.125 m/s.
    oznSetVel->setText(Text(rt::FormatGeneral(physics::MetresPerSecondFromCmPerSecond(step.VelocityCms), 7, 2)) +
                       QStringLiteral(" m/s"));
}

void TfrmBrzTon::btnRandPartikClick()
{
    // The population windows exist from start-up; each click sets the title and runs the same
    // window modally again.
    frmRandPartik->setWindowTitle(QStringLiteral("Random sphere particles"));
    gui::RunModal(*frmRandPartik);
}

void TfrmBrzTon::btnRandNonSferPartClick()
{
    const int c = SelectedClass(PartikShapeList);
    // With no class selected there is no caption for the title, so the click stops at an error.
    if (c < 0) {
        gui::dialogs().Error(QStringLiteral("Not selected types of particles!"));
        return;
    }
    frmRandNonSferPartik->setWindowTitle(QStringLiteral("Random non-spherical particles: ") +
                                         PartikShapeList->item(c)->text());
    gui::RunModal(*frmRandNonSferPartik);
}
