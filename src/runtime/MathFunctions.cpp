/*
 * Integral powers by square-and-multiply, and a zero test with a fixed tolerance.
 */
#include "MathFunctions.h"

#include <cmath>
#include <cstdint>

namespace rt {

// Square-and-multiply: exact for small exponents, a handful of roundings otherwise.
long double detail::IntegralPower(long double base, long double exponent)
{
    std::int64_t n = static_cast<std::int64_t>(exponent);
    const bool negative = n < 0;
    std::uint64_t remaining = negative ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    long double result = 1.0L;
    long double factor = base;
    while (remaining != 0) {
        if (remaining & 1u)
            result *= factor;
        remaining >>= 1;
        // Squares only while bits remain, so no square is made after the last one used; for
        // exponent 5 (binary 101), result is base * base^4.
        if (remaining != 0)
            factor *= factor;
    }
    if (!negative)
        return result;
    // A product that is zero or underflowed to zero has no reciprocal: 0 to a negative power
    // raises the division-by-zero error.
    if (result == 0.0L)
        raiseZeroDivide();
    return 1.0L / result;
}

bool IsZero(long double x) { return std::fabs(x) <= 1E-16L; }

}  // namespace rt
