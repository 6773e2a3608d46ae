/*
 * Raises the runtime's arithmetic errors for division, logarithm and narrowing, and turns
 * already-set flags into errors.
 */
#include "CheckedMath.h"

#include "runtime/Errors.h"
#include "runtime/ExpLog.h"

#include <cfenv>
#include <cmath>

namespace physics {

// 0 / 0 and NaN / 0 are invalid operations; any other dividend is a division by zero.
void detail::RaiseDivisionByZero(long double a)
{
    if (a == 0.0L || std::isnan(a))
        rt::raiseInvalidOp();
    rt::raiseZeroDivide();
}

long double Ln(long double x)
{
    if (x == 0.0L)
        rt::raiseZeroDivide();
    if (x < 0.0L)
        rt::raiseInvalidOp();
    return rt::Log(x);
}

double ToDouble(long double x)
{
    const double narrowed = static_cast<double>(x);
    if (std::isinf(narrowed) && std::isfinite(x))
        rt::raiseOverflow();
    return narrowed;
}

// Flags are cleared before raising so a later guard starts clean. Invalid beats division by zero,
// and any other set flag raises overflow.
void RaiseFlaggedError()
{
    const int raised = rt::RaisedErrorFlags();
    if (raised == 0)
        return;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_INVALID)
        rt::raiseInvalidOp();
    if (raised & FE_DIVBYZERO)
        rt::raiseZeroDivide();
    rt::raiseOverflow();
}

}  // namespace physics
