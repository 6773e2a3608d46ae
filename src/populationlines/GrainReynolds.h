#pragma once
// The Reynolds number of the sphere of equal volume, by which the shape
// classes' settling laws are bounded, and each class's accepted range.
#include <optional>

#include "populationlines/ParticleProperties.h"

namespace populations {

struct ReynoldsRange {
    long double Low;
    long double High;
};

// Volume (cm3) of a grain of shape class 0 to 8 with axes in cm: ellipsoid
// for 0 and 8, spheroid for 1 to 4, cylinder for 5 to 7.
long double GrainVolume(int shapeClass, long double longAxis, long double interAxis, long double shortAxis);
// The same without the error flags' tests, for a loop's fast path
// (rt::ErrorFlagRaised): the same value when no flag is raised.
long double GrainVolumeUnchecked(int shapeClass, long double longAxis, long double interAxis, long double shortAxis);

// Re of the volume-equivalent sphere of a grain with axes in cm.
long double GrainReynolds(int shapeClass, long double longAxis, long double interAxis, long double shortAxis,
                          const ParticleProperties& properties);

// The range of classes 0 to 7, both ends included; natural grains (8) have none.
std::optional<ReynoldsRange> ReynoldsRangeOf(int shapeClass);
// True when Re lies in the class's range (always for natural grains).
bool ReynoldsAccepted(int shapeClass, long double Re);

}  // namespace populations
