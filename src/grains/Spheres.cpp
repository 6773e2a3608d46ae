#include "grains/Spheres.h"

#include "grains/GrainMessages.h"
#include "physics/CheckedMath.h"
#include "physics/GrainVolumes.h"
#include "physics/PhysicsConstants.h"
#include "physics/SphereSettling.h"
#include "physics/Units.h"
#include "runtime/MathFunctions.h"

namespace grains {
namespace {

// The largest dimensionless diameter the sphere law covers.
constexpr long double kMaxDimensionlessDiameter = 1750;

// D* of a sphere of fall diameter D (cm).
long double DimensionlessDiameter(long double D, const populations::ParticleProperties& p)
{
    return physics::Guarded<long double>([&] {
        const long double scale = physics::Div(p.FluidDensity * physics::Gravity * (p.ParticleDensity - p.FluidDensity),
                                               p.FluidViscosity * p.FluidViscosity);
        return D * rt::Power(scale, physics::OneThird);
    });
}

// The sphere with its volume and mass; the given value is kept as given.
Sphere SphereOf(long double diameterMm, long double velocityMs, long double Ds,
                const populations::ParticleProperties& p)
{
    Sphere sphere;
    sphere.FallDiameterMm = diameterMm;
    sphere.VelocityMs = velocityMs;
    sphere.HasSieveDiameter = !rt::IsZero(Ds);
    sphere.SieveDiameterMm = physics::MillimetresFromCentimetres(Ds);
    sphere.VolumeMm3 = SphereVolume(sphere.FallDiameterMm);
    sphere.MassMg = sphere.VolumeMm3 * p.ParticleDensity;
    return sphere;
}

}  // namespace

bool BeyondSphereLaw(long double D, long double W) { return D > 0 && W == 0; }

VelocityStep VelocityOfFallDiameter(long double D, const populations::ParticleProperties& p)
{
    VelocityStep step;
    step.W = SphereFallVelocity(D, p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
    if (BeyondSphereLaw(D, step.W)) {
        step.outOfRange = true;
        return step;
    }
    step.Ds = SieveDiameterFromVelocity(step.W, p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
    return step;
}

DiameterStep FallDiameterOfVelocity(long double W, const populations::ParticleProperties& p)
{
    DiameterStep step;
    step.D = SphereFallDiameter(W, p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
    if (DimensionlessDiameter(step.D, p) > kMaxDimensionlessDiameter) {
        step.outOfRange = true;
        return step;
    }
    step.Ds = SieveDiameterFromFallDiameter(step.D, p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
    return step;
}

Outcome<Sphere> SphereOfFallDiameter(long double diameterMm, const populations::ParticleProperties& p)
{
    return Attempt<Sphere>([&]() -> Outcome<Sphere> {
        const long double D = physics::CentimetresFromMillimetres(diameterMm);
        const VelocityStep step = VelocityOfFallDiameter(D, p);
        if (step.outOfRange)
            return Refused<Sphere>(kOutOfRange);
        return {SphereOf(diameterMm, physics::MetresPerSecondFromCmPerSecond(step.W), step.Ds, p), {}};
    });
}

Outcome<Sphere> SphereOfVelocity(long double velocityMs, const populations::ParticleProperties& p)
{
    return Attempt<Sphere>([&]() -> Outcome<Sphere> {
        const long double W = physics::CmPerSecondFromMetresPerSecond(velocityMs);
        const DiameterStep step = FallDiameterOfVelocity(W, p);
        if (step.outOfRange)
            return Refused<Sphere>(kOutOfRange);
        return {SphereOf(physics::MillimetresFromCentimetres(step.D), velocityMs, step.Ds, p), {}};
    });
}

}  // namespace grains
