/*
 * Computes a spherical grain's settling velocity from its fall diameter, or its fall diameter from
 * a velocity, together with its sieve diameter, volume and mass, from one physics::SphereLaw built
 * per set of properties. Each public entry converts the window's millimetres and metres per second
 * to centimetres, checks the size, runs the law and refuses a grain beyond the law's largest
 * dimensionless diameter. The checked entries run inside Attempt, so an error becomes a refusal in
 * the Outcome. The unchecked entries skip the error flags' tests and let rt::Error escape. The
 * free functions at the end build a new SphereGrains for every call.
 */
#include "grains/Spheres.h"

#include "grains/GrainChecks.h"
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

// D* of a sphere of 1 cm.
long double DiameterScale(const populations::ParticleProperties& p)
{
    return physics::Guarded<long double>([&] {
        // The scale is the cube root of fluid density times gravity times the density difference,
        // over viscosity squared, so D* per cm of diameter.
        const long double scale = physics::Div(p.FluidDensity * physics::Gravity * (p.ParticleDensity - p.FluidDensity),
                                               p.FluidViscosity * p.FluidViscosity);
        return rt::Power(scale, physics::OneThird);
    });
}

}  // namespace

SphereGrains::SphereGrains(const populations::ParticleProperties& p)
    : p_(p), law_(p.ParticleDensity, p.FluidDensity, p.FluidViscosity)
{
    // A failure leaves diameterScale_ empty, and DimensionlessDiameterOf then recomputes it, so
    // each grain raises the same error.
    try {
        diameterScale_ = DiameterScale(p);
    } catch (const rt::Error&) {
        // raised again by the first grain
    }
}

long double SphereGrains::DimensionlessDiameterOf(long double D) const
{
    // Without a stored scale the computation is repeated here, which is where the constructor's
    // swallowed error comes back.
    const long double scale = diameterScale_ ? *diameterScale_ : DiameterScale(p_);
    return physics::Guarded<long double>([&] { return D * scale; });
}

VelocityStep SphereGrains::VelocityOnly(long double D) const { return VelocityStepOf(D, law_.FallVelocity(D)); }

template <bool Checked>
VelocityStep SphereGrains::VelocityOfFallDiameterAs(long double D) const
{
    // VelocityStepOf marks the step out of range when a positive D yields a velocity of exactly 0.
    VelocityStep step = Checked ? VelocityOnly(D) : VelocityOnlyUnchecked(D);
    // The sieve diameter is sought only for a velocity in range; otherwise Ds stays 0.
    if (!step.outOfRange)
        step.Ds = Checked ? law_.SieveDiameterFromVelocity(step.W) : law_.SieveDiameterFromVelocityUnchecked(step.W);
    return step;
}

template <bool Checked>
bool SphereGrains::BeyondTheLaw(long double D) const
{
    // Unchecked, D* is a plain product when the scale is known.
    const long double Dstar = Checked || !diameterScale_ ? DimensionlessDiameterOf(D) : D * *diameterScale_;
    return Dstar > kMaxDimensionlessDiameter;
}

template <bool Checked>
DiameterStep SphereGrains::FallDiameterOfVelocityAs(long double W) const
{
    DiameterStep step;
    // The velocity direction has no zero-velocity sign of failure, so the range is tested on the
    // diameter found.
    step.D = Checked ? law_.FallDiameter(W) : law_.FallDiameterUnchecked(W);
    if (BeyondTheLaw<Checked>(step.D)) {
        step.outOfRange = true;
        return step;
    }
    step.Ds = Checked ? law_.SieveDiameterFromFallDiameter(step.D) : law_.SieveDiameterFromFallDiameterUnchecked(step.D);
    return step;
}

VelocityStep SphereGrains::VelocityOfFallDiameter(long double D) const { return VelocityOfFallDiameterAs<true>(D); }

DiameterStep SphereGrains::FallDiameterOfVelocity(long double W) const { return FallDiameterOfVelocityAs<true>(W); }

// The sphere with its volume and mass; the given value is kept as given.
template <bool Checked>
Sphere SphereGrains::SphereOf(long double diameterMm, long double velocityMs, long double Ds) const
{
    Sphere sphere;
    sphere.FallDiameterMm = diameterMm;
    sphere.VelocityMs = velocityMs;
    // A Ds of 0 means no sieve diameter, and the window then leaves that field empty.
    sphere.HasSieveDiameter = !rt::IsZero(Ds);
    sphere.SieveDiameterMm = physics::MillimetresFromCentimetres(Ds);
    sphere.VolumeMm3 = Checked ? SphereVolume(sphere.FallDiameterMm) : SphereVolumeUnchecked(sphere.FallDiameterMm);
    sphere.MassMg = sphere.VolumeMm3 * p_.ParticleDensity;
    return sphere;
}

template <bool Checked>
Outcome<Sphere> SphereGrains::OfFallDiameterAs(long double diameterMm) const
{
    if (auto refusal = CheckSize(kDiameterName, diameterMm))
        return Refused<Sphere>(*refusal);
    // The size is checked in millimetres before it is converted, so a refusal names the value the
    // user typed.
    const VelocityStep step = VelocityOfFallDiameterAs<Checked>(physics::CentimetresFromMillimetres(diameterMm));
    if (step.outOfRange)
        return Refused<Sphere>(kOutOfRange);
    // Only the velocity is converted, from cm/s to m/s; the diameter is passed on in mm exactly as
    // given.
    return {SphereOf<Checked>(diameterMm, physics::MetresPerSecondFromCmPerSecond(step.W), step.Ds), {}};
}

template <bool Checked>
Outcome<Sphere> SphereGrains::OfVelocityAs(long double velocityMs) const
{
    if (auto refusal = CheckSize(kVelocityName, velocityMs))
        return Refused<Sphere>(*refusal);
    const DiameterStep step = FallDiameterOfVelocityAs<Checked>(physics::CmPerSecondFromMetresPerSecond(velocityMs));
    if (step.outOfRange)
        return Refused<Sphere>(kOutOfRange);
    // Here the found diameter goes from cm back to mm, while the velocity keeps the m/s value the
    // caller gave.
    return {SphereOf<Checked>(physics::MillimetresFromCentimetres(step.D), velocityMs, step.Ds), {}};
}

Outcome<Sphere> SphereGrains::OfFallDiameter(long double diameterMm) const
{
    return Attempt<Sphere>([&] { return OfFallDiameterAs<true>(diameterMm); });
}

Outcome<Sphere> SphereGrains::OfVelocity(long double velocityMs) const
{
    return Attempt<Sphere>([&] { return OfVelocityAs<true>(velocityMs); });
}

Outcome<Sphere> SphereGrains::OfFallDiameterUnchecked(long double diameterMm) const
{
    // With no Attempt around it, an arithmetic error leaves as rt::Error instead of becoming a
    // refusal.
    return OfFallDiameterAs<false>(diameterMm);
}

Outcome<Sphere> SphereGrains::OfVelocityUnchecked(long double velocityMs) const
{
    return OfVelocityAs<false>(velocityMs);
}

Outcome<long double> SphereGrains::VelocityMsOf(long double diameterMm) const
{
    return Attempt<long double>([&]() -> Outcome<long double> {
        // VelocityMsOrRaise throws a refusal as rt::Error, and Attempt turns it back into an
        // Outcome.
        return {VelocityMsOrRaise(diameterMm, [this](long double D) { return VelocityOnly(D); }), {}};
    });
}

template <bool Checked>
long double SphereGrains::FallDiameterMmOrRaise(long double velocityMs) const
{
    // SizeAccepted failing means CheckSize returns a refusal, so dereferencing it here is sound.
    if (!SizeAccepted(velocityMs))
        throw rt::Error(*CheckSize(kVelocityName, velocityMs));
    const long double W = physics::CmPerSecondFromMetresPerSecond(velocityMs);
    const long double D = Checked ? law_.FallDiameter(W) : law_.FallDiameterUnchecked(W);
    if (BeyondTheLaw<Checked>(D))
        throw rt::Error(kOutOfRange);
    return physics::MillimetresFromCentimetres(D);
}

Outcome<long double> SphereGrains::FallDiameterMmOf(long double velocityMs) const
{
    return Attempt<long double>([&]() -> Outcome<long double> { return {FallDiameterMmOrRaise<true>(velocityMs), {}}; });
}

long double SphereGrains::FallDiameterMmUnchecked(long double velocityMs) const
{
    return FallDiameterMmOrRaise<false>(velocityMs);
}

VelocityStep VelocityOfFallDiameter(long double D, const populations::ParticleProperties& p)
{
    // Each call builds a SphereGrains, so the diameter scale is worked out again for every grain.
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
