/*
 * Turns drawn axis lengths of non-spherical grains into text lines of axes, settling velocity and
 * mass, one grain per line. AppendGrainLines builds ParticleRunSteps: the draw steps fill three cm
 * values per grain, and the check and line steps convert them to mm axes. The line steps then call
 * ValuesOf, which combines the grain's volume, the sphere law that LawOf builds once per run, and
 * the shape's fall velocity. Each step comes as a checked and an unchecked template instance, and
 * the run falls back to the checked one for a block that raised. Classes 0 and 8 carry an
 * intermediate axis and five columns, the others four.
 */
#include "populationlines/NonSphericalPopulation.h"

#include <cstdint>

#include "physics/ShapeSettling.h"
#include "physics/SphereSettling.h"
#include "populationlines/ColumnNames.h"
#include "populationlines/GrainReynolds.h"
#include "populationlines/ListLines.h"

namespace populations {

bool HasInterAxis(int shapeClass)
{
    return shapeClass == 0 || shapeClass == 8;
}

int ColumnCount(int shapeClass)
{
    return HasInterAxis(shapeClass) ? 5 : 4;
}

namespace {

template <bool Checked>
void DrawAxes(int shapeClass, DistributionKind kind, const AxesParameters& axes, double* values)
{
    // Both functions share one signature, so the flag picks a pointer once. Draws run long, short,
    // then intermediate; for classes without an intermediate axis no third draw is made and its
    // slot is set to 0.
    const auto draw = Checked ? DrawValue : DrawValueUnchecked;
    values[0] = draw(kind, axes.Long);
    values[1] = draw(kind, axes.Short);
    values[2] = HasInterAxis(shapeClass) ? draw(kind, axes.Inter) : 0.0;
}

// The values of a grain; Checked: under the error flags' tests, else
// without them (the same values when no flag is raised).
template <bool Checked>
GrainValues ValuesOf(int shapeClass, long double longMm, long double interMm, long double shortMm,
                     const physics::SphereLaw& law, long double particleDensity)
{
    // Natural grains weigh as the ellipsoid of their axes.
    const long double volume = Checked ? GrainVolume(shapeClass, longMm, interMm, shortMm)
                                       : GrainVolumeUnchecked(shapeClass, longMm, interMm, shortMm);
    // Axes in mm give a volume in mm³, and mm³ times g/cm³ gives mg: a grain of 1 mm³ at 2.65
    // g/cm³ weighs 2.65 mg.
    const long double mass = volume * particleDensity;
    const auto c = static_cast<std::uint8_t>(shapeClass);
    // The line reports velocity in m/s, hence the division of w by 100 below.
    const long double w = Checked ? ShapeFallVelocity(c, longMm, interMm, shortMm, law)
                                  : ShapeFallVelocityUnchecked(c, longMm, interMm, shortMm, law);
    // Classes with an intermediate axis give short, intermediate, long, velocity, mass. The others
    // give short, long, velocity, mass and a trailing 0 that ColumnCount's 4 keeps out of the
    // line.
    if (HasInterAxis(shapeClass))
        return {shortMm, interMm, longMm, w / 100, mass};
    return {shortMm, longMm, w / 100, mass, 0};
}

// One grain's line, with the sphere law worked out for the whole run.
template <bool Checked>
void AppendGrainLine(std::string& text, int shapeClass, long double longMm, long double interMm,
                     long double shortMm, const physics::SphereLaw& law, long double particleDensity)
{
    const GrainValues v = ValuesOf<Checked>(shapeClass, longMm, interMm, shortMm, law, particleDensity);
    // Only the first ColumnCount values are written, so a four-column class never shows its
    // trailing 0.
    if (HasInterAxis(shapeClass))
        AppendValuesLine(text, {v[0], v[1], v[2], v[3], v[4]});
    else
        AppendValuesLine(text, {v[0], v[1], v[2], v[3]});
}

// The same line with its line break, or as format writes it when given.
template <bool Checked>
void AppendGrainLine(std::string& text, int shapeClass, long double longMm, long double interMm,
                     long double shortMm, const physics::SphereLaw& law, long double particleDensity,
                     const LineFormat& format)
{
    // An empty format falls back to the plain line plus '\n'. A given format gets the values
    // reordered by GrainValuesToFieldOrder and writes the line break itself, as LineFormat
    // requires.
    if (!format) {
        AppendGrainLine<Checked>(text, shapeClass, longMm, interMm, shortMm, law, particleDensity);
        text += '\n';
        return;
    }
    GrainValues v = ValuesOf<Checked>(shapeClass, longMm, interMm, shortMm, law, particleDensity);
    GrainValuesToFieldOrder(shapeClass, v.data());
    format(v.data(), ColumnCount(shapeClass), text);
}

physics::SphereLaw LawOf(const ParticleProperties& p)
{
    // Built once per run from the CGS properties and passed by const reference to every line step,
    // including those on worker threads.
    return physics::SphereLaw(p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
}

}  // namespace

void DrawGrainAxes(int shapeClass, DistributionKind kind, const AxesParameters& axes, double* values)
{
    DrawAxes<true>(shapeClass, kind, axes, values);
}

void DrawGrainAxesUnchecked(int shapeClass, DistributionKind kind, const AxesParameters& axes, double* values)
{
    DrawAxes<false>(shapeClass, kind, axes, values);
}

GrainValues GrainValuesOf(int shapeClass, long double longMm, long double interMm, long double shortMm,
                          const physics::SphereLaw& law, long double particleDensity)
{
    return ValuesOf<true>(shapeClass, longMm, interMm, shortMm, law, particleDensity);
}

GrainValues GrainValuesOfUnchecked(int shapeClass, long double longMm, long double interMm, long double shortMm,
                                   const physics::SphereLaw& law, long double particleDensity)
{
    return ValuesOf<false>(shapeClass, longMm, interMm, shortMm, law, particleDensity);
}

std::string GrainLine(int shapeClass, long double longMm, long double interMm, long double shortMm,
                      const ParticleProperties& p)
{
    std::string line;
    // A single grain always takes the checked path, and its line has no trailing line break.
    AppendGrainLine<true>(line, shapeClass, longMm, interMm, shortMm, LawOf(p), p.ParticleDensity);
    return line;
}

void AppendGrainLines(std::string& text, int count, int shapeClass, DistributionKind kind,
                      const AxesParameters& axes, const ParticleProperties& properties, const RunProgress& progress,
                      const GrainCheck& check, const GrainCheck& fastCheck)
{
    AppendGrainLines(TextSink(text), count, shapeClass, kind, axes, properties, progress, check, fastCheck);
}

void AppendGrainLines(const LineSink& sink, int count, int shapeClass, DistributionKind kind,
                      const AxesParameters& axes, const ParticleProperties& properties, const RunProgress& progress,
                      const GrainCheck& check, const GrainCheck& fastCheck,
                      const LineFormat& format)
{
    const physics::SphereLaw law = LawOf(properties);
    ParticleRunSteps steps;
    // Always three slots, even for classes without an intermediate axis, where DrawAxes leaves the
    // third at 0.
    steps.valuesPerParticle = 3;  // long, short, intermediate (cm)
    // The lambdas capture locals by reference, which holds because AppendParticleLines joins its
    // worker threads before it returns.
    steps.draw = [&](double* values) { DrawGrainAxes(shapeClass, kind, axes, values); };
    steps.fastDraw = [&](double* values) { DrawGrainAxesUnchecked(shapeClass, kind, axes, values); };
    // Axes in mm: long, intermediate, short.
    const auto grain = [](const double* values) {
        // Drawn order is long, short, intermediate in cm; this reorders to long, intermediate,
        // short and scales by 10, so {2.0, 0.5, 1.0} cm becomes 20, 10 and 5 mm.
        return std::array<long double, 3>{values[0] * 10.0L, values[2] * 10.0L, values[1] * 10.0L};
    };
    // The step stays empty when no check is given, so the run skips checking rather than calling
    // an empty function.
    if (check)
        steps.check = [&](const double* values) {
            const auto [longMm, interMm, shortMm] = grain(values);
            check(longMm, interMm, shortMm);
        };
    if (fastCheck)
        steps.fastCheck = [&](const double* values) {
            const auto [longMm, interMm, shortMm] = grain(values);
            fastCheck(longMm, interMm, shortMm);
        };
    steps.line = [&](const double* values, std::string& lines) {
        const auto [longMm, interMm, shortMm] = grain(values);
        // The checked instance; fastLine below uses the unchecked one, and the run redoes through
        // this one any block that raised a flag or an error.
        AppendGrainLine<true>(lines, shapeClass, longMm, interMm, shortMm, law, properties.ParticleDensity, format);
    };
    steps.fastLine = [&](const double* values, std::string& lines) {
        const auto [longMm, interMm, shortMm] = grain(values);
        AppendGrainLine<false>(lines, shapeClass, longMm, interMm, shortMm, law, properties.ParticleDensity, format);
    };
    AppendParticleLines(sink, count, steps, progress);
}

}  // namespace populations
