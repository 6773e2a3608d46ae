/*
 * Makes the lines of a population of non-spherical grains: each grain's axes, drawn in centimetres
 * from the chosen distribution, become millimetres, and its line holds the axes, the shape's fall
 * velocity and the grain's mass. The sphere law is built once per run from the properties and
 * shared by every line. Shape classes 0 and 8 also have an intermediate axis, giving five columns
 * instead of four.
 */
#include "populations/NonSphericalPopulation.h"

#include <cstdint>

#include "physics/ShapeSettling.h"
#include "physics/SphereSettling.h"
#include "populations/GrainReynolds.h"
#include "populations/ListLines.h"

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

// One grain's line, with the sphere law worked out for the whole run.
void AppendGrainLine(std::string& text, int shapeClass, long double longMm, long double interMm,
                     long double shortMm, const physics::SphereLaw& law, long double particleDensity)
{
    // Natural grains weigh as the ellipsoid of their axes.
    const long double volume = GrainVolume(shapeClass, longMm, interMm, shortMm);
    const long double mass = volume * particleDensity;
    const long double w = ShapeFallVelocity(static_cast<std::uint8_t>(shapeClass), longMm, interMm, shortMm, law);
    if (HasInterAxis(shapeClass))
        AppendValuesLine(text, {shortMm, interMm, longMm, w / 100, mass});
    else
        AppendValuesLine(text, {shortMm, longMm, w / 100, mass});
}

physics::SphereLaw LawOf(const ParticleProperties& p)
{
    return physics::SphereLaw(p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
}

}  // namespace

std::string GrainLine(int shapeClass, long double longMm, long double interMm, long double shortMm,
                      const ParticleProperties& p)
{
    std::string line;
    AppendGrainLine(line, shapeClass, longMm, interMm, shortMm, LawOf(p), p.ParticleDensity);
    return line;
}

void AppendGrainLines(std::string& text, int count, int shapeClass, DistributionKind kind,
                      const AxesParameters& axes, const ParticleProperties& properties)
{
    const physics::SphereLaw law = LawOf(properties);
    for (int i = 0; i < count; ++i) {
        const double longCm = DrawValue(kind, axes.Long);
        const double shortCm = DrawValue(kind, axes.Short);
        // Without an intermediate axis no value is drawn for it and 0 is passed.
        const double interCm = HasInterAxis(shapeClass) ? DrawValue(kind, axes.Inter) : 0.0;
        AppendGrainLine(text, shapeClass, longCm * 10.0L, interCm * 10.0L, shortCm * 10.0L, law,
                        properties.ParticleDensity);
        // AppendGrainLine ends no line itself, so the break is added here; GrainLine's single line
        // has none.
        text += '\n';
    }
}

}  // namespace populations
