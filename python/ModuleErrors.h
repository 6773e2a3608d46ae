#pragma once
// How the module's functions report a grain the program refuses: the
// errors= keyword, and the ValueError that names the first bad element.
#include <pybind11/pybind11.h>

#include <string>
#include <vector>

namespace svpy {

enum class ErrorMode {
    Raise,  // a ValueError for the first bad element
    Nan,    // NaN in the bad elements, no error
};

// "raise" or "nan"; anything else raises ValueError.
ErrorMode ParseErrorMode(const std::string& errors);

// Raises ValueError with the program's message. For an array call the text
// names the element, "<message> (at index 3)" or "(at index (1, 2))", and
// the exception's index attribute holds that index; for a scalar call the
// text is the message alone and index is None.
[[noreturn]] void RaiseElementError(const std::string& message, const std::vector<long>& shape, long flatIndex,
                                    bool scalarCall);

// Raises ValueError with the message alone (checks of a whole call).
[[noreturn]] void RaiseValueError(const std::string& message);

}  // namespace svpy
