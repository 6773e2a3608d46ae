/*
 * Exp and Log use the table kernels inside their fast range and the C library elsewhere, or
 * everywhere without the kernels.
 */
#include "ExpLog.h"

namespace rt {

#ifdef SV_EXTENDED_KERNELS

using namespace explog;

long double Exp(long double x)
{
    // isless is false for NaN, so NaN also goes to std::exp.
    if (!std::isless(std::fabs(x), kExpFastLimit))
        return std::exp(x);
    return expPair(x, 0.0L);
}

long double Log(long double x)
{
    if (!isPositiveNormal(x))
        return std::log(x);
    const Pair log = logPair(x);
    return log.high + log.low;
}

#else

long double Exp(long double x) { return std::exp(x); }
long double Log(long double x) { return std::log(x); }

#endif

}  // namespace rt
