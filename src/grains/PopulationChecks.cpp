/*
 * Checks a population before anything is drawn by running the single-grain checks on its extreme
 * grains. Spheres are checked by CheckSphereSizes at their smallest value and their typical
 * largest value. Non-spherical grains are checked through their lower limits, their Weibull
 * shapes, the window's own CheckGrainLimits, the order of their axis ranges and, for natural
 * grains, the shape factor at both ends. Draws beyond the typical largest value are left to
 * CheckDrawnSphere and CheckDrawnGrain, which raise rt::Error. Their Unchecked forms skip the
 * error-flag tests, so the caller checks a block again with the checked forms to get the message.
 */
#include "grains/PopulationChecks.h"

#include <algorithm>
#include <cmath>

#include "grains/GrainChecks.h"
#include "grains/GrainMessages.h"
#include "grains/Spheres.h"
#include "physics/ShapeSettling.h"
#include "physics/Units.h"
#include "populationlines/NonSphericalPopulation.h"
#include "runtime/Errors.h"

namespace grains {
namespace {

// The name follows what the values are: diameters when velocities are computed from diameters,
// settling velocities otherwise.
const char* SizeName(populations::SphereMode mode, bool largest)
{
    if (mode == populations::SphereMode::VelocitiesFromDiameters)
        return largest ? "Maximum particle diameter" : "Minimum particle diameter";
    return largest ? "Maximum settling velocity" : "Minimum settling velocity";
}

// The range of one axis's draws, in cm.
struct AxisRange {
    long double smallest;
    long double largest;
};

// For example, an exponential axis with Min 0.1 and mean 0.2 gives the range 0.1 to 0.3 cm.
AxisRange RangeOf(populations::DistributionKind kind, const populations::AxisLimits& axis)
{
    return {axis.Min, TypicalLargest(kind, axis.Min, axis.Max)};
}

std::optional<std::string> Apart(const char* lower, const AxisRange& lowerAxis, const char* upper,
                                 const AxisRange& upperAxis)
{
    // Ranges may touch: a largest value equal to the other axis's smallest passes.
    if (lowerAxis.largest <= upperAxis.smallest)
        return std::nullopt;
    return std::string("Maximum ") + lower + " diameter > Minimum " + upper + " diameter";
}

std::optional<std::string> NaturalGrain(const char* label, long double longCm, long double interCm,
                                        long double shortCm)
{
    // CheckNaturalGrain takes millimetres, while population limits are in centimetres.
    const auto mm = physics::MillimetresFromCentimetres;
    if (CheckNaturalGrain(mm(longCm), mm(interCm), mm(shortCm)))
        return std::string(label) + " grain: " + kNaturalGrainOutOfRange;
    return std::nullopt;
}

}  // namespace

long double TypicalLargest(populations::DistributionKind kind, long double min, long double second)
{
    using populations::DistributionKind;
    // For example, Weibull with location 1 and scale 2 gives 3, while uniform from 1 to 2 gives 2.
    if (kind == DistributionKind::Exponential || kind == DistributionKind::Weibull)
        return min + second;
    return second;
}

std::optional<std::string> CheckSphereSizes(populations::SphereMode mode, long double smallest, long double largest,
                                            const populations::ParticleProperties& p)
{
    if (auto refusal = CheckSize(SizeName(mode, false), smallest))
        return refusal;
    if (auto refusal = CheckSize(SizeName(mode, true), largest))
        return refusal;
    // One SphereGrains built from p serves both ends.
    const SphereGrains spheres(p);
    // Only the two ends are computed; the sizes between them are not.
    for (long double size : {smallest, largest}) {
        const Outcome<long double> grain = mode == populations::SphereMode::VelocitiesFromDiameters
                                               ? spheres.VelocityMsOf(size)
                                               : spheres.FallDiameterMmOf(size);
        if (grain.ok())
            continue;
        // The law's generic out-of-range text is renamed after the end that failed. When smallest
        // equals largest, size == largest holds, so the Maximum name is used.
        if (grain.message == kOutOfRange)
            return std::string(SizeName(mode, size == largest)) + " is out of range!!!";
        // Any other refusal, such as an arithmetic error, passes unchanged.
        return grain.message;
    }
    return std::nullopt;
}

std::optional<std::string> CheckSpherePopulation(populations::SphereMode mode, populations::DistributionKind kind,
                                                 long double A, long double B, long double C,
                                                 const populations::ParticleProperties& p)
{
    if (auto refusal = CheckSize(SizeName(mode, false), A))
        return refusal;
    if (kind == populations::DistributionKind::Weibull) {
        if (auto refusal = CheckSize("Scale parameter", B))
            return refusal;
        if (auto refusal = CheckSize("Shape parameter", C))
            return refusal;
    }
    // std::max keeps the largest at least A: a B below A gives A at both ends. For Weibull the
    // largest is A + B.
    return CheckSphereSizes(mode, A, std::max(A, TypicalLargest(kind, A, B)), p);
}

std::optional<std::string> CheckEmpiricalTable(const TDoubleDynArray& cumulative, const TDoubleDynArray& diameters,
                                               const populations::ParticleProperties& p)
{
    // The negated test also refuses NaN frequencies.
    for (double F : cumulative)
        if (!(F >= 0 && F <= 1))
            return std::string("The cumulative frequencies of the empirical table must lie from 0 to 1.");
    // Without diameters only the frequencies are checked.
    if (diameters.empty())
        return std::nullopt;
    for (double d : diameters)
        if (d != d)  // NaN: refused as not above 0
            return CheckSize(SizeName(populations::SphereMode::VelocitiesFromDiameters, false), d);
    const auto [smallest, largest] = std::minmax_element(diameters.begin(), diameters.end());
    return CheckSphereSizes(populations::SphereMode::VelocitiesFromDiameters, *smallest, *largest, p);
}

CumulativeTable EmpiricalTableOf(const TDoubleDynArray& cumulative, const TDoubleDynArray& diameters,
                                 const populations::ParticleProperties& p)
{
    RaiseRefusal(CheckEmpiricalTable(cumulative, diameters, p));
    // The table is built only from values that passed; a refusal leaves through RaiseRefusal as
    // rt::Error.
    return CumulativeTable(cumulative, diameters);
}

std::optional<std::string> CheckGrainPopulation(int c, populations::DistributionKind kind,
                                                const populations::GrainLimits& limits, const AxisShapes& shapes,
                                                const populations::ParticleProperties& p)
{
    // The long and short axes are always checked; the inter axis only when HasInterAxis says the
    // class has one.
    const bool inter = populations::HasInterAxis(c);
    // One table feeds all three loops, so each check reports the long axis first, then the short,
    // then the inter.
    const struct {
        const char* name;
        const populations::AxisLimits& axis;
        long double shape;
        bool used;
    } axes[] = {{"long", limits.Long, shapes.Long, true},
                {"short", limits.Short, shapes.Short, true},
                {"inter", limits.Inter, shapes.Inter, inter}};
    for (const auto& a : axes)
        if (a.used)
            if (auto refusal = CheckSize(("Minimum " + std::string(a.name) + " diameter").c_str(), a.axis.Min))
                return refusal;
    // A shape of 0 divides by 0, a negative one draws below the location,
    // an infinite one the location plus the scale every time.
    if (kind == populations::DistributionKind::Weibull)
        for (const auto& a : axes)
            if (a.used)
                if (auto refusal = CheckSize(("Shape of the " + std::string(a.name) + " diameter").c_str(), a.shape))
                    return refusal;
    // The Reynolds number of an infinite grain is no number.
    for (const auto& a : axes)
        if (a.used && std::isinf(a.axis.Max))
            return "Maximum " + std::string(a.name) + " diameter is out of range!!!";
    // Arithmetic errors raised inside CheckGrainLimits are returned as messages rather than
    // thrown.
    try {
        if (auto refusal = populations::CheckGrainLimits(c, limits, p))
            return refusal;
    } catch (const rt::Error& error) {
        return std::string(error.what());
    }
    // The inter range is worked out for every class but read only for classes 0 and
    // NaturalGrainClass.
    const AxisRange L = RangeOf(kind, limits.Long), S = RangeOf(kind, limits.Short), I = RangeOf(kind, limits.Inter);
    // For example, a short axis drawn up to 0.5 cm against a long minimum of 0.4 cm gives "Maximum
    // short diameter > Minimum long diameter".
    if (c >= 0 && c <= 7)
        if (auto refusal = Apart("short", S, "long", L))
            return refusal;
    if (c == 0) {
        if (auto refusal = Apart("inter", I, "long", L))
            return refusal;
        if (auto refusal = Apart("short", S, "inter", I))
            return refusal;
    }
    // Natural grains have no order check; their shape factor is tested at the all-smallest and
    // all-largest corners.
    if (c == NaturalGrainClass) {
        if (auto refusal = NaturalGrain("Minimum", L.smallest, I.smallest, S.smallest))
            return refusal;
        return NaturalGrain("Maximum", L.largest, I.largest, S.largest);
    }
    return std::nullopt;
}

void CheckDrawnSphere(populations::SphereMode mode, double drawn, const SphereGrains& spheres)
{
    const Outcome<long double> grain = mode == populations::SphereMode::VelocitiesFromDiameters
                                           ? spheres.VelocityMsOf(drawn)
                                           : spheres.FallDiameterMmOf(drawn);
    // A refused outcome is rethrown with its message, so a drawn grain that fails ends the draw.
    RaiseRefusal(grain.ok() ? std::nullopt : std::optional<std::string>(grain.message));
}

void CheckDrawnGrain(int c, long double longMm, long double interMm, long double shortMm)
{
    RaiseRefusal(CheckAxes(c, longMm, interMm, shortMm));
    // The shape factor is tested only after the sizes and the order have passed.
    if (c == NaturalGrainClass)
        RaiseRefusal(CheckNaturalGrain(longMm, interMm, shortMm));
}

void CheckDrawnSphereUnchecked(populations::SphereMode mode, double drawn, const SphereGrains& spheres)
{
    // The results are discarded: the call matters only for the error it throws or the flag it
    // leaves raised.
    if (mode == populations::SphereMode::VelocitiesFromDiameters)
        spheres.VelocityMsUnchecked(drawn);
    else
        spheres.FallDiameterMmUnchecked(drawn);
}

void CheckDrawnGrainUnchecked(int c, long double longMm, long double interMm, long double shortMm)
{
    RaiseRefusal(CheckAxes(c, longMm, interMm, shortMm));
    // The factor is computed without Guarded, so an arithmetic fault leaves a flag raised for the
    // recheck instead of throwing.
    if (c == NaturalGrainClass && !NaturalGrainAccepted(NaturalGrainFactorOf(longMm, interMm, shortMm)))
        throw rt::Error(kNaturalGrainOutOfRange);
}

}  // namespace grains
