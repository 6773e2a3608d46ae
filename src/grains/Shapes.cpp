/*
 * Computes a non-spherical grain in two modes chosen by the Checked template flag. Checked, each
 * arithmetic step goes through Guarded or a checked formula, and the sphere law is worked out from
 * the fluid properties. Unchecked, the caller's SphereLaw is used and the flag tests are skipped.
 * ShapeOfAs refuses a bad class, bad axes or a natural grain beyond its law, then derives the
 * volume, the mass, the volume-equivalent sphere's Reynolds number and the class's velocity in
 * m/s. ShapeOf wraps the checked path in Attempt so that runtime errors become messages;
 * ShapeOfUnchecked lets them propagate.
 */
#include "grains/Shapes.h"

#include <cstdint>

#include "grains/GrainChecks.h"
#include "grains/GrainMessages.h"
#include "physics/CheckedMath.h"
#include "physics/GrainVolumes.h"
#include "physics/PhysicsConstants.h"
#include "physics/ShapeSettling.h"
#include "physics/SphereSettling.h"
#include "physics/Units.h"
#include "populationlines/GrainReynolds.h"
#include "runtime/MathFunctions.h"

namespace grains {
namespace {

// Diameter (cm) of the sphere of volume V (mm3).
template <bool Checked>
long double EquivalentSphereDiameter(long double V)
{
    const auto diameter = [V] {
        // d = 2(3V/4π)^(1/3) in mm, then converted to cm. For example, V = 4π/3 mm3 gives 2 mm,
        // which is 0.2 cm.
        return physics::CentimetresFromMillimetres(2 * rt::Power(3 * V / physics::FourPi, physics::OneThird));
    };
    return Checked ? physics::Guarded<long double>(diameter) : diameter();
}

template <bool Checked>
std::optional<long double> ShapeVolumeAs(int c, long double L, long double I, long double S)
{
    // For classes 1 to 7, a short axis over the long one gives no volume, and ShapeOfAs refuses it
    // with kShortAxisOverLong.
    if (c >= 1 && c <= 7 && S > L)
        return std::nullopt;
    if (c == 0)
        return Checked ? EllipsoidVolume(L, I, S) : EllipsoidVolumeUnchecked(L, I, S);
    // After class 0 the bounds are tested in increasing order: up to 4 a spheroid, up to 7 a
    // cylinder, and everything above that gets 0.
    if (c <= 4)
        return Checked ? SpheroidVolume(L, S) : SpheroidVolumeUnchecked(L, S);
    if (c <= 7)
        return Checked ? CylinderVolume(L, S) : CylinderVolumeUnchecked(L, S);
    return 0.0L;  // natural grains: no volume formula
}

// Unchecked, the sphere law of p is given (law); checked, the law is worked
// out for the grain, as the window does.
template <bool Checked>
ShapeSettlingStep ShapeSettlingAs(int c, long double L, long double I, long double S, long double V,
                                  const populations::ParticleProperties& p, const physics::SphereLaw* law)
{
    ShapeSettlingStep step;
    const long double De = EquivalentSphereDiameter<Checked>(V);
    // The unchecked path dereferences law; ShapeSettling passes nullptr only together with Checked
    // true.
    const long double We = Checked ? SphereFallVelocity(De, p.ParticleDensity, p.FluidDensity, p.FluidViscosity)
                                   : law->FallVelocityUnchecked(De);
    // Re = ρ·De·We/μ, computed with the fluid's density and viscosity.
    const auto reynolds = [&] { return physics::Div(p.FluidDensity * De * We, p.FluidViscosity); };
    step.Reynolds = Checked ? physics::Guarded<long double>(reynolds) : reynolds();
    const auto shapeClass = static_cast<std::uint8_t>(c);
    step.VelocityCms = Checked ? ShapeFallVelocity(shapeClass, L, I, S, p.ParticleDensity, p.FluidDensity, p.FluidViscosity)
                               : ShapeFallVelocityUnchecked(shapeClass, L, I, S, *law);
    return step;
}

template <bool Checked>
Outcome<Shape> ShapeOfAs(int c, long double L, long double I, long double S, const populations::ParticleProperties& p,
                         const physics::SphereLaw* law)
{
    // The class is tested before anything else, as a runtime range error; in ShapeOf, Attempt
    // turns it into the message.
    if (c < 0 || c > 8)
        rt::raiseRangeCheck();
    if (auto refusal = CheckAxes(c, L, I, S))
        return Refused<Shape>(*refusal);
    if (c == NaturalGrainClass)
        if (auto refusal = CheckNaturalGrain(L, I, S))
            return Refused<Shape>(*refusal);
    const std::optional<long double> V = ShapeVolumeAs<Checked>(c, L, I, S);
    if (!V)
        return Refused<Shape>(kShortAxisOverLong);
    Shape shape;
    shape.VolumeMm3 = *V;
    shape.MassMg = *V * p.ParticleDensity;
    const ShapeSettlingStep step = ShapeSettlingAs<Checked>(c, L, I, S, *V, p, law);
    shape.Reynolds = step.Reynolds;
    shape.VelocityMs = physics::MetresPerSecondFromCmPerSecond(step.VelocityCms);
    // This only marks the grain; a Reynolds number outside the fitted range does not refuse it.
    shape.ReynoldsInRange = populations::ReynoldsAccepted(c, step.Reynolds);
    return {shape, {}};
}

}  // namespace

std::optional<long double> ShapeVolume(int c, long double L, long double I, long double S)
{
    return ShapeVolumeAs<true>(c, L, I, S);
}

ShapeSettlingStep ShapeSettling(int c, long double L, long double I, long double S, long double V,
                                const populations::ParticleProperties& p)
{
    return ShapeSettlingAs<true>(c, L, I, S, V, p, nullptr);
}

Outcome<Shape> ShapeOf(int c, long double L, long double I, long double S, const populations::ParticleProperties& p)
{
    return Attempt<Shape>([&] { return ShapeOfAs<true>(c, L, I, S, p, nullptr); });
}

Outcome<Shape> ShapeOfUnchecked(int c, long double L, long double I, long double S,
                                const populations::ParticleProperties& p, const physics::SphereLaw& law)
{
    return ShapeOfAs<false>(c, L, I, S, p, &law);
}

}  // namespace grains
