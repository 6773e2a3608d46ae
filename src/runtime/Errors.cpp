/*
 * Defines the four error texts and the raise functions that throw them: the three floating-point
 * failures as MathError, the range check as RangeError.
 */
#include "Errors.h"

namespace rt {

const char* const kInvalidOpText = "Invalid floating point operation";
const char* const kZeroDivideText = "Floating point division by zero";
const char* const kOverflowText = "Floating point overflow";
const char* const kRangeCheckText = "Range check error";

void raiseInvalidOp() { throw MathError(kInvalidOpText); }
void raiseZeroDivide() { throw MathError(kZeroDivideText); }
void raiseOverflow() { throw MathError(kOverflowText); }
void raiseRangeCheck() { throw RangeError(kRangeCheckText); }

}  // namespace rt
