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

}  // namespace

SphereGrains::SphereGrains(const populations::ParticleProperties& p)
    : p_(p), law_(p.ParticleDensity, p.FluidDensity, p.FluidViscosity)
{
}

VelocityStep SphereGrains::VelocityOnly(long double D) const { return VelocityStepOf(D, law_.FallVelocity(D)); }

VelocityStep SphereGrains::VelocityOfFallDiameter(long double D) const
{
    VelocityStep step = VelocityOnly(D);
    if (!step.outOfRange)
        step.Ds = law_.SieveDiameterFromVelocity(step.W);
    return step;
}

DiameterStep SphereGrains::FallDiameterOfVelocity(long double W) const
{
    DiameterStep step;
    step.D = law_.FallDiameter(W);
    if (DimensionlessDiameter(step.D, p_) > kMaxDimensionlessDiameter) {
        step.outOfRange = true;
        return step;
    }
    step.Ds = law_.SieveDiameterFromFallDiameter(step.D);
    return step;
}

// The sphere with its volume and mass; the given value is kept as given.
Sphere SphereGrains::SphereOf(long double diameterMm, long double velocityMs, long double Ds) const
{
    Sphere sphere;
    sphere.FallDiameterMm = diameterMm;
    sphere.VelocityMs = velocityMs;
    sphere.HasSieveDiameter = !rt::IsZero(Ds);
    sphere.SieveDiameterMm = physics::MillimetresFromCentimetres(Ds);
    sphere.VolumeMm3 = SphereVolume(sphere.FallDiameterMm);
    sphere.MassMg = sphere.VolumeMm3 * p_.ParticleDensity;
    return sphere;
}

Outcome<Sphere> SphereGrains::OfFallDiameter(long double diameterMm) const
{
    return Attempt<Sphere>([&]() -> Outcome<Sphere> {
        const VelocityStep step = VelocityOfFallDiameter(physics::CentimetresFromMillimetres(diameterMm));
        if (step.outOfRange)
            return Refused<Sphere>(kOutOfRange);
        return {SphereOf(diameterMm, physics::MetresPerSecondFromCmPerSecond(step.W), step.Ds), {}};
    });
}

Outcome<Sphere> SphereGrains::OfVelocity(long double velocityMs) const
{
    return Attempt<Sphere>([&]() -> Outcome<Sphere> {
        const DiameterStep step = FallDiameterOfVelocity(physics::CmPerSecondFromMetresPerSecond(velocityMs));
        if (step.outOfRange)
            return Refused<Sphere>(kOutOfRange);
        return {SphereOf(physics::MillimetresFromCentimetres(step.D), velocityMs, step.Ds), {}};
    });
}

VelocityStep VelocityOfFallDiameter(long double D, const populations::ParticleProperties& p)
{
    return SphereGrains(p).VelocityOfFallDiameter(D);
}

DiameterStep FallDiameterOfVelocity(long double W, const populations::ParticleProperties& p)
{
    return SphereGrains(p).FallDiameterOfVelocity(W);
}

Outcome<Sphere> SphereOfFallDiameter(long double diameterMm, const populations::ParticleProperties& p)
{
    return SphereGrains(p).OfFallDiameter(diameterMm);
}

Outcome<Sphere> SphereOfVelocity(long double velocityMs, const populations::ParticleProperties& p)
{
    return SphereGrains(p).OfVelocity(velocityMs);
}

}  // namespace grains
