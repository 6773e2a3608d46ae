#include "RandomVariates.h"

#include "CheckedMath.h"
#include "PhysicsConstants.h"
#include "runtime/Errors.h"
#include "runtime/ExpLog.h"
#include "runtime/MathFunctions.h"
#include "runtime/Random.h"

#include <cmath>

using physics::Div;
using physics::Guarded;
using physics::Ln;
using physics::Sqrt;
using physics::ToDouble;

namespace {

// -ln(1 - U) for a fresh draw: never infinite, since 1 - U lies in (0, 1].
long double drawExponentialUnit()
{
    const long double U = rt::Random();
    return -Ln(1.0L - U);
}

}  // namespace

double RandomWeibull(double Scale, double Location, double Shape)
{
    return Guarded<double>([&] {
        const long double t = drawExponentialUnit();
        const long double x = static_cast<long double>(Location) +
                              static_cast<long double>(Scale) * rt::Power(t, Div(1.0L, Shape));
        return ToDouble(x);
    });
}

double RandomUniform(double Low, double High)
{
    return Guarded<double>([&] {
        const long double U = rt::Random();
        const long double x = static_cast<long double>(Low) +
                              U * (static_cast<long double>(High) - static_cast<long double>(Low));
        return ToDouble(x);
    });
}

double RandomNormal(double Mean, double StdDev)
{
    return Guarded<double>([&] {
        const long double U1 = rt::Random();
        const long double R = Sqrt(-2.0L * Ln(1.0L - U1)) * static_cast<long double>(StdDev);
        const long double U2 = rt::Random();
        return ToDouble(R * std::cos(physics::TwoPi * U2) + static_cast<long double>(Mean));
    });
}

double RandomLogNormal(double Mean, double StdDev)
{
    return Guarded<double>([&] {
        const long double mean2 = static_cast<long double>(Mean) * Mean;
        const long double sd2 = static_cast<long double>(StdDev) * StdDev;
        const double m = ToDouble(Ln(Div(mean2, Sqrt(mean2 + sd2))));
        const double s = ToDouble(Sqrt(Ln(1.0L + Div(sd2, mean2))));
        const long double Z = RandomNormal(0.0, 1.0);
        return ToDouble(rt::Exp(Z * s + static_cast<long double>(m)));
    });
}

double RandomExponential(double Mean, double Location)
{
    return Guarded<double>([&] {
        const long double t = drawExponentialUnit();
        return ToDouble(static_cast<long double>(Location) + static_cast<long double>(Mean) * t);
    });
}
