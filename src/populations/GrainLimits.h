#pragma once
// The non-spherical population window's checks of its limits before a run,
// with its messages: each axis's second parameter above its lower limit,
// and the smallest and largest grain inside the Reynolds range of the class.
#include <optional>
#include <string>

#include "populations/ParticleProperties.h"

namespace populations {

// axis: "long", "short" or "inter". Unless max > min (equal fails):
// "Minimum <axis> diameter > Maximum <axis> diameter".
std::optional<std::string> CheckAxisLimits(const char* axis, long double min, long double max);

// label: "Minimum" or "Maximum". The Reynolds number of the grain with these
// axes (cm) outside its class's range: "<label> Reynolds number is wrong
// (Re =  <Re, 7 digits>)!!!". Natural grains have no range.
std::optional<std::string> CheckGrainReynolds(const char* label, int shapeClass, long double shortAxis,
                                              long double longAxis, long double interAxis,
                                              const ParticleProperties& properties);

}  // namespace populations
