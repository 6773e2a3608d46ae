/*
 * Turns each drawn value into one text line of sphere diameter, fall velocity and mass, or
 * velocity, diameter and mass, as the mode says.
 */
#include "populations/SpherePopulation.h"

#include "physics/GrainVolumes.h"
#include "physics/SphereSettling.h"
#include "populations/ListLines.h"

namespace populations {

std::string SphereLine(SphereMode mode, double drawn, const ParticleProperties& p)
{
    if (mode == SphereMode::VelocitiesFromDiameters) {
        // The value is divided by 10 for the physics functions and multiplied back for the line,
        // so the first column repeats the draw: 2.5 gives D = 0.25 and prints 2.5.
        const long double D = drawn / 10.0L;
        const long double W = SphereFallVelocity(D, p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
        const long double M = SphereVolume(10 * D) * p.ParticleDensity;
        return ValuesLine({10 * D, W / 100, M});
    }
    const long double W = 100.0L * drawn;
    const long double D = SphereFallDiameter(W, p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
    const long double M = SphereVolume(10 * D) * p.ParticleDensity;
    return ValuesLine({W / 100, 10 * D, M});
}

void AppendSphereLines(std::string& text, int count, SphereMode mode, const ParticleProperties& properties,
                       const std::function<double()>& draw)
{
    for (int i = 0; i < count; ++i) {
        text += SphereLine(mode, draw(), properties);
        text += '\n';
    }
}

}  // namespace populations
