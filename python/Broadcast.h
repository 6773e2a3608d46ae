#pragma once
// NumPy broadcasting of a function's array arguments, ready for a loop over
// flat indexes that runs without the GIL.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <vector>

namespace svpy {

struct BroadcastInputs {
    std::vector<long> shape;  // the broadcast shape
    long size = 1;            // elements in that shape
    bool scalarCall = true;   // every argument was a scalar: the result is a float
    // Each argument as float64 (ints, float32 and lists converted), C-ordered,
    // holding either one value for every element or size values.
    std::vector<pybind11::array_t<double>> arrays;
    // data[k][i * step[k]] is argument k of element i (step 0 or 1).
    std::vector<const double*> data;
    std::vector<long> step;
};

// Broadcasts the arguments against each other as NumPy does; shapes that do
// not broadcast raise NumPy's ValueError, values that are not numbers a TypeError.
BroadcastInputs Broadcast(const std::vector<pybind11::object>& arguments);

}  // namespace svpy
