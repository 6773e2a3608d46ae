#pragma once
// The particle and fluid properties a population is computed with, in
// centimetre-gram-second units, as read from the main window's texts.

#include <string>

namespace populations {

struct ParticleProperties {
    long double ParticleDensity = 0;  // g/cm3
    long double FluidDensity = 0;     // g/cm3
    long double FluidViscosity = 0;   // poise
};

// From a particle density and fluid density in kg/m3 and a viscosity in kg/(m s).
ParticleProperties PropertiesFromSI(long double particleDensity, long double fluidDensity,
                                    long double fluidViscosity);

// From the main window's texts: particle density and fluid density in kg/m3,
// viscosity in kg/(m s). A text that is not a number raises the conversion error.
ParticleProperties PropertiesFromTexts(const std::string& particleDensity, const std::string& fluidDensity,
                                       const std::string& fluidViscosity);

}  // namespace populations
