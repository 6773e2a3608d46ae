/*
 * Checks a non-spherical population's limits and words the first refusal as a message; an empty
 * optional means the limits pass. CheckGrainLimits runs the axis checks in the window's order,
 * then the Reynolds checks of the smallest and largest grain, stopping at the first failure.
 */
#include "populationlines/GrainLimits.h"

#include "populationlines/GrainReynolds.h"
#include "populationlines/NonSphericalPopulation.h"
#include "runtime/NumberText.h"

namespace populations {

const char* const kWrongParameters = "Wrong distribution parameters data";

std::optional<std::string> CheckAxisLimits(const char* axis, long double min, long double max)
{
    // Only a strictly greater max passes; e.g. min 0.2 and max 0.2 are refused.
    if (max > min)
        return std::nullopt;
    return std::string("Minimum ") + axis + " diameter > Maximum " + axis + " diameter";
}

std::optional<std::string> CheckGrainReynolds(const char* label, int shapeClass, long double shortAxis,
                                              long double longAxis, long double interAxis,
                                              const ParticleProperties& properties)
{
    // A class without a range passes without its Re being worked out.
    if (!ReynoldsRangeOf(shapeClass))
        return std::nullopt;
    const long double Re = GrainReynolds(shapeClass, longAxis, interAxis, shortAxis, properties);
    if (ReynoldsAccepted(shapeClass, Re))
        return std::nullopt;
    return std::string(label) + " Reynolds number is wrong (Re =  " + rt::FormatGeneral(Re, 7, 2) + ")!!!";
}

std::optional<std::string> CheckGrainLimits(int shapeClass, const GrainLimits& l, const ParticleProperties& p)
{
    if (auto refusal = CheckAxisLimits("long", l.Long.Min, l.Long.Max))
        return refusal;
    if (auto refusal = CheckAxisLimits("short", l.Short.Min, l.Short.Max))
        return refusal;
    if (HasInterAxis(shapeClass))
        if (auto refusal = CheckAxisLimits("inter", l.Inter.Min, l.Inter.Max))
            return refusal;
    // The Minimum grain takes every lower limit and the Maximum grain every second parameter.
    // Inter is passed for every class, but the volume reads it only for classes 0 and 8.
    if (auto refusal = CheckGrainReynolds("Minimum", shapeClass, l.Short.Min, l.Long.Min, l.Inter.Min, p))
        return refusal;
    return CheckGrainReynolds("Maximum", shapeClass, l.Short.Max, l.Long.Max, l.Inter.Max, p);
}

}  // namespace populations
