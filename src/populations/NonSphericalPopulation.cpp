#include "populations/NonSphericalPopulation.h"

#include <cstdint>

#include "physics/ShapeSettling.h"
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

std::string GrainLine(int shapeClass, long double longMm, long double interMm, long double shortMm,
                      const ParticleProperties& p)
{
    // Natural grains weigh as the ellipsoid of their axes.
    const long double volume = GrainVolume(shapeClass, longMm, interMm, shortMm);
    const long double mass = volume * p.ParticleDensity;
    const long double w = ShapeFallVelocity(static_cast<std::uint8_t>(shapeClass), longMm, interMm, shortMm,
                                            p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
    if (HasInterAxis(shapeClass))
        return ValuesLine({shortMm, interMm, longMm, w / 100, mass});
    return ValuesLine({shortMm, longMm, w / 100, mass});
}

void AppendGrainLines(std::string& text, int count, int shapeClass, DistributionKind kind,
                      const AxesParameters& axes, const ParticleProperties& properties)
{
    for (int i = 0; i < count; ++i) {
        const double longCm = DrawValue(kind, axes.Long);
        const double shortCm = DrawValue(kind, axes.Short);
        const double interCm = HasInterAxis(shapeClass) ? DrawValue(kind, axes.Inter) : 0.0;
        text += GrainLine(shapeClass, longCm * 10.0L, interCm * 10.0L, shortCm * 10.0L, properties);
        text += '\n';
    }
}

}  // namespace populations
