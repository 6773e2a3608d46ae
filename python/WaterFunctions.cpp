// Density and viscosity of sea water.
#include "ElementLoop.h"
#include "ModuleFunctions.h"
#include "physics/WaterProperties.h"

namespace py = pybind11;
using namespace py::literals;

namespace svpy {

namespace {

struct DensityKernel {
    static constexpr int Arity = 2;
    double operator()(const double* a) const { return static_cast<double>(SeawaterDensity(a[0], a[1])); }
};

struct ViscosityKernel {
    static constexpr int Arity = 2;
    double operator()(const double* a) const { return static_cast<double>(SeawaterViscosity(a[0], a[1])); }
};

const char* const kDensityDoc = R"(water_density(temperature, salinity=0, *, errors="raise")

Density of sea water at atmospheric pressure, in kg/m3.

The 1980 one-atmosphere equation of state of sea water (EOS-80) over a
fifth-degree polynomial for pure water, computed in 80-bit extended
precision and returned as float64.

Parameters
----------
temperature : array_like
    Temperature, degrees Celsius. No range is imposed.
salinity : array_like, default 0
    Practical salinity (PSS-78), the salinity the 1980 equation of state
    takes; the program's window labels it g/kg. A negative salinity is
    refused with "Invalid floating point operation".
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
    Temperature, degrees Celsius. No range is imposed (the correlation's
    denominator vanishes near -40.879 and -89.107 degrees).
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

}  // namespace

void AddWaterFunctions(py::module_& m)
{
    m.def(
        "water_density",
        [](py::object T, py::object S, const std::string& errors) {
            return Elementwise<DensityKernel>({T, S}, errors);
        },
        "temperature"_a, "salinity"_a = 0.0, py::kw_only(), "errors"_a = "raise", kDensityDoc);
    m.def(
        "water_viscosity",
        [](py::object T, py::object S, const std::string& errors) {
            return Elementwise<ViscosityKernel>({T, S}, errors);
        },
        "temperature"_a, "salinity"_a = 0.0, py::kw_only(), "errors"_a = "raise", kViscosityDoc);
}

}  // namespace svpy
