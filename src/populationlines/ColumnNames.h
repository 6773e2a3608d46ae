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

}  // namespace populations
