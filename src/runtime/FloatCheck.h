#pragma once
// Turns the hardware's sticky floating-point flags into the program's
// arithmetic errors. A computation clears the flags when it starts (by
// constructing a FloatCheck) and calls check() before it hands out a result:
// an invalid operation, a division by zero or an overflow that happened in
// between is raised as rt::MathError with its text. Underflow and inexact
// results are not errors.
#include <cfenv>

namespace rt {

constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The error flags raised (of kErrorFlags). On x86-64 the x87 status word and
// the SSE control register are read here, each into a variable of its size:
// the C library's fetestexcept reads the status word back wider than it
// stored it, a load that waits some 30 cycles for the store, on every grain.
inline int RaisedErrorFlags()
{
#if defined(__x86_64__) && defined(__GNUC__)
    unsigned short status;
    unsigned int control;
    // "memory": the results of the computation tested are stored before.
    __asm__ volatile("fnstsw %0" : "=am"(status) : : "memory");
    __asm__ volatile("stmxcsr %0" : "=m"(control) : : "memory");
    return (status | control) & kErrorFlags;
#else
    return std::fetestexcept(kErrorFlags);
#endif
}

class FloatCheck {
public:
    FloatCheck();
    // Throws the MathError of the first flag set since construction
    // (invalid operation, then division by zero, then overflow).
    void check() const;
    // check(), then returns the value; keeps call sites short.
    template <typename T>
    T result(T value) const
    {
        check();
        return value;
    }
};

// The fast path of a loop over grains: the loop clears the flags once
// (ClearErrorFlags), computes each grain without any flag test, tests the
// flags once after it (ErrorFlagRaised) and computes a grain that raised one
// again under the full checks, whose error is then the one the user sees.
inline bool ErrorFlagRaised() { return RaisedErrorFlags() != 0; }
void ClearErrorFlags();

}  // namespace rt
