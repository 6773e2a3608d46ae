#pragma once
// The quick way to read the common number: at most 19 significant digits and
// a power of ten of at most 27 either way. Both are exact in a 10-byte real,
// so digits * 10^k or digits / 10^k is one correctly rounded step, the same
// value the C library's full conversion gives.
#include <string_view>

namespace rt {

// Reads text (no blanks) in the syntax of StrToFloat with the given decimal
// separator: optional sign, digits, separator, digits, optional exponent.
// False, leaving value alone, for a text that is not such a number or needs
// more digits or a larger power: that text goes the long way.
bool ReadPlainDecimal(std::string_view text, char separator, long double& value);
// The same for the number at the start of p .. end: returns where it stops
// (anything may follow), or nullptr, leaving value alone, where no such
// number starts.
const char* ReadPlainDecimalPrefix(const char* p, const char* end, char separator, long double& value);

}  // namespace rt
