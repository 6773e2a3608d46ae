#pragma once
// A non-spherical grain as the main window computes it: volume and mass
// from the axes, the Reynolds number of the sphere of equal volume, and the
// settling velocity of the shape class (0 to 8, see physics/ShapeSettling.h).
#include <optional>

#include "grains/Outcome.h"
#include "populationlines/ParticleProperties.h"

namespace physics {
class SphereLaw;
}

namespace grains {

// Volume (mm3) of a grain of class c with axes in mm: ellipsoid for 0,
// spheroid for 1 to 4, cylinder for 5 to 7, 0 for natural grains (8), which
// have no volume formula. No value when the short axis of a class 1 to 7
// exceeds its long axis: the window then shows kShortAxisOverLong.
std::optional<long double> ShapeVolume(int c, long double longMm, long double interMm, long double shortMm);

struct ShapeSettlingStep {
    long double Reynolds = 0;     // of the volume-equivalent sphere at the sphere law's velocity
    long double VelocityCms = 0;  // of the grain, by its class's law
};
// The window's computation after the volume; raises the physics' arithmetic errors.
ShapeSettlingStep ShapeSettling(int c, long double longMm, long double interMm, long double shortMm,
                                long double volumeMm3, const populations::ParticleProperties& p);

struct Shape {
    long double VolumeMm3 = 0;
    long double MassMg = 0;
    long double Reynolds = 0;
    long double VelocityMs = 0;
    // Whether the Reynolds number lies in the range the class's law was
    // fitted for (the range the window's list shows; natural grains have
    // none: a natural grain beyond its law is refused instead).
    bool ReynoldsInRange = true;
};

// The grain, or the window's message. A class outside 0 to 8 is refused
// with the runtime's "Range check error"; axes as CheckAxes refuses them,
// and a natural grain beyond its law (CheckNaturalGrain), are refused.
Outcome<Shape> ShapeOf(int c, long double longMm, long double interMm, long double shortMm,
                       const populations::ParticleProperties& p);
// The same without the error flags' tests, for a loop's fast path
// (rt::ErrorFlagRaised), law being the sphere law of p: the same outcome when
// no flag is raised and nothing is thrown; an arithmetic error is raised as
// rt::Error instead of being refused.
Outcome<Shape> ShapeOfUnchecked(int c, long double longMm, long double interMm, long double shortMm,
                                const populations::ParticleProperties& p, const physics::SphereLaw& law);

}  // namespace grains
