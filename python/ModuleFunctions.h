#pragma once
// The groups of the module's functions, each added by its own file.
#include <pybind11/pybind11.h>

namespace svpy {

void AddWaterFunctions(pybind11::module_& module);
void AddSphereFunctions(pybind11::module_& module);
void AddShapeFunctions(pybind11::module_& module);
void AddPopulationFunctions(pybind11::module_& module);

}  // namespace svpy
