#include "populationlines/ColumnNames.h"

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
    static const TStringDynArray threeAxes{"DShort (mm)", "DInter (mm)", "DLong  (mm)", "SetVel (m/s)", "Mass (mg)"};
    static const TStringDynArray twoAxes{"DShort (mm)", "DLong (mm)", "SetVel (m/s)", "Mass (mg)"};
    return HasInterAxis(shapeClass) ? threeAxes : twoAxes;
}

}  // namespace populations
