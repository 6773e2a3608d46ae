#include "Broadcast.h"

#include <pybind11/stl.h>

#include <string>

namespace py = pybind11;

namespace svpy {

namespace {

using Float64 = py::array_t<double, py::array::c_style | py::array::forcecast>;

// array_t::ensure gives a null array, its error cleared, when the float64
// copy cannot be allocated.
Float64 Checked(Float64 array, py::ssize_t elements)
{
    if (!array) {
        PyErr_SetString(PyExc_MemoryError, ("no memory for a float64 copy of an argument of " +
                                            std::to_string(elements) + " elements").c_str());
        throw py::error_already_set();
    }
    return array;
}

Float64 AsFloat64(const py::object& argument)
{
    // Booleans and numbers of any dtype convert; text and objects do not.
    py::array any = py::module_::import("numpy").attr("asarray")(argument);
    const char kind = any.dtype().kind();
    if (kind != 'b' && kind != 'i' && kind != 'u' && kind != 'f')
        throw py::type_error("expected numbers, got an array of dtype " + py::str(any.dtype()).cast<std::string>());
    // Aligned too: an array read from a byte stream (a pickle, a file) may
    // start at any byte.
    return Checked(Float64::ensure(py::module_::import("numpy").attr("require")(any, "float64", "CA")), any.size());
}

std::vector<long> ShapeOf(const py::array& array)
{
    return std::vector<long>(array.shape(), array.shape() + array.ndim());
}

}  // namespace

BroadcastInputs Broadcast(const std::vector<py::object>& arguments)
{
    py::module_ numpy = py::module_::import("numpy");
    BroadcastInputs inputs;
    py::list shapes;
    for (const auto& argument : arguments) {
        Float64 array = AsFloat64(argument);
        if (array.ndim() > 0)
            inputs.scalarCall = false;
        shapes.append(py::tuple(py::cast(ShapeOf(array))));
        inputs.arrays.push_back(std::move(array));
    }
    inputs.shape = numpy.attr("broadcast_shapes")(*shapes).cast<std::vector<long>>();
    inputs.size = 1;
    for (long extent : inputs.shape)
        inputs.size *= extent;
    for (auto& array : inputs.arrays) {
        // One value serves every element; an argument of the full shape is
        // read as it is; any other is spread out to the full shape first.
        if (array.size() != 1 && ShapeOf(array) != inputs.shape)
            array = Checked(Float64::ensure(numpy.attr("ascontiguousarray")(numpy.attr("broadcast_to")(array, inputs.shape))),
                            inputs.size);
        inputs.data.push_back(array.data());
        inputs.step.push_back(array.size() == 1 ? 0 : 1);
    }
    return inputs;
}

}  // namespace svpy
