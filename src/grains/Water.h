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
// The same for a user: a density or viscosity that is not above 0 (the
// equations far outside their range) raises kWaterDensityNotPositive or
// kWaterViscosityNotPositive as the runtime's error.
Water CheckedWaterAt(long double T, long double S);
// Each value alone, with its own refusal.
long double CheckedDensity(long double T, long double S);
long double CheckedViscosity(long double T, long double S);
Outcome<Water> WaterOf(long double T, long double S);

// The range the water's equations were fitted for, both ends included: the
// density's one-atmosphere equation of state of 1980 from -2 to 40 degrees
// Celsius and practical salinity 0 to 42 (it takes S in g/kg as practical
// salinity), the viscosity's correlation from 0 to 180 degrees and 0 to
// 150 g/kg. Water outside it is computed all the same, and flagged.
constexpr long double kWaterLowestTemperature = 0;
constexpr long double kWaterHighestTemperature = 40;
constexpr long double kWaterLowestSalinity = 0;
constexpr long double kWaterHighestSalinity = 42;
bool WaterInRange(long double T, long double S);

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
