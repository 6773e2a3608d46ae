#pragma once
// The column names of the population lists: the header sections above a
// list, its names line in a saved file, and the batch command's columns.
#include "physics/MyTypes.h"
#include "populationlines/SpherePopulation.h"

namespace populations {

// Sphere lists: "Diam. (mm)", "SetVel (m/s)", "Mass (mg)" when diameters are
// drawn; velocity and diameter exchanged when velocities are drawn.
const TStringDynArray& SphereColumnNames(SphereMode mode);
// The empirical table typed into the sphere list: "   F(x)   ", "Diam. (mm)", "".
const TStringDynArray& EmpiricalColumnNames();
// Non-spherical lists: five names for the classes with an intermediate axis
// (the long axis then has two blanks before its unit), else four.
const TStringDynArray& GrainColumnNames(int shapeClass);

// The same columns as the batch command's CSV and the Python module's fields
// name them ("diameter_mm", "velocity_m_s", "mass_mg"; "long_mm", "inter_mm",
// "short_mm", ...), the axes long to short as in every other input and output.
const TStringDynArray& SphereFieldNames(SphereMode mode);
const TStringDynArray& GrainFieldNames(int shapeClass);
// A grain's values from the window's column order into GrainFieldNames' order.
void GrainValuesToFieldOrder(int shapeClass, long double* values);

}  // namespace populations
