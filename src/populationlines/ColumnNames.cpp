/*
 * Hands out the column and field names of the particle lists as function-local static arrays, so
 * every call returns a reference to the same array. The sphere lists take their order from
 * SphereMode, the grain lists from whether the shape class has an intermediate axis.
 */
#include "populationlines/ColumnNames.h"

#include <algorithm>

#include "populationlines/NonSphericalPopulation.h"

namespace populations {

const TStringDynArray& SphereColumnNames(SphereMode mode)
{
    static const TStringDynArray diameters{"Diam. (mm)", "SetVel (m/s)", "Mass (mg)"};
    static const TStringDynArray velocities{"SetVel (m/s)", "Diam. (mm)", "Mass (mg)"};
    return mode == SphereMode::VelocitiesFromDiameters ? diameters : velocities;
}

const TStringDynArray& EmpiricalColumnNames()
{
    static const TStringDynArray names{"   F(x)   ", "Diam. (mm)", ""};
    return names;
}

const TStringDynArray& GrainColumnNames(int shapeClass)
{
    // The window lists the axes short to long while the field names below run long to short;
    // GrainValuesToFieldOrder bridges the two.
    static const TStringDynArray threeAxes{"DShort (mm)", "DInter (mm)", "DLong  (mm)", "SetVel (m/s)", "Mass (mg)"};
    static const TStringDynArray twoAxes{"DShort (mm)", "DLong (mm)", "SetVel (m/s)", "Mass (mg)"};
    return HasInterAxis(shapeClass) ? threeAxes : twoAxes;
}

const TStringDynArray& SphereFieldNames(SphereMode mode)
{
    static const TStringDynArray diameters{"diameter_mm", "velocity_m_s", "mass_mg"};
    static const TStringDynArray velocities{"velocity_m_s", "diameter_mm", "mass_mg"};
    return mode == SphereMode::VelocitiesFromDiameters ? diameters : velocities;
}

const TStringDynArray& GrainFieldNames(int shapeClass)
{
    static const TStringDynArray threeAxes{"long_mm", "inter_mm", "short_mm", "velocity_m_s", "mass_mg"};
    static const TStringDynArray twoAxes{"long_mm", "short_mm", "velocity_m_s", "mass_mg"};
    return HasInterAxis(shapeClass) ? threeAxes : twoAxes;
}

void GrainValuesToFieldOrder(int shapeClass, long double* values)
{
    // Reversing only the axis values leaves velocity and mass in place. E.g. short, inter, long,
    // velocity, mass becomes long, inter, short, velocity, mass; with two axes, short and long
    // swap.
    std::reverse(values, values + (HasInterAxis(shapeClass) ? 3 : 2));
}

}  // namespace populations
