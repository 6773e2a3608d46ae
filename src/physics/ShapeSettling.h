#pragma once
// Settling velocity of non-spherical grains by shape class:
//   0 ellipsoid, 1 spheroid, 2 prolate spheroid, 3 and 4 oblate spheroid,
//   5 disc, 6 and 7 cylinder or rod, 8 natural grains.
// Classes 0 to 7 reduce the velocity of the volume-equivalent sphere by a
// flatness factor; natural grains scale the velocity of the sphere whose
// diameter is the geometric mean of the axes by NaturalGrainFactor.
#include <cstdint>

constexpr int ShapeClassCount = 9;
constexpr std::uint8_t NaturalGrainClass = 8;

// Flatness exponent of the geometric classes 0 to 7.
extern const long double ShapeExponents[8];

// Settling velocity in cm/s. Axes Long, Inter, Short in mm; RhoP, RhoF in
// g/cm3; Mu in poise. A class above 8 raises "Range check error"; a negative
// volume or axis product raises "Invalid floating point operation".
long double ShapeFallVelocity(std::uint8_t ShapeClass, long double Long, long double Inter,
                              long double Short, long double RhoP, long double RhoF,
                              long double Mu);

namespace physics {
class SphereLaw;
}

// The same with the sphere law of the run worked out once (same value, same
// errors): for populations of many grains.
long double ShapeFallVelocity(std::uint8_t ShapeClass, long double Long, long double Inter,
                              long double Short, const physics::SphereLaw& law);

// The same without the error flags' tests, for a loop's fast path
// (rt::ErrorFlagRaised): the same value when no flag is raised.
long double ShapeFallVelocityUnchecked(std::uint8_t ShapeClass, long double Long, long double Inter,
                                       long double Short, const physics::SphereLaw& law);

// Shape factor of a natural grain whose geometric-mean diameter is D (mm).
// The law holds where it lies from NaturalGrainFactorLow to 1: below, the
// grain would settle upwards (from about 2.2 mm).
long double NaturalGrainFactor(long double D);
// The same without the error flags' tests.
long double NaturalGrainFactorUnchecked(long double D);
constexpr long double NaturalGrainFactorLow = 0.813L;
constexpr long double NaturalGrainFactorHigh = 1.0L;

// Geometric mean of a natural grain's axes (their unit); a negative product
// raises "Invalid floating point operation".
long double NaturalGrainDiameter(long double Long, long double Inter, long double Short);
