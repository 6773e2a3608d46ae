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
#include "physics/CheckedMath.h"
#include "physics/GrainVolumes.h"
#include "physics/PhysicsConstants.h"
#include "physics/ShapeSettling.h"
#include "physics/SphereSettling.h"
#include "populations/TfrmRandNonSferPartik.h"
#include "populations/TfrmRandPartik.h"
#include "runtime/MathFunctions.h"
#include "runtime/NumberText.h"

using calculator::NumberIn;
using calculator::Text;
using namespace calculator::brzton;

namespace {

// The selected shape class, or -1 with none selected.
int SelectedClass(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// Diameter (cm) of the sphere of volume V (mm3).
long double EquivalentSphereDiameter(long double V)
{
    return physics::Guarded<long double>(
        [V] { return 2 * rt::Power(3 * V / physics::FourPi, physics::OneThird) / 10; });
}

// Volume (mm3) of a grain of class c; false when the short axis exceeds the long one.
bool ShapeVolume(int c, long double L, long double I, long double S, long double& V)
{
    if (c >= 1 && c <= 7 && S > L)
        return false;
    if (c == 0)
        V = EllipsoidVolume(L, I, S);
    else if (c <= 4)
        V = SpheroidVolume(L, S);
    else if (c <= 7)
        V = CylinderVolume(L, S);
    else
        V = 0;  // natural grains: no volume formula
    return true;
}

}  // namespace

void TfrmBrzTon::PartikShapeListClick()
{
    for (QWidget* control : std::initializer_list<QWidget*>{txtLongDiam, txtInterDiam, txtShortDiam, TrackBar1,
                                                             TrackBar2, TrackBar3})
        control->hide();
    oznShapeVol->clear();
    oznShapeMas->clear();
    const int c = SelectedClass(PartikShapeList);
    if (c < 0)
        return;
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
    const long double position = trackBar->value();
    gui::SetText(axis, Text(rt::FloatToStr(position * position * 0.001L)));
}

void TfrmBrzTon::ShapePartikMasVol()
{
    ReadWorkingValues();
    const long double L = NumberIn(txtLongDiam);
    const long double I = NumberIn(txtInterDiam);
    const long double S = NumberIn(txtShortDiam);
    // The list always keeps a class selected; without one there is nothing to compute.
    const int c = SelectedClass(PartikShapeList);
    if (c < 0)
        return;
    long double V = 0;
    if (!ShapeVolume(c, L, I, S, V)) {
        gui::dialogs().Error(QStringLiteral("Short axis > Long axis!!!"));
        return;
    }
    const long double M = V * ParticleDensity;
    oznShapeVol->setText(calculator::VolumeCaption(V));
    oznShapeMas->setText(calculator::MassCaption(M));

    const long double De = EquivalentSphereDiameter(V);
    const long double We = SphereFallVelocity(De, ParticleDensity, FluidDensity, FluidViscosity);
    const long double Re = physics::Guarded<long double>(
        [&] { return physics::Div(FluidDensity * De * We, FluidViscosity); });
    oznReyNumb->setText(QStringLiteral(" = ") + Text(rt::FormatFixed(Re, 15, 3)));

    const long double W = ShapeFallVelocity(static_cast<std::uint8_t>(c), L, I, S, ParticleDensity,
                                            FluidDensity, FluidViscosity);
    oznSetVel->setText(Text(rt::FormatGeneral(W / 100, 7, 2)) + QStringLiteral(" m/s"));
}

void TfrmBrzTon::btnRandPartikClick()
{
    frmRandPartik->setWindowTitle(QStringLiteral("Random sphere particles"));
    gui::RunModal(*frmRandPartik);
}

void TfrmBrzTon::btnRandNonSferPartClick()
{
    const int c = SelectedClass(PartikShapeList);
    if (c < 0) {
        gui::dialogs().Error(QStringLiteral("Not selected types of particles!"));
        return;
    }
    frmRandNonSferPartik->setWindowTitle(QStringLiteral("Random non-spherical particles: ") +
                                         PartikShapeList->item(c)->text());
    gui::RunModal(*frmRandNonSferPartik);
}
