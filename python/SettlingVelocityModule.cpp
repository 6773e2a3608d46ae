// The module settling_velocity: the program's physics on NumPy arrays.
#include <pybind11/pybind11.h>

#include "ModuleFunctions.h"

namespace {

const char* const kModuleDoc = R"(Settling velocity of sediment grains in water and sea water.

The same physics as the Settling Velocity program, computed in C++ in 80-bit
extended precision and returned as float64. Every function takes scalars or
array_like arguments with NumPy broadcasting (ints, float32 and lists are
converted to float64) and returns a float for scalar arguments, else an
ndarray of float64 in the broadcast shape. Large arrays are computed without
the GIL on all processor cores.

Units are those of the program's main window unless a docstring says
otherwise: temperature in degrees Celsius, salinity in g/kg, densities in
kg/m3, viscosity in kg/(m s), diameters and axes in mm, velocities in m/s.

Where the program shows an error box, a scalar call raises ValueError with
the program's message; an array call raises ValueError naming the index of
the first refused element (also in the exception's ``index`` attribute), or,
with errors="nan", returns NaN there. An element with a NaN argument gives
NaN without an error.
)";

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
