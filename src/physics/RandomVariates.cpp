/*
 * Each distribution is written once as a template over Checked, so the checked and unchecked draws
 * share their formulas and their order of generator calls. Arithmetic<true> uses the physics'
 * checked operations and wraps the draw in Guarded. Arithmetic<false> uses the bare operations and
 * leaves failures in the flags.
 */
#include "RandomVariates.h"

#include "CheckedMath.h"
#include "PhysicsConstants.h"
#include "runtime/Errors.h"
#include "runtime/ExpLog.h"
#include "runtime/MathFunctions.h"
#include "runtime/Random.h"

#include <cmath>

namespace {

// The arithmetic of a draw. Checked: the physics' checked operations under a
// guard; else the bare operations, whose failures only set the error flags
// (an error the checked ones raise sets one here too, with the same values otherwise).
template <bool Checked>
struct Arithmetic {
    // Checked runs the draw under Guarded<double>, which tests the flags after it. Unchecked
    // returns the bare result and leaves any flag set for the caller's block test.
    template <typename Compute>
    static double Run(Compute compute)
    {
        if constexpr (Checked)
            return physics::Guarded<double>(compute);
        else
            return compute();
    }
    static long double Div(long double a, long double b) { return Checked ? physics::Div(a, b) : a / b; }
    static long double Sqrt(long double x) { return Checked ? physics::Sqrt(x) : std::sqrt(x); }
    static long double Ln(long double x) { return Checked ? physics::Ln(x) : rt::Log(x); }
    static double ToDouble(long double x) { return Checked ? physics::ToDouble(x) : static_cast<double>(x); }
};

// -ln(1 - U) for a fresh draw: never infinite, since 1 - U lies in (0, 1].
template <bool Checked>
long double drawExponentialUnit()
{
    const long double U = rt::Random();
    // U = 0 gives -ln 1 = 0, so the unit draw is never negative.
    return -Arithmetic<Checked>::Ln(1.0L - U);
}

template <bool Checked>
double Weibull(double Scale, double Location, double Shape)
{
    using A = Arithmetic<Checked>;
    return A::Run([&] {
        const long double t = drawExponentialUnit<Checked>();
        const long double x = static_cast<long double>(Location) +
                              static_cast<long double>(Scale) * rt::Power(t, A::Div(1.0L, Shape));
        return A::ToDouble(x);
    });
}

template <bool Checked>
double Uniform(double Low, double High)
{
    using A = Arithmetic<Checked>;
    return A::Run([&] {
        const long double U = rt::Random();
        // Example: U = 0.25, Low 2 and High 10 give 2 + 0.25 · 8 = 4; with Low above High the draw
        // runs downward from Low.
        const long double x = static_cast<long double>(Low) +
                              U * (static_cast<long double>(High) - static_cast<long double>(Low));
        return A::ToDouble(x);
    });
}

template <bool Checked>
double Normal(double Mean, double StdDev)
{
    using A = Arithmetic<Checked>;
    return A::Run([&] {
        // U1 is drawn before U2 in both instantiations, so both leave the generator in the same
        // state. U1 = 0 gives R = 0 and so the result Mean.
        const long double U1 = rt::Random();
        const long double R = A::Sqrt(-2.0L * A::Ln(1.0L - U1)) * static_cast<long double>(StdDev);
        const long double U2 = rt::Random();
        return A::ToDouble(R * std::cos(physics::TwoPi * U2) + static_cast<long double>(Mean));
    });
}

template <bool Checked>
double LogNormal(double Mean, double StdDev)
{
    using A = Arithmetic<Checked>;
    return A::Run([&] {
        const long double mean2 = static_cast<long double>(Mean) * Mean;
        const long double sd2 = static_cast<long double>(StdDev) * StdDev;
        // With Mean = 0 and StdDev 0 the first Div is 0 / 0 (invalid operation); with Mean = 0 and
        // any other StdDev, Ln(0) raises division by zero. Mean 1 and StdDev 0 give m = 0 and s =
        // 0, so the result is 1.
        const double m = A::ToDouble(A::Ln(A::Div(mean2, A::Sqrt(mean2 + sd2))));
        const double s = A::ToDouble(A::Sqrt(A::Ln(1.0L + A::Div(sd2, mean2))));
        // In the checked draw this nested Normal is itself Guarded, so a flag left by computing m
        // and s is raised before Z is drawn.
        const long double Z = Normal<Checked>(0.0, 1.0);
        return A::ToDouble(rt::Exp(Z * s + static_cast<long double>(m)));
    });
}

template <bool Checked>
double Exponential(double Mean, double Location)
{
    using A = Arithmetic<Checked>;
    return A::Run([&] {
        const long double t = drawExponentialUnit<Checked>();
        // Example: Mean 2 and U = 0 give t = 0 and so Location itself.
        return A::ToDouble(static_cast<long double>(Location) + static_cast<long double>(Mean) * t);
    });
}

}  // namespace

double RandomWeibull(double Scale, double Location, double Shape) { return Weibull<true>(Scale, Location, Shape); }
double RandomUniform(double Low, double High) { return Uniform<true>(Low, High); }
double RandomNormal(double Mean, double StdDev) { return Normal<true>(Mean, StdDev); }
double RandomLogNormal(double Mean, double StdDev) { return LogNormal<true>(Mean, StdDev); }
double RandomExponential(double Mean, double Location) { return Exponential<true>(Mean, Location); }

double RandomWeibullUnchecked(double Scale, double Location, double Shape)
{
    return Weibull<false>(Scale, Location, Shape);
}
double RandomUniformUnchecked(double Low, double High) { return Uniform<false>(Low, High); }
double RandomNormalUnchecked(double Mean, double StdDev) { return Normal<false>(Mean, StdDev); }
double RandomLogNormalUnchecked(double Mean, double StdDev) { return LogNormal<false>(Mean, StdDev); }
double RandomExponentialUnchecked(double Mean, double Location) { return Exponential<false>(Mean, Location); }
