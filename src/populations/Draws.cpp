/*
 * Draws one value of a chosen distribution from a lower limit and a second parameter. Normal and
 * LogNormal take their mean and deviation from the range and are redrawn until the value is not
 * below the lower limit.
 */
#include "populations/Draws.h"

#include "physics/RandomVariates.h"

namespace populations {
namespace {

template <typename Draw>
double DrawNotBelow(double min, Draw draw)
{
    double value = draw();
    // The loop repeats until a draw reaches min, with no bound on the number of draws.
    while (value < min)
        value = draw();
    return value;
}

}  // namespace

double DrawValue(DistributionKind kind, const DrawParameters& p)
{
    // For example, Min 1 and Second 7 give mean 4 and stdDev 1.
    const double mean = (p.Second + p.Min) / 2;
    const double stdDev = (p.Second - p.Min) / 6;
    switch (kind) {
    case DistributionKind::Uniform:
        return RandomUniform(p.Min, p.Second);
    case DistributionKind::Normal:
        return DrawNotBelow(p.Min, [&] { return RandomNormal(mean, stdDev); });
    case DistributionKind::LogNormal:
        return DrawNotBelow(p.Min, [&] { return RandomLogNormal(mean, stdDev); });
    case DistributionKind::Exponential:
        return RandomExponential(p.Second, p.Min);
    case DistributionKind::Weibull:
        return RandomWeibull(p.Second, p.Min, p.Shape);
    }
    return 0;
}

}  // namespace populations
