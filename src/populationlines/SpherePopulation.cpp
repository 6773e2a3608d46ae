#include "populationlines/SpherePopulation.h"

#include "physics/GrainVolumes.h"
#include "physics/SphereSettling.h"
#include "populationlines/ListLines.h"

namespace populations {

namespace {

// One particle's line, with the law worked out for the whole run.
void AppendSphereLine(std::string& text, SphereMode mode, double drawn, const physics::SphereLaw& law,
                      long double particleDensity)
{
    const SphereValues values = SphereValuesOf(mode, drawn, law, particleDensity);
    AppendValuesLine(text, {values[0], values[1], values[2]});
}

physics::SphereLaw LawOf(const ParticleProperties& p)
{
    return physics::SphereLaw(p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
}

}  // namespace

SphereValues SphereValuesOf(SphereMode mode, double drawn, const physics::SphereLaw& law, long double particleDensity)
{
    if (mode == SphereMode::VelocitiesFromDiameters) {
        const long double D = drawn / 10.0L;
        const long double W = law.FallVelocity(D);
        const long double M = SphereVolume(10 * D) * particleDensity;
        return {10 * D, W / 100, M};
    }
    const long double W = 100.0L * drawn;
    const long double D = law.FallDiameter(W);
    const long double M = SphereVolume(10 * D) * particleDensity;
    return {W / 100, 10 * D, M};
}

std::string SphereLine(SphereMode mode, double drawn, const ParticleProperties& p)
{
    std::string line;
    AppendSphereLine(line, mode, drawn, LawOf(p), p.ParticleDensity);
    return line;
}

void AppendSphereLines(std::string& text, int count, SphereMode mode, const ParticleProperties& properties,
                       const std::function<double()>& draw, const RunProgress& progress, const SphereCheck& check)
{
    AppendSphereLines(TextSink(text), count, mode, properties, draw, progress, check);
}

void AppendSphereLines(const LineSink& sink, int count, SphereMode mode, const ParticleProperties& properties,
                       const std::function<double()>& draw, const RunProgress& progress, const SphereCheck& check)
{
    const physics::SphereLaw law = LawOf(properties);
    ParticleRunSteps steps;
    steps.valuesPerParticle = 1;
    steps.draw = [&](double* values) { values[0] = draw(); };
    steps.line = [&](const double* values, std::string& lines) {
        if (check)
            check(values[0]);
        AppendSphereLine(lines, mode, values[0], law, properties.ParticleDensity);
        lines += '\n';
    };
    AppendParticleLines(sink, count, steps, progress);
}

}  // namespace populations
