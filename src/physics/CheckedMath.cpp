#include "CheckedMath.h"

#include "runtime/Errors.h"

#include <cmath>

namespace physics {

long double Div(long double a, long double b)
{
    if (b == 0.0L) {
        if (a == 0.0L || std::isnan(a))
            rt::raiseInvalidOp();
        rt::raiseZeroDivide();
    }
    return a / b;
}

long double Sqrt(long double x)
{
    if (x < 0.0L)
        rt::raiseInvalidOp();
    return std::sqrt(x);
}

long double Ln(long double x)
{
    if (x == 0.0L)
        rt::raiseZeroDivide();
    if (x < 0.0L)
        rt::raiseInvalidOp();
    return std::log(x);
}

double ToDouble(long double x)
{
    const double narrowed = static_cast<double>(x);
    if (std::isinf(narrowed) && std::isfinite(x))
        rt::raiseOverflow();
    return narrowed;
}

}  // namespace physics
