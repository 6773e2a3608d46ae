/*
 * Computes sea-water density and viscosity from temperature and salinity, with checked variants
 * that refuse a value not above zero, a test against the fitted range, fixed-decimal captions, and
 * ParticleProperties built either from the captions' rounded values or from the exact ones.
 */
#include "grains/Water.h"

#include "grains/GrainMessages.h"
#include "physics/WaterProperties.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace grains {

Water WaterAt(long double T, long double S)
{
    Water water;
    water.DensityKgM3 = SeawaterDensity(T, S);
    water.ViscosityKgMs = SeawaterViscosity(T, S);
    return water;
}

namespace {

long double Positive(long double value, const char* refusal)
{
    // Written as a negation so that NaN, which compares false, is refused as well.
    if (!(value > 0))
        throw rt::Error(refusal);
    return value;
}

}  // namespace

long double CheckedDensity(long double T, long double S)
{
    return Positive(SeawaterDensity(T, S), kWaterDensityNotPositive);
}

long double CheckedViscosity(long double T, long double S)
{
    return Positive(SeawaterViscosity(T, S), kWaterViscosityNotPositive);
}

Water CheckedWaterAt(long double T, long double S)
{
    Water water;
    // Density is checked first, so when both values fail the density's refusal is the one raised.
    water.DensityKgM3 = CheckedDensity(T, S);
    water.ViscosityKgMs = CheckedViscosity(T, S);
    return water;
}

Outcome<Water> WaterOf(long double T, long double S)
{
    // A refusal thrown by CheckedWaterAt is caught by Attempt and returned in the Outcome.
    return Attempt<Water>([&] { return Outcome<Water>{CheckedWaterAt(T, S), {}}; });
}

bool WaterInRange(long double T, long double S)
{
    return T >= kWaterLowestTemperature && T <= kWaterHighestTemperature && S >= kWaterLowestSalinity &&
           S <= kWaterHighestSalinity;
}

std::string DensityCaption(long double densityKgM3) { return rt::FormatFixed(densityKgM3, 15, 3); }

std::string ViscosityCaption(long double viscosityKgMs) { return rt::FormatFixed(viscosityKgMs, 15, 7); }

populations::ParticleProperties WindowProperties(const Water& water, long double grainDensityKgM3)
{
    // Parsing the captions back rounds the values, so a density of 1024.76345 reaches the law as
    // 1024.763.
    return populations::PropertiesFromSI(grainDensityKgM3, rt::StrToFloat(DensityCaption(water.DensityKgM3)),
                                         rt::StrToFloat(ViscosityCaption(water.ViscosityKgMs)));
}

populations::ParticleProperties ExactProperties(const Water& water, long double grainDensityKgM3)
{
    return populations::PropertiesFromSI(grainDensityKgM3, water.DensityKgM3, water.ViscosityKgMs);
}

}  // namespace grains
