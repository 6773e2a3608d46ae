// Density and viscosity of sea water.
#include "ElementLoop.h"
#include "ModuleFunctions.h"
#include "grains/Water.h"

namespace py = pybind11;
using namespace py::literals;

namespace svpy {

namespace {

// Each value as it is computed for a user: refused when not above 0.
struct DensityKernel {
    // Arity is how many values the loop hands the kernel: a[0] is the temperature and a[1] the
    // salinity, in the order the bindings below pass them.
    static constexpr int Arity = 2;
    // A refused element surfaces from CheckedDensity, and the errors argument decides whether it
    // raises or becomes NaN.
    double operator()(const double* a) const { return static_cast<double>(grains::CheckedDensity(a[0], a[1])); }
};

// Same arguments as DensityKernel, giving the checked viscosity.
struct ViscosityKernel {
    static constexpr int Arity = 2;
    double operator()(const double* a) const { return static_cast<double>(grains::CheckedViscosity(a[0], a[1])); }
};

// Yields 1 or 0 as a double so the shared element loop can carry it; AsFlags turns it into
// booleans.
struct InRangeKernel {
    static constexpr int Arity = 2;
    double operator()(const double* a) const { return grains::WaterInRange(a[0], a[1]) ? 1 : 0; }
};

// True where the kernel gave 1 (NaN, an argument that is NaN, gives False).
py::object AsFlags(const py::object& values)
{
    // A scalar call comes back as a Python float, compared directly; NaN == 1 is false, so NaN
    // gives False.
    if (py::isinstance<py::float_>(values))
        return py::bool_(values.cast<double>() == 1);
    // Arrays are compared elementwise, giving a bool array of the same shape with False at every
    // NaN.
    return py::module_::import("numpy").attr("equal")(values, 1.0);
}

// Each docstring opens with its Python signature, because the module turns pybind11's generated
// signatures off.
const char* const kDensityDoc = R"(water_density(temperature, salinity=0, *, errors="raise")

Density of sea water at atmospheric pressure, in kg/m3.

The 1980 one-atmosphere equation of state of sea water (EOS-80) over a
fifth-degree polynomial for pure water, computed in 80-bit extended
precision and returned as float64.

Parameters
----------
temperature : array_like
    Temperature, degrees Celsius. The equation of state was fitted from -2
    to 40 degrees and practical salinity 0 to 42; outside 0 to 40 degrees
    and salinity 0 to 42 (where the viscosity's correlation holds too) the
    water is computed all the same: see water_in_range.
salinity : array_like, default 0
    Practical salinity (PSS-78), the salinity the 1980 equation of state
    takes; the program's window labels it g/kg. A negative salinity is
    refused with "Invalid floating point operation"; a density that comes
    out not above 0 (below about -132 degrees) with "Water density must be
    greater than 0!!!".
errors : {"raise", "nan"}
    "raise": ValueError for the first refused element (its index in the
    message and in the exception's ``index``); "nan": NaN there instead.

Returns
-------
float or ndarray of float64, in the broadcast shape of the arguments.

Examples
--------
>>> round(water_density(20, 0), 4)
998.2063
)";

const char* const kViscosityDoc = R"(water_viscosity(temperature, salinity=0, *, errors="raise")

Dynamic viscosity of sea water at atmospheric pressure, in kg/(m s) (Pa s).

A pure-water viscosity correlation scaled by a quadratic in the salinity
fraction S/1000, computed in 80-bit extended precision.

Parameters
----------
temperature : array_like
    Temperature, degrees Celsius. The correlation was fitted from 0 to 180
    degrees and 0 to 150 g/kg; outside 0 to 40 degrees and salinity 0 to 42
    (where the density's equation holds too) the water is computed all the
    same: see water_in_range. Its denominator vanishes near -40.879 and
    -89.107 degrees; between them the viscosity would be negative, and such
    water is refused with "Water viscosity must be greater than 0!!!".
salinity : array_like, default 0
    Practical salinity, as for water_density.
errors : {"raise", "nan"}
    As for water_density.

Returns
-------
float or ndarray of float64, in the broadcast shape of the arguments.

Examples
--------
>>> round(water_viscosity(20, 0) * 1e3, 6)
1.001762
)";

const char* const kInRangeDoc = R"(water_in_range(temperature, salinity=0)

Whether water at ``temperature`` (degrees Celsius) and ``salinity``
(practical salinity) lies in the range its equations were fitted for: 0 to
40 degrees and salinity 0 to 42, both ends included (the density's 1980 equation of state holds from
-2 to 40 degrees and practical salinity 0 to 42, the viscosity's
correlation from 0 to 180 degrees and 0 to 150 g/kg). Water outside it is
computed all the same by every function that takes temperature and
salinity; this is the flag ``settle`` writes as its column water_in_range.

Returns
-------
bool or ndarray of bool, in the broadcast shape of the arguments (False
where an argument is NaN).

Examples
--------
>>> water_in_range(20, 35), water_in_range(100, 0)
(True, False)
)";

}  // namespace

// Registers the three water functions on the module; each takes temperature first and salinity
// second, salinity defaulting to 0.
void AddWaterFunctions(py::module_& m)
{
    m.def(
        "water_density",
        [](py::object T, py::object S, const std::string& errors) {
            // Both arguments go to the loop as Python objects, so scalars and arrays alike are
            // broadcast there, and errors is passed on unchanged.
            return Elementwise<DensityKernel>({T, S}, errors);
        },
        "temperature"_a, "salinity"_a = 0.0, py::kw_only(), "errors"_a = "raise", kDensityDoc);
    m.def(
        "water_viscosity",
        [](py::object T, py::object S, const std::string& errors) {
            return Elementwise<ViscosityKernel>({T, S}, errors);
        },
        "temperature"_a, "salinity"_a = 0.0, py::kw_only(), "errors"_a = "raise", kViscosityDoc);
    // water_in_range takes no errors argument and always passes "nan": an element the loop refuses
    // becomes NaN, which AsFlags reports as False rather than raising.
    m.def(
        "water_in_range", [](py::object T, py::object S) { return AsFlags(Elementwise<InRangeKernel>({T, S}, "nan")); },
        "temperature"_a, "salinity"_a = 0.0, kInRangeDoc);
}

}  // namespace svpy
