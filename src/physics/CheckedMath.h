#pragma once
// Arithmetic that raises the program's arithmetic errors where the hardware
// would only set a flag: the physics calls these at every place where an
// argument can make an operation fail, so the error never depends on how
// the compiler orders the flag tests. Guarded() adds the flag test around a
// whole computation for whatever else overflows.
#include "runtime/Errors.h"
#include "runtime/FloatCheck.h"

#include <cfenv>
#include <cmath>

namespace physics {

namespace detail {
// The error of a / 0.
[[noreturn]] void RaiseDivisionByZero(long double a);
}  // namespace detail

// Div and Sqrt are inline: the settling laws call them for every grain.
// a / b; b = 0 raises "Floating point division by zero" (0 / 0: "Invalid floating point operation").
inline long double Div(long double a, long double b)
{
    if (b == 0.0L)
        detail::RaiseDivisionByZero(a);
    return a / b;
}

// Square root; a negative argument raises "Invalid floating point operation".
inline long double Sqrt(long double x)
{
    if (x < 0.0L)
        rt::raiseInvalidOp();
    return std::sqrt(x);
}
// Natural logarithm; 0 raises "Floating point division by zero", a negative argument
// "Invalid floating point operation".
long double Ln(long double x);
// Narrows to an 8-byte real; a finite value beyond its range raises "Floating point overflow".
double ToDouble(long double x);

// Raises the error of an invalid operation, division by zero or overflow
// whose flag is already set; does nothing when none is.
void RaiseFlaggedError();

namespace detail {
// Depth of the Guarded() computations running on this thread.
inline thread_local int guardDepth = 0;

struct GuardDepth {
    GuardDepth() { ++guardDepth; }
    ~GuardDepth() { --guardDepth; }
    GuardDepth(const GuardDepth&) = delete;
    GuardDepth& operator=(const GuardDepth&) = delete;
};
}  // namespace detail

// Runs compute() between clearing and testing the floating-point flags, so an
// invalid operation, division by zero or overflow anywhere inside it raises
// the matching error. Called inside another guarded computation, it first
// reports a failure that happened there before this call, so the first
// failure is the one the user sees.
template <typename T, typename Compute>
T Guarded(Compute compute)
{
    if (detail::guardDepth > 0)
        RaiseFlaggedError();
    rt::FloatCheck guard;
    const detail::GuardDepth depth;
    // The volatile store keeps the arithmetic ahead of the flag test.
    volatile T value = compute();
    guard.check();
    return value;
}

}  // namespace physics
