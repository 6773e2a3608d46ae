/*
 * Supplies the three fluid input columns with their defaults and option names, and caches the
 * particle properties of table rows. Of recomputes the water and the properties only when
 * temperature, salinity or grain density differ from the previous call. Spheres builds its sphere
 * grains lazily from those same cached properties. Failures come out as FluidRefusal, tagged with
 * the input they concern.
 */
#include "cli/FluidInputs.h"

#include "grains/GrainChecks.h"
#include "grains/Water.h"
#include "runtime/Errors.h"

namespace cli {

std::vector<InputColumn> FluidInputs()
{
    return {{"temperature_C", "temperature", "20"},
            {"salinity_g_kg", "salinity", "0"},
            {"grain_density_kg_m3", "grain-density", "2500"}};
}

const std::set<std::string>& FluidOptions()
{
    static const std::set<std::string> options{"temperature", "salinity", "grain-density"};
    return options;
}

const populations::ParticleProperties& RowProperties::Of(long double T, long double S, long double grainDensity)
{
    // The comparison is exact, so a NaN input never matches and is recomputed on every call.
    if (known_ && T == T_ && S == S_ && grainDensity == grainDensity_)
        return properties_;
    // Cleared before any work, so a refusal thrown below leaves no stale cache; the spheres are
    // dropped because they were built from the old properties.
    known_ = false;
    spheres_.reset();
    try {
        const grains::Water water = grains::CheckedWaterAt(T, S);
        properties_ =
            exact_ ? grains::ExactProperties(water, grainDensity) : grains::WindowProperties(water, grainDensity);
    } catch (const rt::Error& error) {
        // A water error is blamed on salinity when salinity is negative, and on temperature (input
        // 0) otherwise.
        throw FluidRefusal{error.what(), S < 0 ? 1 : 0};
    }
    if (const auto refusal = grains::CheckGrainHeavier(properties_))
        throw FluidRefusal{*refusal, 2};
    T_ = T;
    S_ = S;
    grainDensity_ = grainDensity;
    known_ = true;
    return properties_;
}

const grains::SphereGrains& RowProperties::Spheres(long double T, long double S, long double grainDensity)
{
    const populations::ParticleProperties& properties = Of(T, S, grainDensity);
    if (!spheres_)
        spheres_.emplace(properties);
    return *spheres_;
}

}  // namespace cli
