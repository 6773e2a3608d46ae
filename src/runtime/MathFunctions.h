#pragma once
// Mathematics of the runtime that the physics and the windows rely on.
#include "Errors.h"
#include "ExpLog.h"

#include <cmath>

namespace rt {

namespace detail {
// Adding 1.5 * 2^63 rounds a real below 2^62 to an integer: far cheaper than
// trunc(), which switches the x87 rounding mode twice.
constexpr long double kRoundingShift = 0xC000000000000000p0L;

inline bool IsIntegral(long double exponent)
{
    return std::fabs(exponent) <= 2147483647.0L && exponent == (exponent + kRoundingShift) - kRoundingShift;
}

// Base to an integral power: square-and-multiply.
long double IntegralPower(long double base, long double exponent);
}  // namespace detail

// Base to the power Exponent, in extended precision:
// - an integral exponent is computed by repeated multiplication for any sign
//   of the base (exponent 0 gives 1, a negative exponent the reciprocal;
//   0 to a negative integral power raises the division-by-zero error);
// - otherwise a zero base gives 0 and a negative base raises the
//   invalid-operation error;
// - a positive base to a real exponent goes through rt::PowerOfPositive
//   (ExpLog.h): within one unit in the last place, most often the nearest.
// Inline, so that the tests of a constant exponent are worked out when compiling.
inline long double Power(long double base, long double exponent)
{
    if (detail::IsIntegral(exponent))
        return detail::IntegralPower(base, exponent);
    if (base == 0.0L)
        return 0.0L;
    if (base < 0.0L)
        raiseInvalidOp();
    return PowerOfPositive(base, exponent);
}

// True when |x| <= 1E-16.
bool IsZero(long double x);

}  // namespace rt
