// The extension settling_velocity._core: the program's physics on NumPy arrays.
#include <pybind11/pybind11.h>

#include "ModuleFunctions.h"

namespace {

const char* const kModuleDoc = R"(The compiled functions of the package settling_velocity.

NumPy arrays in, NumPy arrays out; the package's Python layer around them
takes pandas, xarray, dask and masked arrays too, and documents them.)";

}  // namespace

PYBIND11_MODULE(_core, m)
{
    m.doc() = kModuleDoc;
    // Each docstring opens with its own signature, in Python's terms.
    pybind11::options options;
    options.disable_function_signatures();
    svpy::AddWaterFunctions(m);
    svpy::AddSphereFunctions(m);
    svpy::AddShapeFunctions(m);
    svpy::AddPopulationFunctions(m);
}
