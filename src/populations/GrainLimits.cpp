#include "populations/GrainLimits.h"

#include "populations/GrainReynolds.h"
#include "runtime/NumberText.h"

namespace populations {

std::optional<std::string> CheckAxisLimits(const char* axis, long double min, long double max)
{
    if (max > min)
        return std::nullopt;
    return std::string("Minimum ") + axis + " diameter > Maximum " + axis + " diameter";
}

std::optional<std::string> CheckGrainReynolds(const char* label, int shapeClass, long double shortAxis,
                                              long double longAxis, long double interAxis,
                                              const ParticleProperties& properties)
{
    if (!ReynoldsRangeOf(shapeClass))
        return std::nullopt;
    const long double Re = GrainReynolds(shapeClass, longAxis, interAxis, shortAxis, properties);
    if (ReynoldsAccepted(shapeClass, Re))
        return std::nullopt;
    return std::string(label) + " Reynolds number is wrong (Re =  " + rt::FormatGeneral(Re, 7, 2) + ")!!!";
}

}  // namespace populations
