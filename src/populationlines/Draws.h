#pragma once
// One value of a population, drawn from a distribution given by the two
// parameter fields of a population window (and a shape for Weibull).
namespace populations {

// The order of the windows' distribution lists.
enum class DistributionKind { Uniform = 0, Normal = 1, LogNormal = 2, Exponential = 3, Weibull = 4 };

struct DrawParameters {
    double Min = 0;     // lower limit; the location of Exponential and Weibull
    double Second = 0;  // upper limit, mean (Exponential) or scale (Weibull)
    double Shape = 0;   // Weibull only
};

// Uniform between Min and Second; Normal and Log normal with the mean
// (Min + Second) / 2 and the standard deviation (Second - Min) / 6, drawn
// again while below Min (rt::Error when limits too close together keep every
// draw below it); Exponential with mean Second from Min; Weibull with scale
// Second and location Min.
double DrawValue(DistributionKind kind, const DrawParameters& parameters);
// DrawValue without the error flags' tests (see RandomWeibullUnchecked): the
// same value and generator state when no error flag is raised.
double DrawValueUnchecked(DistributionKind kind, const DrawParameters& parameters);

}  // namespace populations
