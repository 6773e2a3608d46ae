#include "GrainVolumes.h"

#include "CheckedMath.h"
#include "PhysicsConstants.h"

using physics::Guarded;

long double EllipsoidVolume(long double A, long double B, long double C)
{
    return Guarded<long double>([&] { return physics::FourPi * A * B * C / 24.0L; });
}

long double CylinderVolume(long double Length, long double Diameter)
{
    return Guarded<long double>([&] { return physics::Pi * (Diameter * Diameter) * Length / 4.0L; });
}

long double SpheroidVolume(long double A, long double C)
{
    return Guarded<long double>([&] { return physics::Pi * (A * A) * C / 6.0L; });
}

long double SphereVolume(long double D)
{
    return Guarded<long double>([&] { return physics::Pi * (D * D * D) / 6.0L; });
}
