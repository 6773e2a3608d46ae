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
long double EquivalentSphereDiameter(long double V)
{
    return physics::Guarded<long double>([V] {
        return physics::CentimetresFromMillimetres(2 * rt::Power(3 * V / physics::FourPi, physics::OneThird));
    });
}

}  // namespace

std::optional<long double> ShapeVolume(int c, long double L, long double I, long double S)
{
    if (c >= 1 && c <= 7 && S > L)
        return std::nullopt;
    if (c == 0)
        return EllipsoidVolume(L, I, S);
    if (c <= 4)
        return SpheroidVolume(L, S);
    if (c <= 7)
        return CylinderVolume(L, S);
    return 0.0L;  // natural grains: no volume formula
}

ShapeSettlingStep ShapeSettling(int c, long double L, long double I, long double S, long double V,
                                const populations::ParticleProperties& p)
{
    ShapeSettlingStep step;
    const long double De = EquivalentSphereDiameter(V);
    const long double We = SphereFallVelocity(De, p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
    step.Reynolds =
        physics::Guarded<long double>([&] { return physics::Div(p.FluidDensity * De * We, p.FluidViscosity); });
    step.VelocityCms = ShapeFallVelocity(static_cast<std::uint8_t>(c), L, I, S, p.ParticleDensity, p.FluidDensity,
                                         p.FluidViscosity);
    return step;
}

Outcome<Shape> ShapeOf(int c, long double L, long double I, long double S, const populations::ParticleProperties& p)
{
    return Attempt<Shape>([&]() -> Outcome<Shape> {
        if (c < 0 || c > 8)
            rt::raiseRangeCheck();
        if (auto refusal = CheckAxes(c, L, I, S))
            return Refused<Shape>(*refusal);
        if (c == NaturalGrainClass)
            if (auto refusal = CheckNaturalGrain(L, I, S))
                return Refused<Shape>(*refusal);
        const std::optional<long double> V = ShapeVolume(c, L, I, S);
        if (!V)
            return Refused<Shape>(kShortAxisOverLong);
        Shape shape;
        shape.VolumeMm3 = *V;
        shape.MassMg = *V * p.ParticleDensity;
        const ShapeSettlingStep step = ShapeSettling(c, L, I, S, *V, p);
        shape.Reynolds = step.Reynolds;
        shape.VelocityMs = physics::MetresPerSecondFromCmPerSecond(step.VelocityCms);
        shape.ReynoldsInRange = populations::ReynoldsAccepted(c, step.Reynolds);
        return {shape, {}};
    });
}

}  // namespace grains
