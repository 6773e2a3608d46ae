#pragma once
// The lines of a population of non-spherical grains of one shape class.
#include <array>
#include <functional>
#include <string>

#include "populationlines/Draws.h"
#include "populationlines/ParticleProperties.h"
#include "populationlines/ParticleRun.h"

namespace physics {
class SphereLaw;
}

namespace populations {

// The draw parameters of the three axes, in cm.
struct AxesParameters {
    DrawParameters Long;
    DrawParameters Short;
    DrawParameters Inter;  // classes 0 and 8 only
};

// True for the classes with an intermediate axis: ellipsoids (0) and natural grains (8).
bool HasInterAxis(int shapeClass);
// Columns of a line: 5 with the intermediate axis, else 4.
int ColumnCount(int shapeClass);

// Draws the axes of one grain (cm) into values: long, short, and the
// intermediate axis for classes 0 and 8 (else 0), in this order.
void DrawGrainAxes(int shapeClass, DistributionKind kind, const AxesParameters& axes, double* values);
// The same without the error flags' tests (see DrawValueUnchecked).
void DrawGrainAxesUnchecked(int shapeClass, DistributionKind kind, const AxesParameters& axes, double* values);

// The values of a grain's line, in its order; the first ColumnCount count.
using GrainValues = std::array<long double, 5>;

// The values of a grain with axes in mm, the law worked out for the run.
GrainValues GrainValuesOf(int shapeClass, long double longMm, long double interMm, long double shortMm,
                          const physics::SphereLaw& law, long double particleDensity);
// The same without the error flags' tests: the same values when no flag is
// raised; it neither clears nor tests them.
GrainValues GrainValuesOfUnchecked(int shapeClass, long double longMm, long double interMm, long double shortMm,
                                   const physics::SphereLaw& law, long double particleDensity);

// One grain with axes in mm: classes 0 and 8 short, intermediate, long axis,
// velocity (m/s), mass (mg); classes 1 to 7 short, long axis, velocity, mass.
std::string GrainLine(int shapeClass, long double longMm, long double interMm, long double shortMm,
                      const ParticleProperties& properties);

// Raises the error that refuses a drawn grain (axes in mm); may run on any thread.
using GrainCheck = std::function<void(long double longMm, long double interMm, long double shortMm)>;

// Appends count lines, each ending in '\n': per grain the long, short and
// (classes 0 and 8) intermediate axis drawn in that order. The lines made
// before an error stay in text. progress: see ParticleRun.h; check, when
// given, runs before each grain's line; fastCheck, when given, is check
// without the error flags' tests (see ParticleRunSteps::fastCheck).
void AppendGrainLines(std::string& text, int count, int shapeClass, DistributionKind kind,
                      const AxesParameters& axes, const ParticleProperties& properties,
                      const RunProgress& progress = {}, const GrainCheck& check = {},
                      const GrainCheck& fastCheck = {});
// The same lines handed to sink, a stretch at a time; format, when given,
// writes each line from the grain's values in the order of its fields
// (GrainValuesToFieldOrder) instead.
void AppendGrainLines(const LineSink& sink, int count, int shapeClass, DistributionKind kind,
                      const AxesParameters& axes, const ParticleProperties& properties,
                      const RunProgress& progress = {}, const GrainCheck& check = {},
                      const GrainCheck& fastCheck = {}, const LineFormat& format = {});

}  // namespace populations
