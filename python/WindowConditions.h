#pragma once
// The properties the main window computes a grain with, from the water's
// temperature and salinity and the grain's density.
#include <optional>
#include <string>

#include "grains/Spheres.h"
#include "populationlines/ParticleProperties.h"

namespace svpy {

// The default grain density of the window's "Particle density" field, kg/m3.
constexpr double kDefaultGrainDensity = 2500;
// The window's start-up water: 20 degrees Celsius, salinity 0 g/kg.
constexpr double kDefaultTemperature = 20;
constexpr double kDefaultSalinity = 0;

// Keeps the properties of the last conditions asked for: the elements of an
// array mostly share the water and the grain density, and working them out
// is dearer than a grain's settling law.
class WindowConditions {
public:
    // exact: the water's unrounded density and viscosity (the batch
    // command's --exact-fluid) instead of the window's rounded ones.
    explicit WindowConditions(bool exact = false) : exact_(exact) {}
    // T in degrees Celsius, S in g/kg, grain density in kg/m3. Raises the
    // window's error (rt::Error) when the water cannot be computed.
    const populations::ParticleProperties& At(double T, double S, double grainDensity);
    // The spheres of the properties of the last At(), their law worked out once.
    const grains::SphereGrains& Spheres();

private:
    bool exact_ = false;
    bool known_ = false;
    double T_ = 0, S_ = 0, grainDensity_ = 0;
    populations::ParticleProperties properties_;
    std::optional<grains::SphereGrains> spheres_;
    std::string error_;  // the water's error for these conditions, if any
};

}  // namespace svpy
