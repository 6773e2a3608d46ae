/*
 * Turns each check of a grain into an optional message that is empty when the grain passes: its
 * sizes, the order of its axes, a natural grain's shape factor and its density against the
 * water's. CheckAxes runs the size checks of the axes its class uses and then the order check, and
 * stops at the first refusal. CheckNaturalGrain runs the shape factor through Guarded, so an
 * arithmetic error is raised rather than returned. RaiseRefusal turns any of these messages into
 * rt::Error for callers that throw instead.
 */
#include "grains/GrainChecks.h"

#include <cmath>

#include "grains/GrainMessages.h"
#include "physics/CheckedMath.h"
#include "physics/ShapeSettling.h"
#include "runtime/Errors.h"

namespace grains {

std::optional<std::string> CheckSize(const char* name, long double value)
{
    if (SizeAccepted(value))
        return std::nullopt;
    // SizeAccepted has already failed here, so a value that is above 0 can only be infinite, which
    // gets the out-of-range message.
    if (!(value > 0))
        return std::string(name) + " must be greater than 0!!!";
    return std::string(name) + " is out of range!!!";
}

std::optional<std::string> CheckTypedSize(const char* name, long double value)
{
    if (value == 0)
        return std::nullopt;
    return CheckSize(name, value);
}

std::optional<std::string> CheckAxesOrder(int c, long double L, long double I, long double S)
{
    // Natural grains (8) take their axes in any order. A class outside 0 to 8 also passes here;
    // ShapeOf refuses it with a range check instead.
    if (c < 0 || c > 7)
        return std::nullopt;
    // Short over long is tested first for every class, so an ellipsoid with L=2, I=3, S=4 reports
    // kShortAxisOverLong, not kInterAxisOverLong.
    if (S > L)
        return std::string(kShortAxisOverLong);
    if (c == 0 && I > L)
        return std::string(kInterAxisOverLong);
    if (c == 0 && S > I)
        return std::string(kShortAxisOverInter);
    return std::nullopt;
}

std::optional<std::string> CheckAxes(int c, long double L, long double I, long double S, bool typed)
{
    // Both checks share one signature, so the pointer picks the zero-tolerant check for typed
    // input and leaves the rest of the chain unchanged.
    const auto check = typed ? CheckTypedSize : CheckSize;
    if (auto refusal = check(kLongAxisName, L))
        return refusal;
    if (c == 0 || c == 8)
        if (auto refusal = check(kInterAxisName, I))
            return refusal;
    if (auto refusal = check(kShortAxisName, S))
        return refusal;
    return CheckAxesOrder(c, L, I, S);
}

std::optional<std::string> CheckNaturalGrain(long double L, long double I, long double S)
{
    if (NaturalGrainAccepted(physics::Guarded<long double>([&] { return NaturalGrainFactorOf(L, I, S); })))
        return std::nullopt;
    return std::string(kNaturalGrainOutOfRange);
}

long double NaturalGrainFactorOf(long double L, long double I, long double S)
{
    return NaturalGrainFactor(NaturalGrainDiameter(L, I, S));
}

bool NaturalGrainAccepted(long double factor)
{
    // Both bounds are inclusive, so a factor exactly at either limit is accepted.
    return factor >= NaturalGrainFactorLow && factor <= NaturalGrainFactorHigh;
}

std::optional<std::string> CheckGrainHeavier(const populations::ParticleProperties& p)
{
    if (p.ParticleDensity > p.FluidDensity)
        return std::nullopt;
    return std::string(kGrainNotHeavier);
}

void RaiseRefusal(const std::optional<std::string>& refusal)
{
    if (refusal)
        throw rt::Error(*refusal);
}

}  // namespace grains
