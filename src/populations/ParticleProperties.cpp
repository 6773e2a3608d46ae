/*
 * Converts the three texts to numbers and rescales them, dividing the densities by 1000 and
 * multiplying the viscosity by 10: a density text of 2650 gives 2.65.
 */
#include "populations/ParticleProperties.h"

#include "runtime/NumberText.h"

namespace populations {

ParticleProperties PropertiesFromTexts(const std::string& particleDensity, const std::string& fluidDensity,
                                       const std::string& fluidViscosity)
{
    ParticleProperties properties;
    properties.ParticleDensity = rt::StrToFloat(particleDensity) / 1000;
    properties.FluidDensity = rt::StrToFloat(fluidDensity) / 1000;
    properties.FluidViscosity = rt::StrToFloat(fluidViscosity) * 10;
    return properties;
}

}  // namespace populations
