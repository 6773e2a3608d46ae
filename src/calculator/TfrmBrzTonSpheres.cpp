// The main window's fluid conditions and spherical grains.
#include <QCheckBox>
#include <QLabel>

#include "calculator/BrzTonValues.h"
#include "calculator/FieldText.h"
#include "calculator/GrainCaptions.h"
#include "calculator/SieveDiameterText.h"
#include "calculator/TfrmBrzTon.h"
#include "gui/Dialogs.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "grains/GrainChecks.h"
#include "grains/GrainMessages.h"
#include "grains/Spheres.h"
#include "grains/Water.h"
#include "physics/GrainVolumes.h"
#include "physics/Units.h"
#include "physics/WaterProperties.h"
#include "populationlines/ParticleProperties.h"
#include "runtime/NumberText.h"

namespace calculator::brzton {

long double ParticleDensity = 0;
long double FluidDensity = 0;
long double FluidViscosity = 0;

}  // namespace calculator::brzton

using calculator::MassCaption;
using calculator::NumberIn;
using calculator::Text;
using calculator::VolumeCaption;
using namespace calculator::brzton;

namespace {

// Counts the sphere handlers running inside each other; past the bound a
// handler ends at once, so the exchange of the two fields always ends.
class ExchangeDepth {
public:
    explicit ExchangeDepth(int& depth) : depth_(depth) { ++depth_; }
    ~ExchangeDepth() { --depth_; }
    ExchangeDepth(const ExchangeDepth&) = delete;
    ExchangeDepth& operator=(const ExchangeDepth&) = delete;

    bool TooDeep() const { return depth_ > TfrmBrzTon::MaxExchangeDepth; }

private:
    int& depth_;
};

// The working values as the grain computations take them.
populations::ParticleProperties WorkingProperties()
{
    return {ParticleDensity, FluidDensity, FluidViscosity};
}

}  // namespace

void TfrmBrzTon::FluidProperties()
{
    // Water the equations cannot give (no density or viscosity above 0) ends
    // the handler with its message; the captions keep the last water.
    const grains::Water water = grains::CheckedWaterAt(NumberIn(txtTemp), NumberIn(txtSal));
    oznDens->setText(Text(grains::DensityCaption(water.DensityKgM3)));
    oznVisk->setText(Text(grains::ViscosityCaption(water.ViscosityKgMs)));
}

void TfrmBrzTon::TempSalChange(QLineEdit* sender)
{
    if (sender->text().isEmpty())
        return;
    FluidProperties();
    VelocityClick();
    ShapePartikMasVol();
}

void TfrmBrzTon::ReadWorkingValues()
{
    const populations::ParticleProperties p = populations::PropertiesFromTexts(
        txtPartikDens->text().toStdString(), oznDens->text().toStdString(), oznVisk->text().toStdString());
    ParticleDensity = p.ParticleDensity;
    FluidDensity = p.FluidDensity;
    FluidViscosity = p.FluidViscosity;
}

void TfrmBrzTon::ClearSphereFields()
{
    gui::SetText(txtFallDiameter, QString());
    gui::SetText(txtVelocity, QString());
    gui::SetText(txtSieveDiameter, QString());
    oznPartikVol->clear();
    oznPartikMas->clear();
}

void TfrmBrzTon::WriteSieveField(long double DsCm)
{
    gui::SetText(txtSieveDiameter, Text(calculator::SieveFieldText(DsCm, cbPhi->isChecked())));
}

// A change of one of the two sphere fields. The change that starts an
// exchange comes from the user (or from code outside the exchange); the
// exchange then writes the other field but never rewrites this one: a typed
// "8" whose 7-digit round trip gives "8.000001" would otherwise be rewritten
// under the user's cursor, and the next key would make "8.0000010" of "80".
void TfrmBrzTon::SphereFieldChange(QLineEdit* field)
{
    const bool startsExchange = exchangeDepth_ == 0;
    if (startsExchange)
        editedField_ = field;
    struct EndOfExchange {
        QLineEdit*& edited;
        bool active;
        ~EndOfExchange()
        {
            if (active)
                edited = nullptr;
        }
    } end{editedField_, startsExchange};
    if (field == txtFallDiameter)
        VelocityClick();
    else
        FallDiameterClick();
}

// A sphere the checks refuse is shown as one beyond the law: the fields
// cleared, then the message.
bool TfrmBrzTon::RefusedSphere(const std::optional<std::string>& refusal)
{
    if (!refusal)
        return false;
    ClearSphereFields();
    gui::dialogs().Error(Text(*refusal));
    return true;
}

// Velocity from the fall diameter.
void TfrmBrzTon::VelocityClick()
{
    const ExchangeDepth depth(exchangeDepth_);
    if (depth.TooDeep() || txtFallDiameter->text().isEmpty())
        return;
    ReadWorkingValues();
    const long double diameterMm = NumberIn(txtFallDiameter);
    if (RefusedSphere(grains::CheckTypedSize(grains::kDiameterName, diameterMm)))
        return;
    const long double D = physics::CentimetresFromMillimetres(diameterMm);
    const grains::VelocityStep step = grains::VelocityOfFallDiameter(D, WorkingProperties());
    if (step.outOfRange) {
        ClearSphereFields();
        gui::dialogs().Error(grains::kOutOfRange);
        return;
    }
    if (editedField_ != txtVelocity)
        gui::SetText(txtVelocity, Text(rt::FormatGeneral(physics::MetresPerSecondFromCmPerSecond(step.W), 7, 2)));
    // The exchange found the grain out of range and cleared the fields.
    if (txtVelocity->text().isEmpty())
        return;
    WriteSieveField(step.Ds);
}

// Fall diameter from the velocity; also the grain's volume and mass.
void TfrmBrzTon::FallDiameterClick()
{
    const ExchangeDepth depth(exchangeDepth_);
    if (depth.TooDeep() || txtVelocity->text().isEmpty())
        return;
    ReadWorkingValues();
    const long double velocityMs = NumberIn(txtVelocity);
    if (RefusedSphere(grains::CheckTypedSize(grains::kVelocityName, velocityMs)))
        return;
    const long double W = physics::CmPerSecondFromMetresPerSecond(velocityMs);
    const grains::DiameterStep step = grains::FallDiameterOfVelocity(W, WorkingProperties());
    if (step.outOfRange) {
        ClearSphereFields();
        gui::dialogs().Error(grains::kOutOfRange);
        return;
    }
    if (editedField_ != txtFallDiameter)
        gui::SetText(txtFallDiameter, Text(rt::FormatGeneral(physics::MillimetresFromCentimetres(step.D), 7, 2)));
    // The exchange found the grain out of range and cleared the fields.
    if (txtFallDiameter->text().isEmpty())
        return;
    WriteSieveField(step.Ds);
    const long double volume = SphereVolume(NumberIn(txtFallDiameter));
    oznPartikVol->setText(VolumeCaption(volume));
    oznPartikMas->setText(MassCaption(volume * ParticleDensity));
}

void TfrmBrzTon::txtFallDiameterEnter()
{
    gui::SetText(txtVelocity, QString());
    gui::SetText(txtSieveDiameter, QString());
    oznPartikVol->clear();
    oznPartikMas->clear();
}

void TfrmBrzTon::txtVelocityEnter()
{
    gui::SetText(txtFallDiameter, QString());
    gui::SetText(txtSieveDiameter, QString());
    oznPartikVol->clear();
    oznPartikMas->clear();
}

void TfrmBrzTon::cbPhiClick()
{
    const bool asPhi = cbPhi->isChecked();
    oznUnitSieveDiam->setText(asPhi ? QStringLiteral("Phi value") : QStringLiteral("mm"));
    const std::string shown = txtSieveDiameter->text().toStdString();
    if (shown.empty())
        return;
    gui::SetText(txtSieveDiameter, Text(asPhi ? calculator::MillimetresToPhiText(shown)
                                              : calculator::PhiToMillimetresText(shown)));
}
