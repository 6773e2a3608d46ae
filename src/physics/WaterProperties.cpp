/*
 * Evaluates water properties from temperature and salinity. Pure-water density is a fifth-degree
 * polynomial in T, and sea-water density adds terms in S, S^1.5 and S^2 to it. Viscosity scales a
 * pure-water viscosity in T by a quadratic in the salinity fraction. Each public function runs its
 * formula inside Guarded.
 */
#include "WaterProperties.h"

#include "CheckedMath.h"
#include "runtime/MathFunctions.h"

using physics::Div;
using physics::Guarded;

namespace {

long double pureWaterDensity(long double T)
{
    return 999.842594L + 6.793952e-2L * T - 9.09529e-3L * (T * T) +
           1.001685e-4L * rt::Power(T, 3) - 1.120083e-6L * rt::Power(T, 4) +
           6.536336e-9L * rt::Power(T, 5);
}

long double seawaterDensity(long double T, long double S)
{
    const long double A = 0.824493L - 4.0899e-3L * T + 7.6438e-5L * (T * T) -
                          8.2467e-7L * rt::Power(T, 3) + 5.3875e-9L * rt::Power(T, 4);
    const long double B = -5.72466e-3L + 1.0227e-4L * T - 1.6546e-6L * (T * T);
    const long double C = 4.8314e-4L;
    return pureWaterDensity(T) + A * S + B * rt::Power(S, 1.5L) + C * (S * S);
}

long double seawaterViscosity(long double T, long double S)
{
    // Converts g/kg to a mass fraction, so S = 35 gives s = 0.035.
    const long double s = S / 1000.0L;
    const long double A = 1.541L + 1.998e-2L * T - 9.52e-5L * (T * T);
    const long double B = 7.974L - 7.561e-2L * T + 4.724e-4L * (T * T);
    const long double t = T + 64.993L;
    // At T = 20, t = 84.993 and the denominator is about 1042.8, which gives about 1.0018e-3 kg/(m
    // s) before the salinity factor.
    const long double muWater = 4.2844e-5L + Div(1.0L, 0.157L * (t * t) - 91.296L);
    return muWater * (1.0L + A * s + B * (s * s));
}

}  // namespace

long double PureWaterDensity(long double T)
{
    return Guarded<long double>([&] { return pureWaterDensity(T); });
}

long double SeawaterDensity(long double T, long double S)
{
    return Guarded<long double>([&] { return seawaterDensity(T, S); });
}

long double SeawaterViscosity(long double T, long double S)
{
    return Guarded<long double>([&] { return seawaterViscosity(T, S); });
}
