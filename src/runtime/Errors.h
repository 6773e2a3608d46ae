#pragma once
// The program's runtime errors. Every handler ends on one of these and the
// standard error box shows its text (see gui/HandlerGuard.h).
#include <stdexcept>
#include <string>

namespace rt {

// Base of every error the standard error box reports.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that could not be read as a number.
class ConvertError : public Error {
public:
    using Error::Error;
};

// A failed floating-point operation (invalid operation, division by zero, overflow).
class MathError : public Error {
public:
    using Error::Error;
};

// An index or integer outside its allowed range.
class RangeError : public Error {
public:
    using Error::Error;
};

extern const char* const kInvalidOpText;     // "Invalid floating point operation"
extern const char* const kZeroDivideText;    // "Floating point division by zero"
extern const char* const kOverflowText;      // "Floating point overflow"
extern const char* const kRangeCheckText;    // "Range check error"

[[noreturn]] void raiseInvalidOp();
[[noreturn]] void raiseZeroDivide();
[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseRangeCheck();

}  // namespace rt
