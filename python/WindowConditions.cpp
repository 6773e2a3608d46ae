/*
 * Caches one set of grain properties, keyed by temperature, salinity and grain density. At
 * recomputes only when a key changes, and it keeps a water or grain refusal as text to raise again
 * on each call. Spheres builds its law lazily from the cached properties.
 */
#include "WindowConditions.h"

#include "grains/GrainChecks.h"
#include "grains/Water.h"
#include "runtime/Errors.h"

namespace svpy {

const populations::ParticleProperties& WindowConditions::At(double T, double S, double grainDensity)
{
    // Exact comparison: a NaN argument never equals its stored copy, so such calls recompute every
    // time.
    if (!known_ || T != T_ || S != S_ || grainDensity != grainDensity_) {
        known_ = true;
        T_ = T;
        S_ = S;
        grainDensity_ = grainDensity;
        error_.clear();
        // The spheres were built from the previous properties, so they are rebuilt on demand.
        spheres_.reset();
        try {
            const auto water = grains::CheckedWaterAt(T, S);
            properties_ = exact_ ? grains::ExactProperties(water, grainDensity)
                                 : grains::WindowProperties(water, grainDensity);
            if (const auto refusal = grains::CheckGrainHeavier(properties_))
                error_ = *refusal;
        } catch (const rt::Error& error) {
            error_ = error.what();
        }
    }
    // Raised on every call with failing conditions, including cached repeats.
    if (!error_.empty())
        throw rt::Error(error_);
    return properties_;
}

const grains::SphereGrains& WindowConditions::Spheres()
{
    if (!spheres_)
        spheres_.emplace(properties_);
    return *spheres_;
}

}  // namespace svpy
