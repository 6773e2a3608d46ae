/*
 * Refuses sphere distribution parameters before a run. Weibull is judged by its shape alone; every
 * other kind is judged by its lower limit against its second parameter.
 */
#include "populationlines/SphereParameters.h"

namespace populations {

std::optional<ParameterRefusal> CheckSphereParameters(DistributionKind kind, long double A, long double B,
                                                      long double C)
{
    if (kind == DistributionKind::Weibull) {
        // The negated test also refuses a NaN shape, and C = 1 exactly is refused.
        if (!(C > 1))
            return ParameterRefusal{
                "Shape parameter must be greater than 1 otherwise the distribution is exponential!", true};
        return std::nullopt;
    }
    // Equal limits are refused too, e.g. A = B = 2.
    if (!(A < B))
        return ParameterRefusal{kind == DistributionKind::Exponential ? "Minimum > MeanX!!!" : "Minimum > Maximum!!!",
                                false};
    return std::nullopt;
}

}  // namespace populations
