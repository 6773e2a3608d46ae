#pragma once
// Arithmetic that raises the program's arithmetic errors where the hardware
// would only set a flag: the physics calls these at every place where an
// argument can make an operation fail, so the error never depends on how
// the compiler orders the flag tests. Guarded() adds the flag test around a
// whole computation for whatever else overflows.
#include "runtime/FloatCheck.h"

#include <cfenv>

namespace physics {

// a / b; b = 0 raises "Floating point division by zero" (0 / 0: "Invalid floating point operation").
long double Div(long double a, long double b);
// Square root; a negative argument raises "Invalid floating point operation".
long double Sqrt(long double x);
// Natural logarithm; 0 raises "Floating point division by zero", a negative argument
// "Invalid floating point operation".
long double Ln(long double x);
// Narrows to an 8-byte real; a finite value beyond its range raises "Floating point overflow".
double ToDouble(long double x);

// Runs compute() between clearing and testing the floating-point flags, so an
// invalid operation, division by zero or overflow anywhere inside it raises
// the matching error.
// Nests: the flags of an enclosing computation are restored afterwards.
template <typename T, typename Compute>
T Guarded(Compute compute)
{
    std::fexcept_t outer;
    std::fegetexceptflag(&outer, FE_ALL_EXCEPT);
    rt::FloatCheck guard;
    // The volatile store keeps the arithmetic ahead of the flag test.
    volatile T value = compute();
    guard.check();
    std::fesetexceptflag(&outer, FE_ALL_EXCEPT);
    return value;
}

}  // namespace physics
