#pragma once
// The water of the main window's "Fluid conditions", and the properties its
// settling computations take from it.
#include <string>

#include "grains/Outcome.h"
#include "populationlines/ParticleProperties.h"

namespace grains {

struct Water {
    long double DensityKgM3 = 0;
    long double ViscosityKgMs = 0;  // kg/(m s)
};

// Sea water at temperature T (degrees Celsius) and salinity S (g/kg). A
// negative salinity raises "Invalid floating point operation".
Water WaterAt(long double T, long double S);
Outcome<Water> WaterOf(long double T, long double S);

// The window's captions of the two values: density with 3 decimals, viscosity with 7.
std::string DensityCaption(long double densityKgM3);
std::string ViscosityCaption(long double viscosityKgMs);

// The properties the window computes with: it reads the fluid's values back
// from its captions, so the density is rounded to 3 decimals and the
// viscosity to 7 before any settling law sees them. Grain density in kg/m3.
populations::ParticleProperties WindowProperties(const Water& water, long double grainDensityKgM3);
// The same without the rounding of the captions.
populations::ParticleProperties ExactProperties(const Water& water, long double grainDensityKgM3);

}  // namespace grains
