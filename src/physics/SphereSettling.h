#pragma once
// Settling law of a sphere (five fitted branches in dimensionless form), its
// closed-form inverse, and the sieve diameter of a grain. Units are
// centimetre-gram-second: diameters in cm, densities in g/cm3, viscosity in
// poise, velocities in cm/s. A result of 0 means "no value": the grain lies
// outside the fitted range of the law or of the sieve map.
//
// Arguments are not validated: RhoP equal to RhoF or Mu = 0 raise
// "Floating point division by zero" (the sieve diameter of a fall diameter
// with RhoP equal to RhoF ends in 0 / 0: "Invalid floating point
// operation"), a particle lighter than the fluid raises "Invalid floating
// point operation".
#include "CheckedMath.h"
#include "PhysicsConstants.h"
#include "runtime/MathFunctions.h"

// Settling velocity (cm/s) of a sphere of fall diameter D (cm); 0 when the
// dimensionless diameter exceeds 1750.
long double SphereFallVelocity(long double D, long double RhoP, long double RhoF, long double Mu);

// Fall diameter (cm) of a sphere settling at W (cm/s); no upper limit.
long double SphereFallDiameter(long double W, long double RhoP, long double RhoF, long double Mu);

// Sieve diameter (cm) of a grain of fall diameter D (cm), or 0.
long double SieveDiameterFromFallDiameter(long double D, long double RhoP, long double RhoF,
                                          long double Mu);

// Sieve diameter (cm) of a grain settling at W (cm/s), or 0.
long double SieveDiameterFromVelocity(long double W, long double RhoP, long double RhoF,
                                      long double Mu);

#include <exception>

namespace physics {

// The settling law of a sphere for one fluid and one particle density: the
// fluid's scales, which depend on nothing else, are worked out once for a
// whole population instead of once per grain. FallVelocity and FallDiameter
// give bit for bit what SphereFallVelocity and SphereFallDiameter give for
// the same densities and viscosity, and raise the same error at the same
// point of a grain's computation (properties the law cannot take fail on
// every grain, the first one included).
class SphereLaw {
public:
    SphereLaw(long double RhoP, long double RhoF, long double Mu);

    long double FallVelocity(long double D) const;
    // FallVelocity without the error flags' tests, for a loop's fast path
    // (rt::ErrorFlagRaised): the same value when no flag is raised.
    long double FallVelocityUnchecked(long double D) const;
    long double FallDiameter(long double W) const;
    // FallDiameter without the error flags' tests, as FallVelocityUnchecked.
    long double FallDiameterUnchecked(long double W) const;
    // Bit for bit what SieveDiameterFromVelocity and SieveDiameterFromFallDiameter give.
    long double SieveDiameterFromVelocity(long double W) const;
    long double SieveDiameterFromFallDiameter(long double D) const;
    // The same two without the error flags' tests, as FallVelocityUnchecked.
    long double SieveDiameterFromVelocityUnchecked(long double W) const;
    long double SieveDiameterFromFallDiameterUnchecked(long double D) const;

private:
    // A scale as worked out once: its value, or the error its computation
    // raised, and the error flags it left set (raised at the end of a grain's
    // computation, as a computation of its own would have them).
    struct Scale {
        long double value = 0;
        std::exception_ptr error;
        int flags = 0;
        long double get() const;
        bool Clean() const { return !error && flags == 0; }
    };
    template <typename Compute>
    static Scale Capture(Compute compute);
    // The velocity of a fall diameter; the velocity scale is asked for only
    // after the dimensionless velocity (the order of the errors).
    template <typename DiameterScale, typename VelocityScale>
    static long double VelocityOf(long double D, DiameterScale diameterScale, VelocityScale velocityScale);
    // The sieve diameters, the scales given as to VelocityOf.
    template <typename DiameterScale, typename VelocityScale>
    static long double SieveOfVelocity(long double W, DiameterScale diameterScale, VelocityScale velocityScale);
    template <typename DiameterScale>
    static long double SieveOfFallDiameter(long double D, DiameterScale diameterScale);

    Scale diameterScale_;  // D* = D * diameterScale
    Scale velocityScale_;  // W* = W * velocityScale
    bool clean_;           // both scales worked out without an error or a flag
};

// The law in dimensionless form. A value on a threshold takes the lower branch.
// W* of D*; 0 above D* = 1750. Inline, with the law's velocity below: a loop
// over grains then keeps each grain's arithmetic in one piece.
inline long double DimensionlessVelocity(long double Dstar)
{
    long double Wstar = 0.0L;
    if (Dstar <= 1.2538L) {
        const long double x = 0.2354L * Dstar;
        Wstar = x * x;
    } else if (Dstar <= 2.9074L) {
        Wstar = rt::Power(0.208L * Dstar - 0.0652L, 1.5L);
    } else if (Dstar <= 22.9866L) {
        Wstar = 0.2636L * Dstar - 0.37L;
    } else if (Dstar <= 134.9215L) {
        Wstar = rt::Power(0.8255L * Dstar - 5.4L, TwoThirds);
    } else if (Dstar <= 1750.0L) {
        Wstar = Sqrt(2.531L * Dstar + 160.0L);
    }
    return Wstar;
}
// D* of W* (the inverse, with its own thresholds).
long double DimensionlessDiameter(long double Wstar);
// Dimensionless velocity of the sieve-equivalent sphere for a grain's own
// dimensionless velocity; 0 (no value) above 17.4857.
long double SieveEquivalentVelocity(long double WstarGrain);

template <typename DiameterScale, typename VelocityScale>
[[gnu::always_inline]] inline long double SphereLaw::VelocityOf(long double D, DiameterScale diameterScale, VelocityScale velocityScale)
{
    const long double Dstar = D * diameterScale();
    const long double Wstar = DimensionlessVelocity(Dstar);
    return Div(Wstar, velocityScale());
}

inline long double SphereLaw::FallVelocityUnchecked(long double D) const
{
    if (!clean_)
        return FallVelocity(D);
    return VelocityOf(D, [this] { return diameterScale_.value; }, [this] { return velocityScale_.value; });
}

inline long double SphereLaw::FallDiameterUnchecked(long double W) const
{
    if (!clean_)
        return FallDiameter(W);
    return Div(DimensionlessDiameter(W * velocityScale_.value), diameterScale_.value);
}

}  // namespace physics
