#include "MathFunctions.h"

#include "Errors.h"
#include "ExpLog.h"

#include <cmath>
#include <cstdint>

namespace rt {

namespace {

// Adding 1.5 * 2^63 rounds a real below 2^62 to an integer: far cheaper than
// trunc(), which switches the x87 rounding mode twice.
constexpr long double kRoundingShift = 0xC000000000000000p0L;

bool isIntegral(long double exponent)
{
    return std::fabs(exponent) <= 2147483647.0L && exponent == (exponent + kRoundingShift) - kRoundingShift;
}

// Square-and-multiply: exact for small exponents, a handful of roundings otherwise.
long double integralPower(long double base, long double exponent)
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
        if (remaining != 0)
            factor *= factor;
    }
    if (!negative)
        return result;
    if (result == 0.0L)
        raiseZeroDivide();
    return 1.0L / result;
}

}  // namespace

long double Power(long double base, long double exponent)
{
    if (isIntegral(exponent))
        return integralPower(base, exponent);
    if (base == 0.0L)
        return 0.0L;
    if (base < 0.0L)
        raiseInvalidOp();
    return PowerOfPositive(base, exponent);
}

bool IsZero(long double x) { return std::fabs(x) <= 1E-16L; }

}  // namespace rt
