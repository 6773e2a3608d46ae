/*
 * Checks the non-spherical window's axis limits before a run and returns the first refusal text or
 * nothing. CheckGrainLimits runs the ordering tests axis by axis, testing the inter axis only
 * where HasInterAxis says the class has one. It then calls CheckReynoldsLimits, which computes the
 * Reynolds numbers of the grain built from the lower limits and of the grain built from the second
 * parameters and tests each against the class's accepted range.
 */
#include "populations/GrainLimits.h"

#include "populations/GrainReynolds.h"
#include "populations/NonSphericalPopulation.h"
#include "runtime/NumberText.h"

namespace populations {

const char* const kWrongParameters = "Wrong distribution parameters data";

std::optional<std::string> CheckAxisLimits(const char* axis, const AxisLimits& limits)
{
    // Equal limits are refused, e.g. Min 0.2 and Max 0.2 give the message.
    if (limits.Max > limits.Min)
        return std::nullopt;
    return std::string("Minimum ") + axis + " diameter > Maximum " + axis + " diameter";
}

namespace {

std::optional<std::string> CheckReynolds(const char* label, int shapeClass, long double longAxis,
                                         long double interAxis, long double shortAxis, const ParticleProperties& p)
{
    const long double Re = GrainReynolds(shapeClass, longAxis, interAxis, shortAxis, p);
    if (ReynoldsAccepted(shapeClass, Re))
        return std::nullopt;
    // The double space after "=" belongs to the message text the header documents.
    return std::string(label) + " Reynolds number is wrong (Re =  " + rt::FormatGeneral(Re, 7, 2) + ")!!!";
}

}  // namespace

std::optional<std::string> CheckReynoldsLimits(int shapeClass, const GrainLimits& l, const ParticleProperties& p)
{
    // Classes with no Reynolds range pass without any Reynolds check.
    if (!ReynoldsRangeOf(shapeClass))
        return std::nullopt;
    // The minimum grain is tested first, so its message wins when both grains fail.
    if (auto refusal = CheckReynolds("Minimum", shapeClass, l.Long.Min, l.Inter.Min, l.Short.Min, p))
        return refusal;
    return CheckReynolds("Maximum", shapeClass, l.Long.Max, l.Inter.Max, l.Short.Max, p);
}

std::optional<std::string> CheckGrainLimits(int shapeClass, const GrainLimits& limits,
                                            const ParticleProperties& properties)
{
    if (auto refusal = CheckAxisLimits("long", limits.Long))
        return refusal;
    if (auto refusal = CheckAxisLimits("short", limits.Short))
        return refusal;
    if (HasInterAxis(shapeClass))
        if (auto refusal = CheckAxisLimits("inter", limits.Inter))
            return refusal;
    return CheckReynoldsLimits(shapeClass, limits, properties);
}

}  // namespace populations
