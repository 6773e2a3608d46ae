/*
 * Computes the settling velocity of a non-spherical grain from a sphere law. The natural grain
 * class scales the velocity of the sphere whose diameter is the axes' geometric mean by a
 * polynomial factor. Every other class takes the sphere of the same volume and reduces its
 * velocity by a flatness term. The sphere law is passed in as a callable, so one path serves both
 * the density-and-viscosity form and a SphereLaw. Checked calls run under one Guarded; the
 * unchecked path skips it but still checks the class.
 */
#include "ShapeSettling.h"

#include "CheckedMath.h"
#include "GrainVolumes.h"
#include "PhysicsConstants.h"
#include "SphereSettling.h"
#include "runtime/Errors.h"
#include "runtime/MathFunctions.h"

using physics::Div;
using physics::Guarded;
using physics::OneThird;

// The exponent n of the flatness e in the factor 1 - 0.572 e^n, indexed by shape class.
const long double ShapeExponents[8] = {2.5L, 0.7L, 2.0L, 1.3L, 0.8L, 1.6L, 2.8L, 2.0L};

namespace {

// Checked: under the error flags' tests, else without them.
template <bool Checked>
long double classVolume(std::uint8_t ShapeClass, long double Long, long double Inter,
                        long double Short)
{
    // Class 0 uses all three axes; classes 1 to 4 use a spheroid of Long and Short; any other
    // class reaching here uses a cylinder of length Long and diameter Short.
    switch (ShapeClass) {
    case 0:
        return Checked ? EllipsoidVolume(Long, Inter, Short) : EllipsoidVolumeUnchecked(Long, Inter, Short);
    case 1:
    case 2:
    case 3:
    case 4:
        return Checked ? SpheroidVolume(Long, Short) : SpheroidVolumeUnchecked(Long, Short);
    default:
        return Checked ? CylinderVolume(Long, Short) : CylinderVolumeUnchecked(Long, Short);
    }
}

// Diameter (cm) of the sphere of volume V (mm3).
long double nominalDiameter(long double V)
{
    // Example: V = 4π/3 mm3 gives (3V/4π)^(1/3) = 1 mm, doubled to 2 mm and divided by 10 to 0.2
    // cm.
    return 2.0L * rt::Power(3.0L * V / physics::FourPi, OneThird) / 10.0L;
}

long double flatness(long double Long, long double Short)
{
    // Example: Long 4 and Short 1 give 0.75; a non-positive Long, or Short above Long, gives 0.
    if (Long > 0.0L && Long >= Short)
        return 1.0L - Short / Long;
    return 0.0L;
}

// sphereVelocity(D): the settling velocity of a sphere of diameter D (cm).
template <bool Checked, typename SphereVelocity>
long double naturalGrainVelocity(long double Long, long double Inter, long double Short,
                                 const SphereVelocity& sphereVelocity)
{
    const long double g = NaturalGrainDiameter(Long, Inter, Short);
    // g / 10 turns the axes' millimetres into the centimetres the sphere law takes, as
    // nominalDiameter does.
    const long double Ws = sphereVelocity(g / 10.0L);
    const long double factor = Checked ? NaturalGrainFactor(g) : NaturalGrainFactorUnchecked(g);
    return (factor - NaturalGrainFactorLow) * Ws / 0.187L;
}

template <bool Checked, typename SphereVelocity>
long double geometricClassVelocity(std::uint8_t ShapeClass, long double Long, long double Inter,
                                   long double Short, const SphereVelocity& sphereVelocity)
{
    const long double V = classVolume<Checked>(ShapeClass, Long, Inter, Short);
    const long double Ws = sphereVelocity(nominalDiameter(V));
    const long double e = flatness(Long, Short);
    // Example: class 2 (n = 2) with e = 0.5 keeps 1 - 0.572 · 0.25 = 0.857 of the sphere velocity.
    return Ws * (1.0L - 0.572L * rt::Power(e, ShapeExponents[ShapeClass]));
}

template <bool Checked, typename SphereVelocity>
long double shapeVelocityOf(std::uint8_t ShapeClass, long double Long, long double Inter, long double Short,
                            const SphereVelocity& sphereVelocity)
{
    if (ShapeClass >= ShapeClassCount)
        rt::raiseRangeCheck();
    if (ShapeClass == NaturalGrainClass)
        return naturalGrainVelocity<Checked>(Long, Inter, Short, sphereVelocity);
    return geometricClassVelocity<Checked>(ShapeClass, Long, Inter, Short, sphereVelocity);
}

template <typename SphereVelocity>
long double shapeVelocity(std::uint8_t ShapeClass, long double Long, long double Inter, long double Short,
                          const SphereVelocity& sphereVelocity)
{
    // Checked before Guarded, so a bad class raises the range error before Guarded's own flag
    // handling runs.
    if (ShapeClass >= ShapeClassCount)
        rt::raiseRangeCheck();
    return Guarded<long double>([&] { return shapeVelocityOf<true>(ShapeClass, Long, Inter, Short, sphereVelocity); });
}

}  // namespace

long double ShapeFallVelocity(std::uint8_t ShapeClass, long double Long, long double Inter,
                              long double Short, long double RhoP, long double RhoF,
                              long double Mu)
{
    return shapeVelocity(ShapeClass, Long, Inter, Short,
                         [&](long double D) { return SphereFallVelocity(D, RhoP, RhoF, Mu); });
}

long double ShapeFallVelocity(std::uint8_t ShapeClass, long double Long, long double Inter,
                              long double Short, const physics::SphereLaw& law)
{
    return shapeVelocity(ShapeClass, Long, Inter, Short, [&](long double D) { return law.FallVelocity(D); });
}

long double ShapeFallVelocityUnchecked(std::uint8_t ShapeClass, long double Long, long double Inter,
                                       long double Short, const physics::SphereLaw& law)
{
    // Goes straight to shapeVelocityOf, which keeps its own class check.
    return shapeVelocityOf<false>(ShapeClass, Long, Inter, Short,
                                  [&](long double D) { return law.FallVelocityUnchecked(D); });
}

long double NaturalGrainDiameter(long double Long, long double Inter, long double Short)
{
    return rt::Power(Long * Inter * Short, OneThird);
}

long double NaturalGrainFactor(long double D)
{
    return Guarded<long double>([&] { return NaturalGrainFactorUnchecked(D); });
}

long double NaturalGrainFactorUnchecked(long double D)
{
    // The factor is a polynomial fit in the geometric-mean diameter; its
    // leading term is the cube, P(D) = D^3.
    const long double P = rt::Power(D, 3);
    // Two cubic fits meet at D = 0.065. D = 0 gives 0.8903, and D = 1 gives -0.0631 + 0.18 -
    // 0.1473 + 0.9437 = 0.9133.
    if (D < 0.065L)
        return -100.13L * P + 3.6533L * (D * D) + 0.7515L * D + 0.8903L;
    return -0.0631L * P + 0.18L * (D * D) - 0.1473L * D + 0.9437L;
}
