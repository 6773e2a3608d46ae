#pragma once
// The water and grain-density inputs of the sphere and shape subcommands,
// and the properties their rows are computed with.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/TableCommand.h"
#include "grains/Spheres.h"
#include "populationlines/ParticleProperties.h"

namespace cli {

// temperature_C (--temperature, 20), salinity_g_kg (--salinity, 0) and
// grain_density_kg_m3 (--grain-density, 2500): the main window's start-up values.
std::vector<InputColumn> FluidInputs();
// Their options, and --exact-fluid.
const std::set<std::string>& FluidOptions();

// A row's water or grain density refused: the message, and the fluid input
// it is about (0 temperature, 1 salinity, 2 grain density).
struct FluidRefusal {
    std::string message;
    int input = 0;
};

// The properties of a row, worked out again only when its water or grain
// density differs from the row before. As the window computes (the water's
// values rounded as its captions show them) unless exact.
class RowProperties {
public:
    explicit RowProperties(bool exact) : exact_(exact) {}
    // Raises FluidRefusal: the water's errors (a negative salinity, a density
    // or viscosity not above 0), or a grain no heavier than the water.
    const populations::ParticleProperties& Of(long double T, long double S, long double grainDensity);
    // The spheres of the same properties.
    const grains::SphereGrains& Spheres(long double T, long double S, long double grainDensity);

private:
    std::optional<grains::SphereGrains> spheres_;
    bool exact_;
    bool known_ = false;
    long double T_ = 0, S_ = 0, grainDensity_ = 0;
    populations::ParticleProperties properties_;
};

}  // namespace cli
