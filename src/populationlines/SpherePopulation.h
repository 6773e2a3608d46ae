#pragma once
// The lines of a population of spheres: one line per particle with the
// drawn value and the values the settling law gives for it.
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "populationlines/Draws.h"
#include "populationlines/ParticleProperties.h"
#include "populationlines/ParticleRun.h"

namespace physics {
class SphereLaw;
}
class CumulativeTable;

namespace populations {

enum class SphereMode {
    VelocitiesFromDiameters = 0,  // a diameter (mm) drawn
    DiametersFromVelocities = 1,  // a settling velocity (m/s) drawn
};

// The values of a line, in its order.
using SphereValues = std::array<long double, 3>;

// The values of a particle drawn as drawn (mm or m/s), the law worked out for the run.
SphereValues SphereValuesOf(SphereMode mode, double drawn, const physics::SphereLaw& law, long double particleDensity);
// The same without the error flags' tests: the same values when no flag is
// raised; it neither clears nor tests them.
SphereValues SphereValuesOfUnchecked(SphereMode mode, double drawn, const physics::SphereLaw& law,
                                     long double particleDensity);

// Mode 0: diameter (mm), velocity (m/s), mass (mg); mode 1: velocity (m/s),
// diameter (mm), mass (mg).
std::string SphereLine(SphereMode mode, double drawn, const ParticleProperties& properties);

// The draw of a run's values: draw under the full guards and, when given,
// fastDraw, the same draw without the error flags' tests (see
// ParticleRunSteps::fastDraw). Any function giving a double is a draw
// without a fast path.
struct SphereDraw {
    template <typename Draw, typename = std::enable_if_t<!std::is_same_v<std::decay_t<Draw>, SphereDraw>>>
    SphereDraw(Draw d) : draw(std::move(d))
    {
    }
    SphereDraw(std::function<double()> d, std::function<double()> fast) : draw(std::move(d)), fastDraw(std::move(fast))
    {
    }
    std::function<double()> draw;
    std::function<double()> fastDraw;
};

// Draws from a distribution of the windows, both ways.
SphereDraw SphereDrawOf(DistributionKind kind, const DrawParameters& parameters);
// Draws from an empirical table, which must outlive the draw.
SphereDraw SphereDrawOf(const CumulativeTable& table);

// Raises the error that refuses a drawn value; may run on any thread.
using SphereCheck = std::function<void(double drawn)>;

// Appends count lines, each ending in '\n', with values from draw (called
// once per particle, in order, on this thread). When an error ends the run,
// the lines made before it stay in text. progress: see ParticleRun.h; check,
// when given, runs before each particle's line; fastCheck, when given, is
// check without the error flags' tests (see ParticleRunSteps::fastCheck).
void AppendSphereLines(std::string& text, int count, SphereMode mode, const ParticleProperties& properties,
                       const SphereDraw& draw, const RunProgress& progress = {},
                       const SphereCheck& check = {}, const SphereCheck& fastCheck = {});
// The same lines handed to sink, a stretch at a time; format, when given,
// writes each line from the particle's values instead.
void AppendSphereLines(const LineSink& sink, int count, SphereMode mode, const ParticleProperties& properties,
                       const SphereDraw& draw, const RunProgress& progress = {},
                       const SphereCheck& check = {}, const SphereCheck& fastCheck = {},
                       const LineFormat& format = {});

}  // namespace populations
