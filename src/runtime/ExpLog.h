#pragma once
// Exponential, logarithm and power in extended precision, table-driven:
// within one unit in the last place and nearly always the extended real
// nearest to the exact value, several times faster than the C library's
// extended functions. Arguments that are not finite, a base that is not a
// normal number, and results near or beyond the extended range go to the C
// library, so special values, overflow and underflow (value and flags) are
// exactly the C library's. The kernels take the x87 80-bit format apart: on
// another processor these are the C library's functions.
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#define SV_EXTENDED_KERNELS 1
#include "ExpLogKernels.h"
#endif

namespace rt {

// e^x.
long double Exp(long double x);
// Natural logarithm of x (the C library's result for x <= 0).
long double Log(long double x);
// base^exponent, as the C library's pow (for a base that is not positive too).
inline long double PowerOfPositive(long double base, long double exponent)
{
#ifdef SV_EXTENDED_KERNELS
    using namespace explog;
    if (!isPositiveNormal(base) || !std::isless(std::fabs(exponent), kFastExponentLimit))
        return std::pow(base, exponent);
    const Pair log = logPair(base);
    Pair t = twoProduct(exponent, log.high);
    t.low += exponent * log.low;
    if (!std::isless(std::fabs(t.high), kExpFastLimit))
        return std::pow(base, exponent);
    return expPair(t.high, t.low);
#else
    return std::pow(base, exponent);
#endif
}

}  // namespace rt
