#pragma once
// The non-spherical population window's checks of its axis limits before a
// run, with its messages.
#include <optional>
#include <string>

#include "populations/ParticleProperties.h"

namespace populations {

// A parameter field left empty or holding "0".
extern const char* const kWrongParameters;  // "Wrong distribution parameters data"

// An axis's lower limit and its second parameter (upper limit, mean or
// scale), in cm.
struct AxisLimits {
    long double Min = 0;
    long double Max = 0;
};
struct GrainLimits {
    AxisLimits Long;
    AxisLimits Short;
    AxisLimits Inter;  // classes 0 and 8 only
};

// "Minimum <axis> diameter > Maximum <axis> diameter" unless Max > Min;
// axis is "long", "short" or "inter".
std::optional<std::string> CheckAxisLimits(const char* axis, const AxisLimits& limits);

// For classes 0 to 7, the Reynolds numbers of the grain of the lower limits
// and of the grain of the second parameters against the class's range:
// "Minimum Reynolds number is wrong (Re =  <Re>)!!!", then the same with
// "Maximum". Natural grains have no range.
std::optional<std::string> CheckReynoldsLimits(int shapeClass, const GrainLimits& limits,
                                               const ParticleProperties& properties);

// Every check in the window's order: long, short, (classes 0 and 8)
// intermediate axis, then the Reynolds numbers. The first message, or none.
std::optional<std::string> CheckGrainLimits(int shapeClass, const GrainLimits& limits,
                                            const ParticleProperties& properties);

}  // namespace populations
