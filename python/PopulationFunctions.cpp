// Random populations of spheres and of non-spherical grains, drawn as the
// population windows draw them: the same generator, the same draws in the
// same order, the same values as the windows' lists (at full precision).
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ElementLoop.h"
#include "ModuleFunctions.h"
#include "WindowConditions.h"
#include "grains/PopulationChecks.h"
#include "grains/Spheres.h"
#include "physics/RandomVariates.h"
#include "physics/SphereSettling.h"
#include "populationlines/ColumnNames.h"
#include "populationlines/GrainLimits.h"
#include "populationlines/NonSphericalPopulation.h"
#include "populationlines/PopulationMessages.h"
#include "populationlines/SphereParameters.h"
#include "populationlines/SpherePopulation.h"
#include "physics/Units.h"
#include "runtime/FloatCheck.h"
#include "runtime/Random.h"

namespace py = pybind11;
using namespace py::literals;
using populations::DistributionKind;

namespace svpy {

namespace {

// The program's generator is one for the whole process.
std::mutex generatorMutex;
// The draws run on one thread: it looks for Ctrl-C between runs of this many.
constexpr long kDrawsBetweenSignalChecks = 4096;

// The distribution names, in the order of the windows' lists.
const char* const kDistributionNames[] = {"uniform", "normal", "lognormal", "exponential", "weibull"};

// Maps a name to the enumerator at its position in kDistributionNames, so the cast assumes
// DistributionKind's first five values follow that list's order; "empirical" never matches here.
DistributionKind KindOf(const std::string& name)
{
    for (int k = 0; k < 5; ++k)
        if (name == kDistributionNames[k])
            return static_cast<DistributionKind>(k);
    // The message offers 'empirical' as a choice except when the rejected name is "empirical"
    // itself, as for grain_population, where distribution="empirical" gets only the five names.
    throw py::value_error("distribution must be one of 'uniform', 'normal', 'lognormal', 'exponential', "
                          "'weibull'" + std::string(name == "empirical" ? "" : ", 'empirical'") + ", not '" +
                          name + "'");
}

// What a run ends on: the first particle that failed and its message.
struct RunFailure {
    // -1 means no particle failed; RaiseRunFailure raises an element error only for an index of 0
    // or more.
    long index = -1;
    std::string message;
    bool interrupted = false;  // Ctrl-C: Python's KeyboardInterrupt is set
};

// The generator's seed as given: None (the clock) or an integer in the
// generator's range, as settle population's --seed takes it.
std::optional<std::uint32_t> SeedOf(const py::object& given)
{
    if (given.is_none())
        return std::nullopt;
    // Accepts any object with __index__, such as a NumPy integer, but refuses bool although Python
    // counts it as an int; a float or string gets the TypeError naming its type.
    if (!PyIndex_Check(given.ptr()) || PyBool_Check(given.ptr()))
        throw py::type_error("seed must be an integer or None, not " +
                             py::str(py::type::of(given).attr("__name__")).cast<std::string>());
    // PyNumber_Index returns a new reference, which reinterpret_steal hands to value; a null
    // return means a Python error is already set, and it is passed on as is.
    PyObject* index = PyNumber_Index(given.ptr());
    if (!index)
        throw py::error_already_set();
    const py::int_ value = py::reinterpret_steal<py::int_>(index);
    // The bounds are compared as Python ints, so a huge or negative seed is refused with its repr
    // before any conversion to 32 bits: 4294967295 passes, 4294967296 and -1 do not.
    if (value < py::int_(0) || value > py::int_(0xFFFFFFFFull))
        RaiseValueError("seed must be " + std::string(populations::kSeedRangeText) + ", not " +
                        py::repr(value).cast<std::string>());
    // After the range check the value fits in std::uint32_t.
    return value.cast<std::uint32_t>();
}

void Seed(const std::optional<std::uint32_t>& seed)
{
    // Called only under generatorMutex, so seeding and the draws that follow cannot interleave
    // with another call's draws.
    if (seed)
        rt::SetRandSeed(*seed);
    else
        rt::Randomize();
}

// How a run works out the row of a drawn particle.
struct ParticleRows {
    // Raises the error that refuses the particle.
    std::function<void(const double* values)> check;
    // The same check without the error flags' tests: an error raised or a
    // flag left raised wherever check raises; it neither clears nor tests them.
    std::function<void(const double* values)> fastCheck;
    // Its row, under the full guards.
    std::function<void(const double* values, double* row)> row;
    // The same row without the error flags' tests: the same when no flag is
    // raised; it neither clears nor tests them.
    std::function<void(const double* values, double* row)> fastRow;
};

// Particles begin .. end - 1 (their values from values on) checked by
// fastCheck, then their rows by fastRow, with one test of the error flags at
// the end; false when an error or a flag was raised, for the block to be made
// again by CheckedRows.
bool FastRows(const ParticleRows& rows, const double* values, int valuesPerParticle, long begin, long end,
              double* out, int columns)
{
    try {
        // Flags left raised by earlier work would otherwise make a clean block look failed.
        rt::ClearErrorFlags();
        // Every particle of the block is checked before any row is written, and an exception of
        // any type hands the whole block to CheckedRows, which writes the rows again.
        const double* v = values;
        for (long i = begin; i < end; ++i, v += valuesPerParticle)
            rows.fastCheck(v);
        v = values;
        for (long i = begin; i < end; ++i, v += valuesPerParticle)
            rows.fastRow(v, out + i * columns);
    } catch (...) {
        return false;
    }
    // The flags are tested once, after the whole block, so a flag raised by any check or row fails
    // the block as a whole.
    return !rt::ErrorFlagRaised();
}

// The same particles one by one under the full guards; false at the first
// one refused, offered to refusal.
bool CheckedRows(const ParticleRows& rows, const double* values, int valuesPerParticle, long begin, long end,
                 double* out, int columns, FirstRefusal& refusal)
{
    // Each particle gets the full check, then its full row; only std::exception is caught, and the
    // first refused particle's index and message go to refusal while the rows before it stay
    // written.
    for (long i = begin; i < end; ++i, values += valuesPerParticle) {
        try {
            rows.check(values);
            rows.row(values, out + i * columns);
        } catch (const std::exception& error) {
            refusal.Offer(i, error.what());
            return false;
        }
    }
    return true;
}

// Draws count particles (draws: see ParticleRunSteps) in the generator's
// order, then works out each particle's row on all cores, a block at a time
// by FastRows when it can. A failed draw ends the draws there; the run's
// failure is the first particle that failed.
RunFailure RunPopulation(long count, int columns, const std::optional<std::uint32_t>& seed,
                         const populations::ParticleRunSteps& draws, const ParticleRows& rows, double* out)
{
    // The draws and the rows are two phases: the generator's sequence is consumed in particle
    // order on one thread, while each row depends only on its particle's drawn values and can be
    // worked out in any order.
    const int valuesPerParticle = draws.valuesPerParticle;
    RunFailure failure;
    // All particles' drawn values are kept, valuesPerParticle per particle: 1000 grains with three
    // axes each take 3000 doubles.
    std::vector<double> drawn(static_cast<std::size_t>(count) * valuesPerParticle);
    long drawnCount = 0;
    InterruptWatch watch;
    {
        // The lock spans the seeding and all draws and ends before the rows are worked out, so the
        // parallel phase does not hold up other calls waiting for the generator.
        const std::lock_guard<std::mutex> lock(generatorMutex);
        Seed(seed);
        std::exception_ptr error;
        try {
            // DrawParticles returns how many particles it drew; between runs of
            // kDrawsBetweenSignalChecks draws it asks the callback whether to go on, and a Ctrl-C
            // seen by watch makes the callback answer false.
            drawnCount = populations::DrawParticles(
                drawn.data(), 0, count, draws, [&](long) { return !watch.Interrupted(); },
                kDrawsBetweenSignalChecks, error);
        } catch (const populations::RunCancelled&) {
            // No rows are worked out after an interrupt; RaiseRunFailure then throws the Python
            // error already set.
            failure.interrupted = true;
            return failure;
        }
        // A failed draw comes back in error rather than as a throw, with drawnCount particles
        // drawn before it; the failure names position drawnCount, e.g. index 10 when particles 0
        // to 9 were drawn.
        if (error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                failure = {drawnCount, e.what()};
            }
        }
    }
    FirstRefusal refusal;
    // Rows are worked out only for the drawnCount particles actually drawn; RunInStretches
    // returning false is taken as an interrupt.
    failure.interrupted = !RunInStretches(drawnCount, [&](long begin, long end) {
        // Each stretch goes through blocks of kFlagBlock particles, the last one cut short at end,
        // and stops once refusal.Before(block) holds or after its own first refusal through the
        // return below.
        for (long block = begin; block < end && !refusal.Before(block); block += kFlagBlock) {
            const long blockEnd = std::min(end, block + kFlagBlock);
            const double* values = drawn.data() + block * valuesPerParticle;
            // CheckedRows runs only for a block FastRows gave up on, so the one-by-one guards cost
            // time only where a particle or a flag needs them.
            if (!FastRows(rows, values, valuesPerParticle, block, blockEnd, out, columns) &&
                !CheckedRows(rows, values, valuesPerParticle, block, blockEnd, out, columns, refusal))
                return;
        }
    });
    // Every refused index lies below drawnCount, so a refusal, when there is one, comes before a
    // failed draw and replaces it as the run's first failure.
    if (refusal.Index() >= 0) {
        failure.index = refusal.Index();
        failure.message = refusal.Message();
    }
    return failure;
}

py::array_t<double> Table(long rows, int columns)
{
    // A rows by columns array that is not zero-filled; on a failed run it is never returned,
    // because RaiseRunFailure throws first.
    return py::array_t<double>(std::vector<long>{rows, columns});
}

void CheckCount(long n)
{
    // Count 0 or below gets the window's message.
    if (n <= 0)
        RaiseValueError(populations::kNoCountText);
}

populations::ParticleProperties PropertiesOf(double T, double S, double rho_p)
{
    // Any std::exception from the conditions becomes a ValueError with the same text;
    // RaiseValueError never returns, so no value is needed after the catch.
    try {
        return WindowConditions().At(T, S, rho_p);
    } catch (const std::exception& error) {
        RaiseValueError(error.what());
    }
}

void RaiseRunFailure(const RunFailure& failure, long n)
{
    // The interrupt's Python error was already set during the run, so error_already_set carries it
    // out.
    if (failure.interrupted)
        throw py::error_already_set();
    // The index is taken against the one-dimensional shape {n}, so a refusal at row 3 reads "(at
    // index 3)" with index attribute 3; with no failure the function returns normally.
    if (failure.index >= 0)
        RaiseElementError(failure.message, {n}, failure.index, false);
}

// A sequence of numbers (list, tuple, array); anything else is a TypeError.
std::vector<double> NumbersOf(const py::object& given, const char* name)
{
    try {
        // On a cast failure the TypeError names the given object's type: cumulative=5 gives
        // "cumulative must be a sequence of numbers, not int".
        return given.cast<std::vector<double>>();
    } catch (const py::cast_error&) {
        throw py::type_error(std::string(name) + " must be a sequence of numbers, not " +
                             py::str(py::type::of(given).attr("__name__")).cast<std::string>());
    }
}

std::optional<double> Given(const py::object& value)
{
    // None means the parameter was left out; anything else must convert to a double.
    if (value.is_none())
        return std::nullopt;
    return value.cast<double>();
}

double Required(const py::object& value, const char* name, const std::string& distribution)
{
    const auto given = Given(value);
    // The error names the keyword and the distribution, e.g. "max is needed for the uniform
    // distribution".
    if (!given)
        RaiseValueError(std::string(name) + " is needed for the " + distribution + " distribution");
    return *given;
}

// A population table of n rows: the GIL released, the settling law of the
// conditions set up once, the draws and each particle's values worked out by
// RunPopulation, and its first failure raised. check raises the error that
// refuses a particle, fastCheck likewise without the error flags' tests;
// valuesOf(law, values) and fastValuesOf give its values under the full
// guards and without them.
template <typename Check, typename FastCheck, typename ValuesOf, typename FastValuesOf>
py::array_t<double> RunTable(long n, int columns, const std::optional<std::uint32_t>& seed,
                             const populations::ParticleProperties& properties,
                             const populations::ParticleRunSteps& draws, Check check, FastCheck fastCheck,
                             ValuesOf valuesOf, FastValuesOf fastValuesOf)
{
    // The array is made while the GIL is still held, before it is released below.
    auto table = Table(n, columns);
    double* out = table.mutable_data();
    RunFailure failure;
    {
        // From here to the end of the block no Python object may be touched: the draws, checks and
        // rows run with the GIL released, the rows on several threads.
        py::gil_scoped_release unlocked;
        // One law per call, shared by all threads and passed to each valuesOf call.
        const physics::SphereLaw law(properties.ParticleDensity, properties.FluidDensity,
                                     properties.FluidViscosity);
        // Copies the first columns entries of a particle's values into its row, converting each to
        // double.
        const auto toRow = [columns](const auto& line, double* row) {
            for (int c = 0; c < columns; ++c)
                row[c] = static_cast<double>(line[c]);
        };
        ParticleRows rows;
        rows.check = check;
        rows.fastCheck = fastCheck;
        // These capture law, valuesOf and toRow by reference; all of them live until RunPopulation
        // returns inside this block.
        rows.row = [&](const double* values, double* row) { toRow(valuesOf(law, values), row); };
        rows.fastRow = [&](const double* values, double* row) { toRow(fastValuesOf(law, values), row); };
        failure = RunPopulation(n, columns, seed, draws, rows, out);
    }
    // Raised only after the GIL is taken back at the block's end, since building the Python
    // exception needs it.
    RaiseRunFailure(failure, n);
    return table;
}

py::array_t<double> SphereRun(long n, populations::SphereMode mode, const std::optional<std::uint32_t>& seed,
                              const populations::ParticleProperties& properties,
                              const populations::SphereDraw& draw)
{
    // spheres and draw are captured by reference in the lambdas below, which are used only while
    // this call runs.
    const grains::SphereGrains spheres(properties);
    populations::ParticleRunSteps draws;
    draws.draw = [&](double* values) { values[0] = draw.draw(); };
    draws.fastDraw = [&](double* values) { values[0] = draw.fastDraw(); };
    // Three columns per sphere; the check, fast check and value functions each read the particle's
    // single drawn value, values[0].
    return RunTable(
        n, 3, seed, properties, draws, [&](const double* values) { grains::CheckDrawnSphere(mode, values[0], spheres); },
        [&](const double* values) { grains::CheckDrawnSphereUnchecked(mode, values[0], spheres); },
        [&](const physics::SphereLaw& law, const double* values) {
            return populations::SphereValuesOf(mode, values[0], law, properties.ParticleDensity);
        },
        [&](const physics::SphereLaw& law, const double* values) {
            return populations::SphereValuesOfUnchecked(mode, values[0], law, properties.ParticleDensity);
        });
}

populations::SphereMode ModeOf(const std::string& mode)
{
    if (mode != "diameters" && mode != "velocities")
        RaiseValueError("mode must be 'diameters' or 'velocities', not '" + mode + "'");
    // "diameters" draws diameters and computes velocities; "velocities" draws velocities and
    // computes diameters.
    return mode == "diameters" ? populations::SphereMode::VelocitiesFromDiameters
                               : populations::SphereMode::DiametersFromVelocities;
}

py::array_t<double> SpherePopulation(long n, const std::string& distribution, py::object lower, py::object upper,
                                     py::object mean, py::object scale, py::object shape, py::object cumulative,
                                     py::object diameters, const std::string& modeName,
                                     py::object seedGiven, double T, double S, double rho_p)
{
    // Seed and mode are parsed before anything else, so a bad seed or mode is reported ahead of
    // missing parameters or a bad count.
    const auto seed = SeedOf(seedGiven);
    const auto mode = ModeOf(modeName);
    // The empirical branch does not read min, max, mean, scale or shape, even when they are given.
    if (distribution == "empirical") {
        if (mode != populations::SphereMode::VelocitiesFromDiameters)
            RaiseValueError("the empirical distribution draws diameters only");
        // Checked before the count, so a missing table is reported first even for count 0.
        if (cumulative.is_none() || diameters.is_none())
            RaiseValueError("cumulative and diameters are needed for the empirical distribution");
        CheckCount(n);
        const auto cum = NumbersOf(cumulative, "cumulative");
        const auto values = NumbersOf(diameters, "diameters");
        // An empty probability list gets the window's no-data message.
        if (cum.empty())
            RaiseValueError(populations::kNoDataText);
        const auto properties = PropertiesOf(T, S, rho_p);
        std::optional<CumulativeTable> table;
        // The table is built inside the try so its errors become ValueError; the optional keeps it
        // alive past the try for SphereRun.
        try {
            table.emplace(grains::EmpiricalTableOf(cum, values, properties));
        } catch (const std::exception& error) {
            RaiseValueError(error.what());
        }
        return SphereRun(n, mode, seed, properties, populations::SphereDrawOf(*table));
    }
    const DistributionKind kind = KindOf(distribution);
    // A is min for every distribution; B is the mean for exponential, the scale for weibull and
    // max for the others; C is the weibull shape and 0 otherwise.
    const double A = Required(lower, "min", distribution);
    double B = 0;
    double C = 0;
    switch (kind) {
    case DistributionKind::Exponential:
        B = Required(mean, "mean", distribution);
        break;
    case DistributionKind::Weibull:
        B = Required(scale, "scale", distribution);
        C = Required(shape, "shape", distribution);
        break;
    default:
        B = Required(upper, "max", distribution);
    }
    // Parameters are checked for presence before the count and for their values after it: count 0
    // with max missing reports max.
    CheckCount(n);
    // Checks of the parameters alone come before the water conditions are worked out; the check
    // against the settling law comes after.
    if (const auto refusal = populations::CheckSphereParameters(kind, A, B, C))
        RaiseValueError(refusal->message);
    const auto properties = PropertiesOf(T, S, rho_p);
    if (const auto refusal = grains::CheckSpherePopulation(mode, kind, A, B, C, properties))
        RaiseValueError(*refusal);
    const populations::DrawParameters parameters{A, B, C};
    return SphereRun(n, mode, seed, properties, populations::SphereDrawOf(kind, parameters));
}

// One axis's parameters as given, in mm: (min, second) or, for Weibull,
// (min, scale, shape).
std::vector<double> AxisParameters(const py::object& given, const char* axis, DistributionKind kind)
{
    const auto values = NumbersOf(given, axis);
    // Weibull takes (min, scale, shape), the others (min, second): a uniform axis of 0.5 to 2 mm
    // is (0.5, 2).
    const std::size_t needed = kind == DistributionKind::Weibull ? 3 : 2;
    if (values.size() != needed)
        RaiseValueError(std::string(axis) + " must hold " + (needed == 3 ? "(min, scale, shape)" : "(min, second)") +
                        " for this distribution");
    return values;
}

py::array_t<double> GrainPopulation(long n, int shapeClass, const std::string& distribution, py::object longAxis,
                                    py::object interAxis, py::object shortAxis, py::object seedGiven,
                                    double T, double S, double rho_p)
{
    const auto seed = SeedOf(seedGiven);
    // The class is checked before the distribution name, so a bad class is reported ahead of a bad
    // name.
    if (shapeClass < 0 || shapeClass > 8)
        RaiseValueError(rt::kRangeCheckText);
    const DistributionKind kind = KindOf(distribution);
    CheckCount(n);
    const bool threeAxes = populations::HasInterAxis(shapeClass);
    // inter_axis is required only for classes with an intermediate axis; for the others a given
    // inter_axis is not read.
    if (threeAxes && interAxis.is_none())
        RaiseValueError("inter_axis is needed for shape classes 0 and 8");
    // short_axis defaults to None in the signature but is required for every class; leaving it out
    // is a TypeError, as for a missing argument.
    if (shortAxis.is_none())
        throw py::type_error("grain_population() needs short_axis");
    const auto longP = AxisParameters(longAxis, "long_axis", kind);
    const auto shortP = AxisParameters(shortAxis, "short_axis", kind);
    // Without an intermediate axis its parameters are zeros, which give limits of 0 to 0 and a
    // shape of 0.
    const auto interP = threeAxes ? AxisParameters(interAxis, "inter_axis", kind) : std::vector<double>{0, 0, 0};
    // The window reads its fields in mm and checks and draws in cm.
    const auto axisOf = [](const std::vector<double>& p) {
        return populations::AxisLimits{physics::CentimetresFromMillimetres(p[0]),
                                       physics::CentimetresFromMillimetres(p[1])};
    };
    populations::GrainLimits limits{axisOf(longP), axisOf(shortP), axisOf(interP)};
    const auto shapeOf = [](const std::vector<double>& p) { return p.size() > 2 ? p[2] : 0.0; };
    const grains::AxisShapes shapes{shapeOf(longP), shapeOf(shortP), shapeOf(interP)};
    const auto properties = PropertiesOf(T, S, rho_p);
    if (const auto refusal = grains::CheckGrainPopulation(shapeClass, kind, limits, shapes, properties))
        RaiseValueError(*refusal);
    // Draw parameters in cm: min and second from the converted limits, plus the weibull shape or
    // 0.
    const auto drawOf = [&](const populations::AxisLimits& l, const std::vector<double>& p) {
        return populations::DrawParameters{static_cast<double>(l.Min), static_cast<double>(l.Max), shapeOf(p)};
    };
    const populations::AxesParameters axes{drawOf(limits.Long, longP), drawOf(limits.Short, shortP),
                                           drawOf(limits.Inter, interP)};
    populations::ParticleRunSteps draws;
    // Three cm values per grain, one per axis, whether or not the class has an intermediate axis.
    draws.valuesPerParticle = 3;
    draws.draw = [&](double* axesCm) { populations::DrawGrainAxes(shapeClass, kind, axes, axesCm); };
    draws.fastDraw = [&](double* axesCm) { populations::DrawGrainAxesUnchecked(shapeClass, kind, axes, axesCm); };
    const auto mm = [](double cm) { return physics::MillimetresFromCentimetres(cm); };
    // The full and unchecked value functions share these steps: the drawn cm values go back to mm,
    // are passed as axesCm[0], axesCm[2], axesCm[1], and the result is reordered in place into the
    // order of the class's field names.
    const auto valuesOf = [&](auto grainValuesOf, const physics::SphereLaw& law, const double* axesCm) {
        auto values = grainValuesOf(shapeClass, mm(axesCm[0]), mm(axesCm[2]), mm(axesCm[1]), law,
                                    properties.ParticleDensity);
        populations::GrainValuesToFieldOrder(shapeClass, values.data());
        return values;
    };
    // The record width depends on the class: five fields for classes 0 and 8, four for 1 to 7, as
    // the docstring lists them.
    return RunTable(
        n, populations::ColumnCount(shapeClass), seed, properties, draws,
        [&](const double* axesCm) { grains::CheckDrawnGrain(shapeClass, mm(axesCm[0]), mm(axesCm[2]), mm(axesCm[1])); },
        [&](const double* axesCm) {
            grains::CheckDrawnGrainUnchecked(shapeClass, mm(axesCm[0]), mm(axesCm[2]), mm(axesCm[1]));
        },
        [&](const physics::SphereLaw& law, const double* axesCm) {
            return valuesOf(populations::GrainValuesOf, law, axesCm);
        },
        [&](const physics::SphereLaw& law, const double* axesCm) {
            return valuesOf(populations::GrainValuesOfUnchecked, law, axesCm);
        });
}

py::list Names(const TStringDynArray& names)
{
    // Each name becomes a Python str, in the array's order.
    py::list list;
    for (const auto& name : names)
        list.append(py::str(name));
    return list;
}

}  // namespace
}  // namespace svpy

namespace svpy {

namespace {

const char* const kSphereDoc = R"(sphere_population(count, distribution, min=None, max=None, *, mean=None, scale=None, shape=None, cumulative=None, diameters=None, mode="diameters", seed=None, temperature=20, salinity=0, grain_density=2500)

A random population of ``count`` spheres, as the program's sphere population
window draws it (and ``settle population``, whose options the keywords are
named after): a structured NumPy array, one record per particle, with the
fields of the command's CSV columns, at full precision (with pandas,
``pandas.DataFrame(result)`` makes it a table).

mode="diameters": a fall diameter (mm) is drawn and the settling law gives
the velocity; fields diameter_mm, velocity_m_s, mass_mg.
mode="velocities": a settling velocity (m/s) is drawn and the inverse law
gives the diameter; fields velocity_m_s, diameter_mm, mass_mg.
The mass is the sphere's volume times the grain density.

Distributions, with their parameters in the unit of the drawn value:

- "uniform": between min and max;
- "normal", "lognormal": mean (min + max) / 2 and standard deviation
  (max - min) / 6, drawn again while below min;
- "exponential": min plus an exponential variate of mean ``mean``;
- "weibull": location min, scale ``scale``, shape ``shape`` (> 1);
- "empirical": a table of cumulative probabilities ``cumulative``
  (ascending, from 0 to 1) and ``diameters`` (mm) at them, interpolated
  linearly; diameters only. Both are sequences of numbers (TypeError
  otherwise).

The window's checks and messages are kept: "No particles count!" for
count <= 0, "Minimum > Maximum!!!" unless min < max, "Minimum > MeanX!!!"
unless min < mean, "Shape parameter must be greater than 1 otherwise the
distribution is exponential!". As in ``settle population``, with the same
messages, no population holds a grain that settling_velocity or
fall_diameter refuses, nor one of a meaningless distribution:
"Minimum particle diameter must be greater than 0!!!" (or settling
velocity) for min <= 0, "Scale parameter must be greater than 0!!!" for a
weibull scale <= 0 (it would draw min every time, or below it), "Shape
parameter is out of range!!!" for an infinite shape, "Maximum particle
diameter is out of range!!!"
when the grain of max (or of min plus mean or scale) lies beyond the law,
an empirical table's probabilities outside 0 to 1 or diameters refused
likewise; a drawn particle refused all the same (the tail of an unbounded
distribution) raises ValueError naming its row.

The program's generator (a 32-bit linear congruential generator) is seeded
with ``seed`` (an integer from 0 to 4294967295, ValueError otherwise), or
from the clock when seed is None: the
same seed gives the same particles as the window after the same seeding.
The draws run in order on one thread; the particles' values on all cores,
without the GIL. temperature (degrees Celsius), salinity (practical
salinity) and grain_density (kg/m3) give the water and grain as in
settling_velocity, rounded as the window shows them. A particle the
settling law refuses raises ValueError naming its row.
)";

const char* const kGrainDoc = R"(grain_population(count, shape_class, distribution, long_axis, inter_axis=None, short_axis=None, *, seed=None, temperature=20, salinity=0, grain_density=2500)

A random population of ``count`` non-spherical grains of one shape class, as
the program's non-spherical population window draws it: a structured NumPy
array, one record per grain, with the fields of the command's CSV columns at
full precision: long_mm, inter_mm, short_mm, velocity_m_s, mass_mg for
classes 0 and 8; long_mm, short_mm, velocity_m_s, mass_mg for classes 1 to
7. Natural grains (8) weigh as the ellipsoid of their axes.

shape_class: 0 to 8, as in shape_velocity. Each axis is drawn from
``distribution`` ("uniform", "normal", "lognormal", "exponential",
"weibull") with its own parameters, in mm, a sequence (TypeError otherwise):
``(min, second)``, or for "weibull" ``(min, scale, shape)``; second is the
maximum (uniform; normal and log-normal with mean (min + second) / 2 and
standard deviation (second - min) / 6, drawn again while below min), the
mean (exponential) or the scale (weibull). inter_axis is needed for classes
0 and 8 only; short_axis always. Per grain the long axis is drawn first,
then the short, then the intermediate axis.

The window's checks and messages are kept: "No particles count!" for
count <= 0, "Minimum long diameter > Maximum long diameter" (and short,
inter) unless second > min, and for classes 0 to 7 "Minimum Reynolds number is wrong
(Re =  ...)!!!" or "Maximum ..." when the grain of the minima or of the
second parameters lies outside the Reynolds range of the class's law. As
in ``settle population``, with the same messages, no population holds a
grain that shape_velocity refuses: "Minimum long diameter must be greater
than 0!!!" (short, inter) for a minimum not above 0 (checked first), "Shape
of the long diameter must be greater than 0!!!" for a weibull shape not
above 0 ("... is out of range!!!" if infinite), "Maximum long diameter is
out of range!!!" for an infinite second parameter, "Maximum short diameter >
Minimum long diameter" unless the axes' ranges lie apart in the order of
their names (classes 0 to 7; for 0 also inter), natural grains beyond
their law ("Maximum grain: Natural grain out of range: ..."); the largest
draw of an axis counts as its maximum, or its minimum plus mean or scale.
A drawn grain refused all the same raises ValueError naming its row.

seed, temperature, salinity and grain_density as in sphere_population.
)";

const char* const kColumnsDoc = R"(population_columns(shape_class=None, mode="diameters")

The field names of the records of sphere_population (shape_class None;
mode "diameters" or "velocities") and grain_population (shape_class 0 to 8):
the column names of ``settle population --format csv``.

>>> population_columns()
['diameter_mm', 'velocity_m_s', 'mass_mg']
)";

}  // namespace

void AddPopulationFunctions(py::module_& m)
{
    // Arguments after py::kw_only() can be given only by keyword; temperature, salinity and
    // grain_density take the module's shared defaults.
    m.def("sphere_population", &SpherePopulation, "count"_a, "distribution"_a, "min"_a = py::none(),
          "max"_a = py::none(), py::kw_only(), "mean"_a = py::none(), "scale"_a = py::none(),
          "shape"_a = py::none(), "cumulative"_a = py::none(), "diameters"_a = py::none(), "mode"_a = "diameters",
          "seed"_a = py::none(), "temperature"_a = kDefaultTemperature, "salinity"_a = kDefaultSalinity,
          "grain_density"_a = kDefaultGrainDensity, kSphereDoc);
    // inter_axis and short_axis may be positional, so for a class without an intermediate axis
    // short_axis goes by keyword or fifth after a None.
    m.def("grain_population", &GrainPopulation, "count"_a, "shape_class"_a, "distribution"_a, "long_axis"_a,
          "inter_axis"_a = py::none(), "short_axis"_a = py::none(), py::kw_only(), "seed"_a = py::none(),
          "temperature"_a = kDefaultTemperature, "salinity"_a = kDefaultSalinity,
          "grain_density"_a = kDefaultGrainDensity, kGrainDoc);
    // When shape_class is given, mode is not read; without it, a bad mode raises through ModeOf.
    m.def(
        "population_columns",
        [](std::optional<int> shape, const std::string& mode) {
            if (shape) {
                if (*shape < 0 || *shape > 8)
                    RaiseValueError(rt::kRangeCheckText);
                return Names(populations::GrainFieldNames(*shape));
            }
            return Names(populations::SphereFieldNames(ModeOf(mode)));
        },
        "shape_class"_a = py::none(), "mode"_a = "diameters", kColumnsDoc);
}

}  // namespace svpy
