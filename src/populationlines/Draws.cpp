#include "populationlines/Draws.h"

#include "physics/RandomVariates.h"
#include "runtime/Errors.h"

namespace populations {
namespace {

// Fewer than one draw in 700 falls below the lower limit, which lies three
// standard deviations below the mean. Limits so close together that the
// spread vanishes in the arithmetic give the same value below the limit at
// every draw; after this many draws the run ends instead of looping for good.
const int kMaxDraws = 100000;

template <typename Draw>
double DrawNotBelow(double min, Draw draw)
{
    for (int i = 0; i < kMaxDraws; ++i) {
        const double value = draw();
        if (!(value < min))
            return value;
    }
    throw rt::Error("The lower and upper limits are too close together.");
}

template <bool Checked>
double DrawOf(DistributionKind kind, const DrawParameters& p)
{
    // Worked out in extended precision: the sum or difference of two large
    // limits would overflow an 8-byte real, while the results always fit one.
    const auto mean = static_cast<double>((static_cast<long double>(p.Second) + p.Min) / 2);
    const auto stdDev = static_cast<double>((static_cast<long double>(p.Second) - p.Min) / 6);
    switch (kind) {
    case DistributionKind::Uniform:
        return Checked ? RandomUniform(p.Min, p.Second) : RandomUniformUnchecked(p.Min, p.Second);
    case DistributionKind::Normal:
        return DrawNotBelow(p.Min, [&] {
            return Checked ? RandomNormal(mean, stdDev) : RandomNormalUnchecked(mean, stdDev);
        });
    case DistributionKind::LogNormal:
        return DrawNotBelow(p.Min, [&] {
            return Checked ? RandomLogNormal(mean, stdDev) : RandomLogNormalUnchecked(mean, stdDev);
        });
    case DistributionKind::Exponential:
        return Checked ? RandomExponential(p.Second, p.Min) : RandomExponentialUnchecked(p.Second, p.Min);
    case DistributionKind::Weibull:
        return Checked ? RandomWeibull(p.Second, p.Min, p.Shape) : RandomWeibullUnchecked(p.Second, p.Min, p.Shape);
    }
    return 0;
}

}  // namespace

double DrawValue(DistributionKind kind, const DrawParameters& p) { return DrawOf<true>(kind, p); }

double DrawValueUnchecked(DistributionKind kind, const DrawParameters& p) { return DrawOf<false>(kind, p); }

}  // namespace populations
