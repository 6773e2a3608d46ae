#pragma once
// The sphere population window's check of its distribution parameters
// before a run, with its messages.
#include <optional>
#include <string>

#include "populationlines/Draws.h"

namespace populations {

struct ParameterRefusal {
    std::string message;
    bool warning = false;  // shown in a warning box, not an error box
};

// A lower limit A below the second parameter B (Uniform, Normal, Log normal:
// "Minimum > Maximum!!!"; Exponential: "Minimum > MeanX!!!"); for Weibull a
// shape C above 1 (a warning otherwise), whatever A and B.
std::optional<ParameterRefusal> CheckSphereParameters(DistributionKind kind, long double A, long double B,
                                                      long double C);

}  // namespace populations
