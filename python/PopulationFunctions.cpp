// Random populations of spheres and of non-spherical grains, drawn as the
// population windows draw them: the same generator, the same draws in the
// same order, the same values as the windows' lists (at full precision).
#include <pybind11/stl.h>

#include <array>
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
#include "runtime/Random.h"

namespace py = pybind11;
using namespace py::literals;
using populations::DistributionKind;

namespace svpy {

namespace {

// The program's generator is one for the whole process.
std::mutex generatorMutex;

// The distribution names, in the order of the windows' lists.
const char* const kDistributionNames[] = {"uniform", "normal", "lognormal", "exponential", "weibull"};

DistributionKind KindOf(const std::string& name)
{
    for (int k = 0; k < 5; ++k)
        if (name == kDistributionNames[k])
            return static_cast<DistributionKind>(k);
    throw py::value_error("distribution must be one of 'uniform', 'normal', 'lognormal', 'exponential', "
                          "'weibull'" + std::string(name == "empirical" ? "" : ", 'empirical'") + ", not '" +
                          name + "'");
}

// What a run ends on: the first particle that failed and its message.
struct RunFailure {
    long index = -1;
    std::string message;
};

void Seed(const std::optional<std::uint32_t>& seed)
{
    if (seed)
        rt::SetRandSeed(*seed);
    else
        rt::Randomize();
}

// Draws count particles of valuesPerParticle values in the generator's order,
// then works out each particle's values on all cores. A failed draw ends the
// draws there; the run's failure is the first particle that failed.
template <typename DrawOne, typename ValuesOf>
RunFailure RunPopulation(long count, int valuesPerParticle, int columns, const std::optional<std::uint32_t>& seed,
                         DrawOne drawOne, ValuesOf valuesOf, double* out)
{
    RunFailure failure;
    std::vector<double> drawn(static_cast<std::size_t>(count) * valuesPerParticle);
    long drawnCount = 0;
    {
        const std::lock_guard<std::mutex> lock(generatorMutex);
        Seed(seed);
        try {
            for (; drawnCount < count; ++drawnCount)
                drawOne(drawn.data() + drawnCount * valuesPerParticle);
        } catch (const std::exception& error) {
            failure = {drawnCount, error.what()};
        }
    }
    FirstRefusal refusal;
    RunInStretches(drawnCount, [&](long begin, long end) {
        for (long i = begin; i < end && !refusal.Before(i); ++i) {
            try {
                valuesOf(drawn.data() + i * valuesPerParticle, out + i * columns);
            } catch (const std::exception& error) {
                refusal.Offer(i, error.what());
                return;
            }
        }
    });
    if (refusal.Index() >= 0)
        failure = {refusal.Index(), refusal.Message()};
    return failure;
}

py::array_t<double> Table(long rows, int columns)
{
    return py::array_t<double>(std::vector<long>{rows, columns});
}

void CheckCount(long n)
{
    if (n <= 0)
        RaiseValueError(populations::kNoCountText);
}

// The windows draw nothing when a parameter field is empty or "0".
void CheckNotZero(double value, const char* name)
{
    if (value == 0)
        RaiseValueError(std::string(name) + " is 0: the program draws no particle from a parameter of 0");
}

populations::ParticleProperties PropertiesOf(double T, double S, double rho_p)
{
    try {
        return WindowConditions().At(T, S, rho_p);
    } catch (const std::exception& error) {
        RaiseValueError(error.what());
    }
}

void RaiseRunFailure(const RunFailure& failure, long n)
{
    if (failure.index >= 0)
        RaiseElementError(failure.message, {n}, failure.index, false);
}

std::optional<double> Given(const py::object& value)
{
    if (value.is_none())
        return std::nullopt;
    return value.cast<double>();
}

double Required(const py::object& value, const char* name, const std::string& distribution)
{
    const auto given = Given(value);
    if (!given)
        RaiseValueError(std::string(name) + " is needed for the " + distribution + " distribution");
    return *given;
}

// A population table of n rows: the GIL released, the settling law of the
// conditions set up once, the draws and each particle's values worked out by
// RunPopulation, and its first failure raised.
template <typename DrawOne, typename ValuesOf>
py::array_t<double> RunTable(long n, int valuesPerParticle, int columns, const std::optional<std::uint32_t>& seed,
                             const populations::ParticleProperties& properties, DrawOne drawOne, ValuesOf valuesOf)
{
    auto table = Table(n, columns);
    double* out = table.mutable_data();
    RunFailure failure;
    {
        py::gil_scoped_release unlocked;
        const physics::SphereLaw law(properties.ParticleDensity, properties.FluidDensity,
                                     properties.FluidViscosity);
        failure = RunPopulation(
            n, valuesPerParticle, columns, seed, drawOne,
            [&](const double* values, double* row) {
                const auto line = valuesOf(law, values);
                for (int c = 0; c < columns; ++c)
                    row[c] = static_cast<double>(line[c]);
            },
            out);
    }
    RaiseRunFailure(failure, n);
    return table;
}

py::array_t<double> SphereRun(long n, populations::SphereMode mode, const std::optional<std::uint32_t>& seed,
                              const populations::ParticleProperties& properties,
                              const std::function<double()>& draw)
{
    const grains::SphereGrains spheres(properties);
    return RunTable(n, 1, 3, seed, properties, [&](double* values) { values[0] = draw(); },
                    [&](const physics::SphereLaw& law, const double* values) {
                        grains::CheckDrawnSphere(mode, values[0], spheres);
                        return populations::SphereValuesOf(mode, values[0], law, properties.ParticleDensity);
                    });
}

py::array_t<double> SpherePopulation(long n, const std::string& distribution, py::object lower, py::object upper,
                                     py::object mean, py::object scale, py::object shape, py::object cumulative,
                                     py::object diameters, const std::string& drawn,
                                     std::optional<std::uint32_t> seed, double T, double S, double rho_p)
{
    if (drawn != "diameter" && drawn != "velocity")
        RaiseValueError("drawn must be 'diameter' or 'velocity', not '" + drawn + "'");
    const auto mode = drawn == "diameter" ? populations::SphereMode::VelocitiesFromDiameters
                                          : populations::SphereMode::DiametersFromVelocities;
    if (distribution == "empirical") {
        if (mode != populations::SphereMode::VelocitiesFromDiameters)
            RaiseValueError("the empirical distribution draws diameters only");
        if (cumulative.is_none() || diameters.is_none())
            RaiseValueError("cumulative and diameters are needed for the empirical distribution");
        CheckCount(n);
        const auto cum = cumulative.cast<TDoubleDynArray>();
        const auto values = diameters.cast<TDoubleDynArray>();
        if (cum.empty())
            RaiseValueError(populations::kNoDataText);
        const auto properties = PropertiesOf(T, S, rho_p);
        std::optional<CumulativeTable> table;
        try {
            table.emplace(grains::EmpiricalTableOf(cum, values, properties));
        } catch (const std::exception& error) {
            RaiseValueError(error.what());
        }
        return SphereRun(n, mode, seed, properties, [&] { return static_cast<double>(table->Draw()); });
    }
    const DistributionKind kind = KindOf(distribution);
    const double A = Required(lower, "lower", distribution);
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
        B = Required(upper, "upper", distribution);
    }
    CheckCount(n);
    CheckNotZero(B, kind == DistributionKind::Exponential ? "mean" : kind == DistributionKind::Weibull ? "scale" : "upper");
    if (kind == DistributionKind::Weibull)
        CheckNotZero(C, "shape");
    if (const auto refusal = populations::CheckSphereParameters(kind, A, B, C))
        RaiseValueError(refusal->message);
    const auto properties = PropertiesOf(T, S, rho_p);
    if (const auto refusal = grains::CheckSpherePopulation(mode, kind, A, B, properties))
        RaiseValueError(*refusal);
    const populations::DrawParameters parameters{A, B, C};
    return SphereRun(n, mode, seed, properties, [&] { return populations::DrawValue(kind, parameters); });
}

// One axis's parameters as given, in mm: (lower, second) or, for Weibull,
// (lower, second, shape).
std::vector<double> AxisParameters(const py::object& given, const char* axis, DistributionKind kind)
{
    const auto values = given.cast<std::vector<double>>();
    const std::size_t needed = kind == DistributionKind::Weibull ? 3 : 2;
    if (values.size() != needed)
        RaiseValueError(std::string(axis) + " must hold " + (needed == 3 ? "(lower, scale, shape)" : "(lower, second)") +
                        " for this distribution");
    // The window reports any parameter field left at 0; a lower limit of 0
    // gets the population checks' message, as in the batch command.
    for (std::size_t k = 1; k < values.size(); ++k)
        if (values[k] == 0)
            RaiseValueError(populations::kWrongParameters);
    return values;
}

py::array_t<double> GrainPopulation(long n, int shapeClass, const std::string& distribution, py::object longAxis,
                                    py::object shortAxis, py::object interAxis, std::optional<std::uint32_t> seed,
                                    double T, double S, double rho_p)
{
    if (shapeClass < 0 || shapeClass > 8)
        RaiseValueError(rt::kRangeCheckText);
    const DistributionKind kind = KindOf(distribution);
    CheckCount(n);
    const bool threeAxes = populations::HasInterAxis(shapeClass);
    if (threeAxes && interAxis.is_none())
        RaiseValueError("inter_axis is needed for shape classes 0 and 8");
    const auto longP = AxisParameters(longAxis, "long_axis", kind);
    const auto shortP = AxisParameters(shortAxis, "short_axis", kind);
    const auto interP = threeAxes ? AxisParameters(interAxis, "inter_axis", kind) : std::vector<double>{0, 0, 0};
    // The window reads its fields in mm and checks and draws in cm.
    const auto axisOf = [](const std::vector<double>& p) {
        return populations::AxisLimits{physics::CentimetresFromMillimetres(p[0]),
                                       physics::CentimetresFromMillimetres(p[1])};
    };
    populations::GrainLimits limits{axisOf(longP), axisOf(shortP), axisOf(interP)};
    const auto properties = PropertiesOf(T, S, rho_p);
    if (const auto refusal = grains::CheckGrainPopulation(shapeClass, kind, limits, properties))
        RaiseValueError(*refusal);
    const auto drawOf = [&](const populations::AxisLimits& l, const std::vector<double>& p) {
        return populations::DrawParameters{static_cast<double>(l.Min), static_cast<double>(l.Max),
                                           p.size() > 2 ? p[2] : 0.0};
    };
    const populations::AxesParameters axes{drawOf(limits.Long, longP), drawOf(limits.Short, shortP),
                                           drawOf(limits.Inter, interP)};
    return RunTable(
        n, 3, populations::ColumnCount(shapeClass), seed, properties,
        [&](double* axesCm) { populations::DrawGrainAxes(shapeClass, kind, axes, axesCm); },
        [&](const physics::SphereLaw& law, const double* axesCm) {
            grains::CheckDrawnGrain(shapeClass, physics::MillimetresFromCentimetres(axesCm[0]),
                                    physics::MillimetresFromCentimetres(axesCm[2]),
                                    physics::MillimetresFromCentimetres(axesCm[1]));
            return populations::GrainValuesOf(shapeClass, physics::MillimetresFromCentimetres(axesCm[0]),
                                              physics::MillimetresFromCentimetres(axesCm[2]),
                                              physics::MillimetresFromCentimetres(axesCm[1]), law,
                                              properties.ParticleDensity);
        });
}

py::list Names(const TStringDynArray& names)
{
    py::list list;
    for (const auto& name : names)
        list.append(py::str(name));
    return list;
}

}  // namespace
}  // namespace svpy

namespace svpy {

namespace {

const char* const kSphereDoc = R"(sphere_population(n, distribution, lower=None, upper=None, *, mean=None, scale=None, shape=None, cumulative=None, diameters=None, drawn="diameter", seed=None, T=20, S=0, rho_p=2500)

A random population of n spheres, as the program's sphere population window
draws it: an (n, 3) float64 array, one row per particle, with the columns of
the window's list at full precision.

drawn="diameter": a fall diameter (mm) is drawn and the settling law gives
the velocity; columns diameter (mm), settling velocity (m/s), mass (mg).
drawn="velocity": a settling velocity (m/s) is drawn and the inverse law
gives the diameter; columns velocity (m/s), diameter (mm), mass (mg).
The mass is the sphere's volume times the grain density.

Distributions, with their parameters in the unit of the drawn value:

- "uniform": between lower and upper;
- "normal", "lognormal": mean (lower + upper) / 2 and standard deviation
  (upper - lower) / 6, drawn again while below lower;
- "exponential": lower plus an exponential variate of mean ``mean``;
- "weibull": location lower, scale ``scale``, shape ``shape`` (> 1);
- "empirical": a table of cumulative probabilities ``cumulative``
  (ascending, 0 < F <= 1) and ``diameters`` (mm) at them, interpolated
  linearly; diameters only.

The window's checks and messages are kept: "No particles count!" for n <= 0,
"Minimum > Maximum!!!" unless lower < upper, "Minimum > MeanX!!!" unless
lower < mean, "Shape parameter must be greater than 1 otherwise the
distribution is exponential!"; a second parameter or shape of 0 is refused,
since the window draws nothing from it. As in ``settle population``, no
population holds a grain that settling_velocity or fall_diameter refuses:
"Minimum particle diameter must be greater than 0!!!" (or settling
velocity) for lower <= 0, "Maximum particle diameter is out of range!!!"
when the grain of upper (or of lower plus mean or scale) lies beyond the
law, an empirical table's probabilities outside 0 to 1 or diameters
refused likewise; a drawn particle refused all the same (the tail of an
unbounded distribution) raises ValueError naming its row.

The program's generator (a 32-bit linear congruential generator) is seeded
with ``seed`` (0 to 2**32 - 1), or from the clock when seed is None: the
same seed gives the same particles as the window after the same seeding.
The draws run in order on one thread; the particles' values on all cores,
without the GIL. T (degrees Celsius), S (g/kg) and rho_p (kg/m3) give the
water and grain as in settling_velocity, rounded as the window shows them.
A particle the settling law refuses raises ValueError naming its row.
)";

const char* const kGrainDoc = R"(grain_population(n, shape, distribution, long_axis, short_axis, inter_axis=None, *, seed=None, T=20, S=0, rho_p=2500)

A random population of n non-spherical grains of one shape class, as the
program's non-spherical population window draws it: an array of float64,
one row per grain, with the columns of the window's list at full precision:
short axis (mm), intermediate axis (mm), long axis (mm), settling velocity
(m/s), mass (mg) for classes 0 and 8 (5 columns); short axis, long axis,
settling velocity, mass for classes 1 to 7 (4 columns). Natural grains (8)
weigh as the ellipsoid of their axes.

shape: the class 0 to 8, as in shape_velocity. Each axis is drawn from
``distribution`` ("uniform", "normal", "lognormal", "exponential",
"weibull") with its own parameters, in mm: ``(lower, second)``, or for
"weibull" ``(lower, scale, shape)``; second is the upper limit (uniform;
normal and log-normal with mean (lower + second) / 2 and standard deviation
(second - lower) / 6, drawn again while below lower), the mean
(exponential) or the scale (weibull). inter_axis is needed for classes 0
and 8 only. Per grain the long axis is drawn first, then the short, then
the intermediate axis.

The window's checks and messages are kept: "No particles count!" for n <= 0,
"Wrong distribution parameters data" for a parameter of 0, "Minimum long
diameter > Maximum long diameter" (and short, inter) unless second > lower,
and for classes 0 to 7 "Minimum Reynolds number is wrong (Re =  ...)!!!" or
"Maximum ..." when the grain of the lower limits or of the second
parameters lies outside the Reynolds range of the class's law. As in
``settle population``, no population holds a grain that shape_velocity
refuses: "Minimum long diameter must be greater than 0!!!" (short, inter)
for a lower limit not above 0 (checked first), "Maximum short diameter >
Minimum long diameter" unless the axes' ranges lie apart in the order of
their names (classes 0 to 7; for 0 also inter), natural grains beyond
their law ("Maximum grain: Natural grain out of range: ..."); the largest
draw of an axis counts as its upper limit, or its lower limit plus mean
or scale. A drawn grain refused all the same raises ValueError naming its
row.

seed, T, S and rho_p as in sphere_population.
)";

const char* const kColumnsDoc = R"(population_columns(shape=None, drawn="diameter")

The column names of the program's population lists, in the order of the
rows of sphere_population (shape None; drawn "diameter" or "velocity") and
grain_population (shape 0 to 8).

>>> population_columns()
['Diam. (mm)', 'SetVel (m/s)', 'Mass (mg)']
)";

}  // namespace

void AddPopulationFunctions(py::module_& m)
{
    m.def("sphere_population", &SpherePopulation, "n"_a, "distribution"_a, "lower"_a = py::none(),
          "upper"_a = py::none(), py::kw_only(), "mean"_a = py::none(), "scale"_a = py::none(),
          "shape"_a = py::none(), "cumulative"_a = py::none(), "diameters"_a = py::none(), "drawn"_a = "diameter",
          "seed"_a = py::none(), "T"_a = kDefaultTemperature, "S"_a = kDefaultSalinity,
          "rho_p"_a = kDefaultGrainDensity, kSphereDoc);
    m.def("grain_population", &GrainPopulation, "n"_a, "shape"_a, "distribution"_a, "long_axis"_a, "short_axis"_a,
          "inter_axis"_a = py::none(), py::kw_only(), "seed"_a = py::none(), "T"_a = kDefaultTemperature,
          "S"_a = kDefaultSalinity, "rho_p"_a = kDefaultGrainDensity, kGrainDoc);
    m.def(
        "population_columns",
        [](std::optional<int> shape, const std::string& drawn) {
            if (shape) {
                if (*shape < 0 || *shape > 8)
                    RaiseValueError(rt::kRangeCheckText);
                return Names(populations::GrainColumnNames(*shape));
            }
            if (drawn != "diameter" && drawn != "velocity")
                RaiseValueError("drawn must be 'diameter' or 'velocity', not '" + drawn + "'");
            return Names(populations::SphereColumnNames(drawn == "diameter"
                                                            ? populations::SphereMode::VelocitiesFromDiameters
                                                            : populations::SphereMode::DiametersFromVelocities));
        },
        "shape"_a = py::none(), "drawn"_a = "diameter", kColumnsDoc);
}

}  // namespace svpy
