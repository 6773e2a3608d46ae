#pragma once
// The non-spherical population window's checks of its limits before a run,
// with its messages: each axis's second parameter above its lower limit,
// and the smallest and largest grain inside the Reynolds range of the class.
#include <optional>
#include <string>

#include "populationlines/ParticleProperties.h"

namespace populations {

// A parameter field left empty or holding "0".
extern const char* const kWrongParameters;  // "Wrong distribution parameters data"

// axis: "long", "short" or "inter". Unless max > min (equal fails):
// "Minimum <axis> diameter > Maximum <axis> diameter".
std::optional<std::string> CheckAxisLimits(const char* axis, long double min, long double max);

// label: "Minimum" or "Maximum". The Reynolds number of the grain with these
// axes (cm) outside its class's range: "<label> Reynolds number is wrong
// (Re =  <Re, 7 digits>)!!!". Natural grains have no range.
std::optional<std::string> CheckGrainReynolds(const char* label, int shapeClass, long double shortAxis,
                                              long double longAxis, long double interAxis,
                                              const ParticleProperties& properties);

// An axis's lower limit and second parameter (upper limit, mean or scale), in cm.
struct AxisLimits {
    long double Min = 0;
    long double Max = 0;
};
struct GrainLimits {
    AxisLimits Long;
    AxisLimits Short;
    AxisLimits Inter;  // classes 0 and 8 only
};

// All of the above in the window's order: the long, the short and (classes
// 0 and 8) the intermediate axis, then the grain of the lower limits
// ("Minimum") and the grain of the second parameters ("Maximum"). The
// first message, or none.
std::optional<std::string> CheckGrainLimits(int shapeClass, const GrainLimits& limits,
                                            const ParticleProperties& properties);

}  // namespace populations
