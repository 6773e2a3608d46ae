/*
 * Builds the CGS particle and fluid properties from SI values, given either as numbers or as three
 * texts parsed first. Densities go from kg/m³ to g/cm³, so 2650 becomes 2.65. Viscosity goes from
 * kg/(m s) to poise, so 0.001 becomes 0.01.
 */
#include "populationlines/ParticleProperties.h"

#include "physics/Units.h"
#include "runtime/NumberText.h"

namespace populations {

ParticleProperties PropertiesFromSI(long double particleDensity, long double fluidDensity,
                                    long double fluidViscosity)
{
    ParticleProperties properties;
    properties.ParticleDensity = physics::GramsPerCm3FromKgPerM3(particleDensity);
    properties.FluidDensity = physics::GramsPerCm3FromKgPerM3(fluidDensity);
    properties.FluidViscosity = physics::PoiseFromKgPerMetreSecond(fluidViscosity);
    return properties;
}

ParticleProperties PropertiesFromTexts(const std::string& particleDensity, const std::string& fluidDensity,
                                       const std::string& fluidViscosity)
{
    // Read in this order, so the first text that is no number is the one reported.
    const long double particle = rt::StrToFloat(particleDensity);
    const long double fluid = rt::StrToFloat(fluidDensity);
    const long double viscosity = rt::StrToFloat(fluidViscosity);
    return PropertiesFromSI(particle, fluid, viscosity);
}

}  // namespace populations
