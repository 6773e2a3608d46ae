#pragma once
// The lines of a population of spheres: one line per particle with the
// drawn value and the values the settling law gives for it.
#include <array>
#include <functional>
#include <string>

#include "populationlines/ParticleProperties.h"
#include "populationlines/ParticleRun.h"

namespace physics {
class SphereLaw;
}

namespace populations {

enum class SphereMode {
    VelocitiesFromDiameters = 0,  // a diameter (mm) drawn
    DiametersFromVelocities = 1,  // a settling velocity (m/s) drawn
};

// The values of a line, in its order.
using SphereValues = std::array<long double, 3>;

// The values of a particle drawn as drawn (mm or m/s), the law worked out for the run.
SphereValues SphereValuesOf(SphereMode mode, double drawn, const physics::SphereLaw& law, long double particleDensity);

// Mode 0: diameter (mm), velocity (m/s), mass (mg); mode 1: velocity (m/s),
// diameter (mm), mass (mg).
std::string SphereLine(SphereMode mode, double drawn, const ParticleProperties& properties);

// Raises the error that refuses a drawn value; may run on any thread.
using SphereCheck = std::function<void(double drawn)>;

// Appends count lines, each ending in '\n', with values from draw (called
// once per particle, in order, on this thread). When an error ends the run,
// the lines made before it stay in text. progress: see ParticleRun.h; check,
// when given, runs before each particle's line.
void AppendSphereLines(std::string& text, int count, SphereMode mode, const ParticleProperties& properties,
                       const std::function<double()>& draw, const RunProgress& progress = {},
                       const SphereCheck& check = {});
// The same lines handed to sink, a stretch at a time.
void AppendSphereLines(const LineSink& sink, int count, SphereMode mode, const ParticleProperties& properties,
                       const std::function<double()>& draw, const RunProgress& progress = {},
                       const SphereCheck& check = {});

}  // namespace populations
