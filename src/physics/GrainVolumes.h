#pragma once
// Volumes of the grain shapes, in the cube of the unit of their arguments.
#include "PhysicsConstants.h"

// Ellipsoid of full axes A, B, C: pi A B C / 6.
long double EllipsoidVolume(long double A, long double B, long double C);
// Rod of the given length and diameter: pi Diameter^2 Length / 4.
long double CylinderVolume(long double Length, long double Diameter);
// Spheroid with two axes equal to A and one equal to C: pi A^2 C / 6.
long double SpheroidVolume(long double A, long double C);
// Sphere of diameter D: pi D^3 / 6.
long double SphereVolume(long double D);

// The same formulas without the error flags' tests, for a loop's fast path
// (rt::ErrorFlagRaised): the same values when no flag is raised.
inline long double EllipsoidVolumeUnchecked(long double A, long double B, long double C)
{
    return physics::FourPi * A * B * C / 24.0L;
}
inline long double CylinderVolumeUnchecked(long double Length, long double Diameter)
{
    return physics::Pi * (Diameter * Diameter) * Length / 4.0L;
}
inline long double SpheroidVolumeUnchecked(long double A, long double C)
{
    return physics::Pi * (A * A) * C / 6.0L;
}
inline long double SphereVolumeUnchecked(long double D)
{
    return physics::Pi * (D * D * D) / 6.0L;
}
