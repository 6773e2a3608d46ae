/*
 * Parses the errors= keyword and raises the module's ValueErrors. For array calls,
 * RaiseElementError turns a flat C-order position into the element's index, appends it to the
 * message and stores it on the exception's index attribute.
 */
#include "ModuleErrors.h"

namespace py = pybind11;

namespace svpy {

ErrorMode ParseErrorMode(const std::string& errors)
{
    if (errors == "raise")
        return ErrorMode::Raise;
    if (errors == "nan")
        return ErrorMode::Nan;
    throw py::value_error("errors must be 'raise' or 'nan', not '" + errors + "'");
}

namespace {

// The multi-dimensional index of a flat (C-order) position: an int for a
// one-dimensional array, a tuple otherwise.
py::object IndexOf(const std::vector<long>& shape, long flatIndex)
{
    if (shape.size() == 1)
        return py::int_(flatIndex);
    py::tuple index(shape.size());
    // Last axis first, as in C order: shape (2, 3) and flat 5 give 5 % 3 = 2, then 5 / 3 = 1 and 1
    // % 2 = 1, so (1, 2).
    for (std::size_t k = shape.size(); k-- > 0;) {
        const long extent = shape[k];
        index[k] = py::int_(flatIndex % extent);
        flatIndex /= extent;
    }
    return std::move(index);
}

}  // namespace

void RaiseElementError(const std::string& message, const std::vector<long>& shape, long flatIndex, bool scalarCall)
{
    py::object index = py::none();
    std::string text = message;
    if (!scalarCall) {
        index = IndexOf(shape, flatIndex);
        text += " (at index " + py::str(index).cast<std::string>() + ")";
    }
    py::object error = py::reinterpret_borrow<py::object>(PyExc_ValueError)(text);
    error.attr("index") = index;
    PyErr_SetObject(PyExc_ValueError, error.ptr());
    throw py::error_already_set();
}

void RaiseValueError(const std::string& message)
{
    throw py::value_error(message);
}

}  // namespace svpy
