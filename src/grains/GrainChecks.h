#pragma once
// The checks of a grain before it is computed for a user: a size that no
// grain has, axes out of the order of their names, a natural grain beyond
// its law. Each gives the message the window shows, or none.
#include <cmath>
#include <optional>
#include <string>

#include "populationlines/ParticleProperties.h"

namespace grains {

// A diameter, velocity or axis (name: kDiameterName, ...): not above 0 (or
// NaN) gives "<name> must be greater than 0!!!", an infinite one "<name> is
// out of range!!!".
std::optional<std::string> CheckSize(const char* name, long double value);
// True when CheckSize gives no message: inline, for loops over many grains.
inline bool SizeAccepted(long double value)
{
    return value > 0 && !std::isinf(value);
}
// The same with 0 let through: the window computes while a number is typed,
// and "0.5" passes "0" on the way (a zero grain settles at 0).
std::optional<std::string> CheckTypedSize(const char* name, long double value);

// The axes' order (mm) of a class 0 to 8: classes 1 to 7 short <= long;
// ellipsoids (0) short <= inter <= long. Natural grains (8) are measured
// axes whose law takes only their geometric mean: any order.
std::optional<std::string> CheckAxesOrder(int shapeClass, long double longMm, long double interMm,
                                          long double shortMm);
// Sizes (the intermediate axis for classes 0 and 8 only), then the order.
// typed: let zero sizes through, as CheckTypedSize.
std::optional<std::string> CheckAxes(int shapeClass, long double longMm, long double interMm, long double shortMm,
                                     bool typed = false);
// A natural grain (axes in mm) whose shape factor lies outside the range
// where its law holds; raises the physics' arithmetic errors.
std::optional<std::string> CheckNaturalGrain(long double longMm, long double interMm, long double shortMm);
// Its parts: the shape factor without the error flags' tests, and whether
// the law holds at it.
long double NaturalGrainFactorOf(long double longMm, long double interMm, long double shortMm);
bool NaturalGrainAccepted(long double factor);

// A grain whose density is not above the water's (kGrainNotHeavier).
std::optional<std::string> CheckGrainHeavier(const populations::ParticleProperties& properties);

// Raises the message as the runtime's error when there is one.
void RaiseRefusal(const std::optional<std::string>& refusal);

}  // namespace grains
