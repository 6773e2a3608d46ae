#pragma once
// Turns the hardware's sticky floating-point flags into the program's
// arithmetic errors. A computation clears the flags when it starts (by
// constructing a FloatCheck) and calls check() before it hands out a result:
// an invalid operation, a division by zero or an overflow that happened in
// between is raised as rt::MathError with its text. Underflow and inexact
// results are not errors.
namespace rt {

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
bool ErrorFlagRaised();
void ClearErrorFlags();

}  // namespace rt
