/*
 * Turns drawn values into the lines of a sphere population. Each drawn diameter or settling
 * velocity goes through the run's settling law to give the other quantity, and the mass comes from
 * the volume and the particle density. ValuesOf does this conversion in two template forms: the
 * checked one uses the law's guarded calls and the unchecked one their fast forms.
 * AppendSphereLine formats the result. AppendSphereLines builds the law once per run, wraps the
 * draw, the checks and both line builders into a one-value ParticleRunSteps, and leaves
 * AppendParticleLines to drive the run.
 */
#include "populationlines/SpherePopulation.h"

#include "physics/GrainVolumes.h"
#include "physics/RandomVariates.h"
#include "physics/SphereSettling.h"
#include "populationlines/ListLines.h"

namespace populations {

namespace {

// The values of a particle; Checked: under the error flags' tests, else
// without them (the same values when no flag is raised).
template <bool Checked>
SphereValues ValuesOf(SphereMode mode, double drawn, const physics::SphereLaw& law, long double particleDensity)
{
    // Checked is a compile-time constant, so each instantiation always calls one of the two volume
    // functions.
    const auto volume = [](long double D) { return Checked ? SphereVolume(D) : SphereVolumeUnchecked(D); };
    if (mode == SphereMode::VelocitiesFromDiameters) {
        // The law takes a tenth of the drawn value, and 10 * D restores it for the volume and the
        // line, e.g. drawn 2 gives D = 0.2 and a first value of 2.
        const long double D = drawn / 10.0L;
        const long double W = Checked ? law.FallVelocity(D) : law.FallVelocityUnchecked(D);
        const long double M = volume(10 * D) * particleDensity;
        return {10 * D, W / 100, M};
    }
    // A drawn velocity is scaled by 100 for the law, e.g. 0.05 gives W = 5, and W / 100 puts 0.05
    // back in the line.
    const long double W = 100.0L * drawn;
    const long double D = Checked ? law.FallDiameter(W) : law.FallDiameterUnchecked(W);
    const long double M = volume(10 * D) * particleDensity;
    return {W / 100, 10 * D, M};
}

// One particle's line, with the law worked out for the whole run.
template <bool Checked>
void AppendSphereLine(std::string& text, SphereMode mode, double drawn, const physics::SphereLaw& law,
                      long double particleDensity)
{
    const SphereValues values = ValuesOf<Checked>(mode, drawn, law, particleDensity);
    AppendValuesLine(text, {values[0], values[1], values[2]});
}

// The same line with its line break, or as format writes it when given.
template <bool Checked>
void AppendSphereLine(std::string& text, SphereMode mode, double drawn, const physics::SphereLaw& law,
                      long double particleDensity, const LineFormat& format)
{
    // With an empty format, the result is the default line plus its break, so this overload then
    // writes the same text as the three-value line with '\n' added.
    if (!format) {
        AppendSphereLine<Checked>(text, mode, drawn, law, particleDensity);
        text += '\n';
        return;
    }
    const SphereValues values = ValuesOf<Checked>(mode, drawn, law, particleDensity);
    // The format gets the three values as a pointer and a count and appends to text itself,
    // including any line break.
    format(values.data(), static_cast<int>(values.size()), text);
}

physics::SphereLaw LawOf(const ParticleProperties& p)
{
    return physics::SphereLaw(p.ParticleDensity, p.FluidDensity, p.FluidViscosity);
}

}  // namespace

SphereDraw SphereDrawOf(DistributionKind kind, const DrawParameters& parameters)
{
    // Both lambdas copy kind and parameters, so the draw does not depend on the caller's objects.
    return {[kind, parameters] { return DrawValue(kind, parameters); },
            [kind, parameters] { return DrawValueUnchecked(kind, parameters); }};
}

SphereDraw SphereDrawOf(const CumulativeTable& table)
{
    // The table is captured by reference, which is why it must outlive the returned draw.
    return {[&table] { return static_cast<double>(table.Draw()); },
            [&table] { return static_cast<double>(table.DrawUnchecked()); }};
}

SphereValues SphereValuesOf(SphereMode mode, double drawn, const physics::SphereLaw& law, long double particleDensity)
{
    return ValuesOf<true>(mode, drawn, law, particleDensity);
}

SphereValues SphereValuesOfUnchecked(SphereMode mode, double drawn, const physics::SphereLaw& law,
                                     long double particleDensity)
{
    return ValuesOf<false>(mode, drawn, law, particleDensity);
}

std::string SphereLine(SphereMode mode, double drawn, const ParticleProperties& p)
{
    std::string line;
    AppendSphereLine<true>(line, mode, drawn, LawOf(p), p.ParticleDensity);
    return line;
}

void AppendSphereLines(std::string& text, int count, SphereMode mode, const ParticleProperties& properties,
                       const SphereDraw& draw, const RunProgress& progress, const SphereCheck& check,
                       const SphereCheck& fastCheck)
{
    // Sends the lines through a TextSink over text with no format, so each line lands in text
    // followed by '\n'.
    AppendSphereLines(TextSink(text), count, mode, properties, draw, progress, check, fastCheck);
}

void AppendSphereLines(const LineSink& sink, int count, SphereMode mode, const ParticleProperties& properties,
                       const SphereDraw& draw, const RunProgress& progress, const SphereCheck& check,
                       const SphereCheck& fastCheck, const LineFormat& format)
{
    // Built once per run and shared by the checked and fast line builders.
    const physics::SphereLaw law = LawOf(properties);
    ParticleRunSteps steps;
    steps.valuesPerParticle = 1;
    // These lambdas capture the parameters and the law by reference.
    steps.draw = [&](double* values) { values[0] = draw.draw(); };
    // fastDraw, check and fastCheck are set only when given, so an empty member tells the run that
    // the step is absent.
    if (draw.fastDraw)
        steps.fastDraw = [&](double* values) { values[0] = draw.fastDraw(); };
    if (check)
        steps.check = [&](const double* values) { check(values[0]); };
    if (fastCheck)
        steps.fastCheck = [&](const double* values) { fastCheck(values[0]); };
    // line uses the guarded conversion and fastLine the unguarded one; both pass format through.
    steps.line = [&](const double* values, std::string& lines) {
        AppendSphereLine<true>(lines, mode, values[0], law, properties.ParticleDensity, format);
    };
    steps.fastLine = [&](const double* values, std::string& lines) {
        AppendSphereLine<false>(lines, mode, values[0], law, properties.ParticleDensity, format);
    };
    AppendParticleLines(sink, count, steps, progress);
}

}  // namespace populations
