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
#include "physics/CheckedMath.h"
#include "physics/GrainVolumes.h"
#include "physics/PhysicsConstants.h"
#include "physics/SphereSettling.h"
#include "physics/WaterProperties.h"
#include "runtime/MathFunctions.h"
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

const QString kOutOfRange = QStringLiteral("Particle diameter is out of range!!!");

// The largest dimensionless diameter the sphere law covers.
constexpr long double kMaxDimensionlessDiameter = 1750;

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

// D* of a sphere of fall diameter D (cm) with the working values.
long double DimensionlessDiameter(long double D)
{
    return physics::Guarded<long double>([D] {
        const long double scale =
            physics::Div(FluidDensity * physics::Gravity * (ParticleDensity - FluidDensity),
                         FluidViscosity * FluidViscosity);
        return D * rt::Power(scale, physics::OneThird);
    });
}

}  // namespace

void TfrmBrzTon::FluidProperties()
{
    oznDens->setText(Text(rt::FormatFixed(SeawaterDensity(NumberIn(txtTemp), NumberIn(txtSal)), 15, 3)));
    oznVisk->setText(Text(rt::FormatFixed(SeawaterViscosity(NumberIn(txtTemp), NumberIn(txtSal)), 15, 7)));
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
    ParticleDensity = NumberIn(txtPartikDens) / 1000;
    FluidDensity = NumberIn(oznDens) / 1000;
    FluidViscosity = NumberIn(oznVisk) * 10;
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

// Velocity from the fall diameter.
void TfrmBrzTon::VelocityClick()
{
    const ExchangeDepth depth(exchangeDepth_);
    if (depth.TooDeep() || txtFallDiameter->text().isEmpty())
        return;
    ReadWorkingValues();
    const long double D = NumberIn(txtFallDiameter) / 10;
    const long double W = SphereFallVelocity(D, ParticleDensity, FluidDensity, FluidViscosity);
    if (D > 0 && W == 0) {
        ClearSphereFields();
        gui::dialogs().Error(kOutOfRange);
        return;
    }
    const long double Ds = SieveDiameterFromVelocity(W, ParticleDensity, FluidDensity, FluidViscosity);
    if (editedField_ != txtVelocity)
        gui::SetText(txtVelocity, Text(rt::FormatGeneral(W / 100, 7, 2)));
    // The exchange found the grain out of range and cleared the fields.
    if (txtVelocity->text().isEmpty())
        return;
    WriteSieveField(Ds);
}

// Fall diameter from the velocity; also the grain's volume and mass.
void TfrmBrzTon::FallDiameterClick()
{
    const ExchangeDepth depth(exchangeDepth_);
    if (depth.TooDeep() || txtVelocity->text().isEmpty())
        return;
    ReadWorkingValues();
    const long double D = SphereFallDiameter(100 * NumberIn(txtVelocity), ParticleDensity, FluidDensity,
                                             FluidViscosity);
    if (DimensionlessDiameter(D) > kMaxDimensionlessDiameter) {
        ClearSphereFields();
        gui::dialogs().Error(kOutOfRange);
        return;
    }
    const long double Ds = SieveDiameterFromFallDiameter(D, ParticleDensity, FluidDensity, FluidViscosity);
    if (editedField_ != txtFallDiameter)
        gui::SetText(txtFallDiameter, Text(rt::FormatGeneral(10 * D, 7, 2)));
    // The exchange found the grain out of range and cleared the fields.
    if (txtFallDiameter->text().isEmpty())
        return;
    WriteSieveField(Ds);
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
