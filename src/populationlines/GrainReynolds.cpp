/*
 * Works out a grain's volume by shape class, the diameter of the sphere of that volume and that
 * sphere's settling velocity. From these it gets the Reynolds number, which each class's accepted
 * range bounds. The checked and unchecked volumes share one template, so both pick the same
 * formula for every class.
 */
#include "populationlines/GrainReynolds.h"

#include "physics/GrainVolumes.h"
#include "physics/PhysicsConstants.h"
#include "physics/SphereSettling.h"
#include "runtime/FloatCheck.h"
#include "runtime/MathFunctions.h"

namespace populations {

namespace {

template <bool Checked>
long double VolumeOfClass(int shapeClass, long double longAxis, long double interAxis, long double shortAxis)
{
    if (shapeClass == 0 || shapeClass == 8)
        return Checked ? EllipsoidVolume(longAxis, interAxis, shortAxis)
                       : EllipsoidVolumeUnchecked(longAxis, interAxis, shortAxis);
    if (shapeClass >= 1 && shapeClass <= 4)
        return Checked ? SpheroidVolume(longAxis, shortAxis) : SpheroidVolumeUnchecked(longAxis, shortAxis);
    // Classes 5 to 7, and any class outside 0 to 8, fall through to the cylinder.
    return Checked ? CylinderVolume(longAxis, shortAxis) : CylinderVolumeUnchecked(longAxis, shortAxis);
}

}  // namespace

long double GrainVolume(int shapeClass, long double longAxis, long double interAxis, long double shortAxis)
{
    return VolumeOfClass<true>(shapeClass, longAxis, interAxis, shortAxis);
}

long double GrainVolumeUnchecked(int shapeClass, long double longAxis, long double interAxis, long double shortAxis)
{
    return VolumeOfClass<false>(shapeClass, longAxis, interAxis, shortAxis);
}

long double GrainReynolds(int shapeClass, long double longAxis, long double interAxis, long double shortAxis,
                          const ParticleProperties& p)
{
    const long double V = GrainVolume(shapeClass, longAxis, interAxis, shortAxis);
    rt::FloatCheck check;
    // Dv = 2 (3V / 4π)^(1/3), the diameter of the sphere of volume V; e.g. V = 4π/3 gives Dv = 2.
    // The float check covers this step before the velocity uses Dv.
    const long double Dv = 2 * rt::Power(3 * V / physics::FourPi, physics::OneThird);
    check.check();
    const long double w = SphereFallVelocity(Dv, p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
    rt::FloatCheck reynolds;
    // Re = fluid density × Dv × w / viscosity, with the float check applied to the result.
    return reynolds.result(p.FluidDensity * Dv * w / p.FluidViscosity);
}

std::optional<ReynoldsRange> ReynoldsRangeOf(int shapeClass)
{
    static const ReynoldsRange kRanges[8] = {
        {0.0726L, 1.363L}, {0.099L, 117992.0L}, {0.14L, 57200.0L}, {13.0L, 508.0L},
        {808.0L, 4150.0L}, {6.0L, 249.2L},      {0.0794L, 1.438L}, {1.438L, 308.0L},
    };
    // Class 8 and any class outside 0 to 7 have no range, so ReynoldsAccepted takes every Re for
    // them.
    if (shapeClass < 0 || shapeClass > 7)
        return std::nullopt;
    return kRanges[shapeClass];
}

bool ReynoldsAccepted(int shapeClass, long double Re)
{
    const auto range = ReynoldsRangeOf(shapeClass);
    // Both ends count: for class 0, Re = 1.363 is accepted.
    return !range || (range->Low <= Re && Re <= range->High);
}

}  // namespace populations
