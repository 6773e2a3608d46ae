/*
 * Computes a sphere's settling velocity and fall diameter by making the diameter or velocity
 * dimensionless with two fluid scales, applying the fitted law or its inverse, and scaling back. A
 * sieve diameter passes the grain's dimensionless velocity through SieveEquivalentVelocity and
 * then DimensionlessDiameter. The free functions work out both scales afresh on each call.
 * SphereLaw captures them once, with their error or flags, and replays those through Scale::get
 * wherever a grain uses a scale. Both paths ask for the scales in the same order, so a grain meets
 * the same first error at the same step.
 */
#include "SphereSettling.h"

#include "CheckedMath.h"
#include "PhysicsConstants.h"
#include "runtime/MathFunctions.h"

#include <cfenv>

using physics::Div;
using physics::Guarded;
using physics::OneThird;
using physics::Sqrt;
using physics::TwoThirds;

namespace {

// The fluid's scales, computed afresh for every call.
long double submergedWeight(long double RhoP, long double RhoF)
{
    return (RhoP - RhoF) * physics::Gravity;
}

// D* = D * diameterScale
long double diameterScale(long double RhoF, long double Delta, long double Mu)
{
    return rt::Power(Div(RhoF * Delta, Mu * Mu), OneThird);
}

// W* = W * velocityScale
long double velocityScale(long double RhoF, long double Delta, long double Mu)
{
    return rt::Power(Div(RhoF * RhoF, Mu * Delta), OneThird);
}

}  // namespace

namespace physics {

// Inverts DimensionlessVelocity branch by branch, each branch solving that branch's formula for
// D*, and the last branch has no cap. Example: W* = 1 takes the third branch, giving (1 + 0.37) /
// 0.2636 ≈ 5.197, and 0.2636 * 5.197 - 0.37 gives back 1.
long double DimensionlessDiameter(long double Wstar)
{
    if (Wstar <= 0.0864L)
        return Sqrt(Wstar) / 0.2354L;
    if (Wstar <= 0.3946L)
        return (rt::Power(Wstar, TwoThirds) + 0.0652L) / 0.208L;
    if (Wstar <= 5.6899L)
        return (Wstar + 0.37L) / 0.2636L;
    if (Wstar <= 22.3967L)
        return (rt::Power(Wstar, 1.5L) + 5.4L) / 0.8255L;
    return (Wstar * Wstar - 160.0L) / 2.531L;
}

// A value on a threshold takes the lower branch. Example: Ws = 1 takes the second branch, giving
// 0.0753 + 0.8529 + 0.3036 = 1.2318.
long double SieveEquivalentVelocity(long double Ws)
{
    if (Ws <= 0.7509L)
        return 1.3098L * rt::Power(Ws, 0.9897L);
    if (Ws <= 8.936L)
        return 0.0753L * (Ws * Ws) + 0.8529L * Ws + 0.3036L;
    if (Ws <= 10.3956L)
        return 0.5486L * (Ws * Ws) - 7.4271L * Ws + 36.5L;
    if (Ws <= 17.4857L)
        return -0.0289L * (Ws * Ws) + 2.1646L * Ws - 0.8018L;
    return 0.0L;
}

}  // namespace physics

namespace {

// The sieve diameter of a grain of dimensionless velocity WstarGrain;
// scale() gives the diameter scale, worked out only when there is a value.
template <typename DiameterScale>
long double sieveDiameterOf(long double WstarGrain, DiameterScale scale)
{
    // Returning here before scale() is called means a grain outside the sieve map never computes
    // the diameter scale, so it raises none of that scale's errors.
    if (WstarGrain > 17.4857L)
        return 0.0L;
    const long double WstarSieve = physics::SieveEquivalentVelocity(WstarGrain);
    const long double DstarSieve = physics::DimensionlessDiameter(WstarSieve);
    return Div(DstarSieve, scale());
}

long double sieveDiameter(long double WstarGrain, long double RhoF, long double Delta,
                          long double Mu)
{
    return sieveDiameterOf(WstarGrain, [&] { return diameterScale(RhoF, Delta, Mu); });
}

}  // namespace

long double SphereFallVelocity(long double D, long double RhoP, long double RhoF, long double Mu)
{
    // The velocity scale is computed only after W*, the order VelocityOf keeps, so
    // SphereLaw::FallVelocity meets the same first error. A D* above 1750 gives W* = 0, so the
    // result is 0.
    return Guarded<long double>([&] {
        const long double Delta = submergedWeight(RhoP, RhoF);
        const long double Dstar = D * diameterScale(RhoF, Delta, Mu);
        const long double Wstar = physics::DimensionlessVelocity(Dstar);
        return Div(Wstar, velocityScale(RhoF, Delta, Mu));
    });
}

long double SphereFallDiameter(long double W, long double RhoP, long double RhoF, long double Mu)
{
    return Guarded<long double>([&] {
        const long double Delta = submergedWeight(RhoP, RhoF);
        const long double Wstar = W * velocityScale(RhoF, Delta, Mu);
        const long double Dstar = physics::DimensionlessDiameter(Wstar);
        return Div(Dstar, diameterScale(RhoF, Delta, Mu));
    });
}

long double SieveDiameterFromFallDiameter(long double D, long double RhoP, long double RhoF,
                                          long double Mu)
{
    return Guarded<long double>([&] {
        const long double Delta = submergedWeight(RhoP, RhoF);
        const long double Dstar = D * diameterScale(RhoF, Delta, Mu);
        return sieveDiameter(physics::DimensionlessVelocity(Dstar), RhoF, Delta, Mu);
    });
}

long double SieveDiameterFromVelocity(long double W, long double RhoP, long double RhoF,
                                      long double Mu)
{
    return Guarded<long double>([&] {
        const long double Delta = submergedWeight(RhoP, RhoF);
        const long double Wstar = W * velocityScale(RhoF, Delta, Mu);
        return sieveDiameter(Wstar, RhoF, Delta, Mu);
    });
}

namespace physics {

template <typename Compute>
SphereLaw::Scale SphereLaw::Capture(Compute compute)
{
    Scale scale;
    // Clearing first makes the recorded flags only those this scale's computation raised.
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        scale.value = compute();
    } catch (...) {
        scale.error = std::current_exception();
    }
    scale.flags = rt::RaisedErrorFlags();
    // Clearing again means building the law leaves no flag set, so the first grain starts as a
    // fresh call would; the flags return only when get() raises them.
    std::feclearexcept(FE_ALL_EXCEPT);
    return scale;
}

long double SphereLaw::Scale::get() const
{
    // Replays the scale's outcome at each use: a stored exception is thrown again, otherwise the
    // stored flags are raised before the value is returned, at the point where a grain would have
    // computed the scale itself.
    if (error)
        std::rethrow_exception(error);
    if (flags != 0)
        std::feraiseexcept(flags);
    return value;
}

// Each scale is captured with the flags of the submerged weight it starts
// from, so whichever scale a grain needs first brings that weight's flags.
SphereLaw::SphereLaw(long double RhoP, long double RhoF, long double Mu)
    : diameterScale_(Capture([&] { return diameterScale(RhoF, submergedWeight(RhoP, RhoF), Mu); })),
      velocityScale_(Capture([&] { return velocityScale(RhoF, submergedWeight(RhoP, RhoF), Mu); })),
      clean_(diameterScale_.Clean() && velocityScale_.Clean())
{
}

long double SphereLaw::FallVelocity(long double D) const
{
    return Guarded<long double>([&] {
        return VelocityOf(D, [this] { return diameterScale_.get(); }, [this] { return velocityScale_.get(); });
    });
}


template <typename DiameterScale, typename VelocityScale>
long double SphereLaw::SieveOfVelocity(long double W, DiameterScale diameterScale, VelocityScale velocityScale)
{
    // The velocity scale comes first, and the diameter scale is fetched only for a grain inside
    // the sieve map, as in the free SieveDiameterFromVelocity.
    const long double Wstar = W * velocityScale();
    return sieveDiameterOf(Wstar, diameterScale);
}

template <typename DiameterScale>
long double SphereLaw::SieveOfFallDiameter(long double D, DiameterScale diameterScale)
{
    // The diameter scale is asked for twice, once for D* and once for the sieve diameter, as the
    // free function computes it twice; through get() its flags are raised at both uses.
    const long double Dstar = D * diameterScale();
    return sieveDiameterOf(DimensionlessVelocity(Dstar), diameterScale);
}

long double SphereLaw::SieveDiameterFromVelocity(long double W) const
{
    return Guarded<long double>([&] {
        return SieveOfVelocity(W, [this] { return diameterScale_.get(); }, [this] { return velocityScale_.get(); });
    });
}

long double SphereLaw::SieveDiameterFromFallDiameter(long double D) const
{
    return Guarded<long double>([&] { return SieveOfFallDiameter(D, [this] { return diameterScale_.get(); }); });
}

long double SphereLaw::SieveDiameterFromVelocityUnchecked(long double W) const
{
    // A law with a failed or flagged scale takes the checked path, so the error is still raised.
    // Only a clean law reads the stored values directly and skips get().
    if (!clean_)
        return SieveDiameterFromVelocity(W);
    return SieveOfVelocity(W, [this] { return diameterScale_.value; }, [this] { return velocityScale_.value; });
}

long double SphereLaw::SieveDiameterFromFallDiameterUnchecked(long double D) const
{
    if (!clean_)
        return SieveDiameterFromFallDiameter(D);
    return SieveOfFallDiameter(D, [this] { return diameterScale_.value; });
}

long double SphereLaw::FallDiameter(long double W) const
{
    return Guarded<long double>([&] {
        // The velocity scale is asked for before the diameter scale, the order SphereFallDiameter
        // computes them in.
        const long double Wstar = W * velocityScale_.get();
        const long double Dstar = DimensionlessDiameter(Wstar);
        return Div(Dstar, diameterScale_.get());
    });
}

}  // namespace physics
