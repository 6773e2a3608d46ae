/*
 * Each volume runs its unchecked formula inside Guarded, so an overflow or invalid operation
 * anywhere in it raises the matching error instead of only setting a flag.
 */
#include "GrainVolumes.h"

#include "CheckedMath.h"

using physics::Guarded;

long double EllipsoidVolume(long double A, long double B, long double C)
{
    return Guarded<long double>([&] { return EllipsoidVolumeUnchecked(A, B, C); });
}

long double CylinderVolume(long double Length, long double Diameter)
{
    return Guarded<long double>([&] { return CylinderVolumeUnchecked(Length, Diameter); });
}

long double SpheroidVolume(long double A, long double C)
{
    return Guarded<long double>([&] { return SpheroidVolumeUnchecked(A, C); });
}

long double SphereVolume(long double D)
{
    return Guarded<long double>([&] { return SphereVolumeUnchecked(D); });
}
