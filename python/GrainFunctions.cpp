// One grain at a time, as the main window computes it: spheres from a fall
// diameter or a settling velocity, and grains of the nine shape classes.
#include <cmath>
#include <limits>

#include "ElementLoop.h"
#include "ModuleFunctions.h"
#include "WindowConditions.h"
#include "grains/GrainMessages.h"
#include "grains/Shapes.h"
#include "grains/Spheres.h"
#include "physics/Units.h"
#include "runtime/Errors.h"

namespace py = pybind11;
using namespace py::literals;

namespace svpy {

namespace {

// Marks a sphere with no sieve diameter: a result of NaN with no error.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// An outcome that is not ok becomes an rt::Error carrying its message, which refuses the element;
// an ok one yields its value.
template <typename T>
T ValueOrRaise(const grains::Outcome<T>& outcome)
{
    if (!outcome.ok())
        throw rt::Error(outcome.message);
    return *outcome.value;
}

// Arguments of the sphere kernels: the grain's value, T, S, grain density.
// The spheres of the conditions are worked out once for all the elements
// that share them.
struct SphereKernel {
    // The four arguments arrive in the order DefSphere passes them: a[0] the diameter or velocity,
    // a[1] temperature, a[2] salinity, a[3] grain density.
    static constexpr int Arity = 4;
    WindowConditions conditions;
    // At must run before Spheres so the spheres read belong to this element's water and grain
    // density; Elementwise copies the kernel once per stretch, so what conditions keeps lasts only
    // through that stretch.
    const grains::SphereGrains& Spheres(const double* a)
    {
        conditions.At(a[1], a[2], a[3]);
        return conditions.Spheres();
    }
};

struct VelocityKernel : SphereKernel {
    double operator()(const double* a)
    {
        // The cast narrows the computed value to the float64 the result array holds.
        return static_cast<double>(ValueOrRaise(Spheres(a).VelocityMsOf(a[0])));
    }
    // Without the error flags' tests: the element loop's fast path.
    double Unchecked(const double* a) { return static_cast<double>(Spheres(a).VelocityMsUnchecked(a[0])); }
};

// No Unchecked member, so every block of this kernel, and of the sieve and shape kernels below,
// goes straight to CheckedBlock.
struct FallDiameterKernel : SphereKernel {
    double operator()(const double* a)
    {
        return static_cast<double>(ValueOrRaise(Spheres(a).FallDiameterMmOf(a[0])));
    }
};

// A sphere beyond the sieve map gives NaN instead of an error, so errors="raise" does not stop
// there.
double SieveDiameterOf(const grains::Sphere& sphere)
{
    return sphere.HasSieveDiameter ? static_cast<double>(sphere.SieveDiameterMm) : kNoValue;
}

struct SieveFromDiameterKernel : SphereKernel {
    // An error from OfFallDiameter still refuses the element; only a missing sieve diameter gives
    // NaN.
    double operator()(const double* a) { return SieveDiameterOf(ValueOrRaise(Spheres(a).OfFallDiameter(a[0]))); }
};

struct SieveFromVelocityKernel : SphereKernel {
    // Same as above, from a velocity through OfVelocity.
    double operator()(const double* a) { return SieveDiameterOf(ValueOrRaise(Spheres(a).OfVelocity(a[0]))); }
};

// Arguments of the shape kernels: class, long, intermediate and short axis, T, S, grain density.
struct ShapeKernel {
    // a[0] shape class, a[1] to a[3] long, intermediate and short axis, a[4] to a[6] temperature,
    // salinity and grain density, matching the list in DefShape.
    static constexpr int Arity = 7;
    WindowConditions conditions;
    // Class 3.0 passes; 3.5, -1 and 9 are refused through raiseRangeCheck before the cast to int,
    // so the cast only ever sees 0 to 8. NaN never gets here, since ElementArguments turns an
    // element with a NaN argument into NaN first.
    grains::Shape Shape(const double* a)
    {
        // The classes are the integers 0 to 8; anything else is out of range.
        if (!(a[0] >= 0 && a[0] <= 8) || a[0] != std::floor(a[0]))
            rt::raiseRangeCheck();
        // The conditions are set to this element's water and grain density inside the call, so
        // ShapeOf gets them together with the class and the three axes.
        return ValueOrRaise(grains::ShapeOf(static_cast<int>(a[0]), a[1], a[2], a[3], conditions.At(a[4], a[5], a[6])));
    }
};

struct ShapeVelocityKernel : ShapeKernel {
    // The whole shape is worked out and one field kept; a class the shape refuses raises before
    // either field is read.
    double operator()(const double* a) { return static_cast<double>(Shape(a).VelocityMs); }
};

struct ShapeReynoldsKernel : ShapeKernel {
    double operator()(const double* a) { return static_cast<double>(Shape(a).Reynolds); }
};

// These macros are pieces of docstrings, joined with the neighbouring literals at compile time;
// the conditions text is shared by all six functions.
#define SV_SALINITY_DOC \
    "    Practical salinity (PSS-78), the salinity the 1980 equation of state of\n" \
    "    sea water takes; the program's window labels it g/kg.\n"

#define SV_CONDITIONS_DOC \
    "temperature : array_like, default 20\n" \
    "    Water temperature, degrees Celsius.\n" \
    "salinity : array_like, default 0\n" \
    SV_SALINITY_DOC \
    "    Water outside 0 to 40 degrees Celsius and salinity 0 to 42 lies outside\n" \
    "    the range its equations were fitted for: computed all the same (see\n" \
    "    water_in_range); water whose density or viscosity comes out not above 0\n" \
    "    is refused (\"Water viscosity must be greater than 0!!!\").\n" \
    "grain_density : array_like, default 2500\n" \
    "    Grain (particle) density, kg/m3.\n" \
    "exact_fluid : bool, default False\n" \
    "    Compute with the water's unrounded density and viscosity (the batch\n" \
    "    command's --exact-fluid) instead of the window's rounded ones.\n" \
    "errors : {\"raise\", \"nan\"}\n" \
    "    \"raise\": ValueError for the first refused element (its index in the\n" \
    "    message and in the exception's ``index``); \"nan\": NaN there instead.\n"

#define SV_FLUID_NOTE \
    "The water's density and viscosity are those of water_density and\n" \
    "water_viscosity, rounded as the program's window shows them (3 decimals in\n" \
    "kg/m3, 7 decimals in kg/(m s)) before the settling law takes them, so the\n" \
    "results equal the window's. Computed in 80-bit extended precision from the\n" \
    "float64 arguments: the batch command, reading a short decimal text such as\n" \
    "0.1 into 80 bits, can differ in the last digit from a call with the float64\n" \
    "nearest to it; given the float64's exact decimal expansion it gives the same.\n"

// Each doc string starts with the signature line as Python's help shows it, then the sections
// NumPy docstrings use.
const char* const kVelocityDoc = "settling_velocity(diameter, temperature=20, salinity=0, grain_density=2500, *, exact_fluid=False, errors=\"raise\")\n\n"
    "Settling velocity of a sphere of fall diameter ``diameter``, in m/s.\n\n"
    "The sphere settling law: five fitted branches of the dimensionless velocity\n"
    "W* over the dimensionless diameter D*, valid up to D* = 1750.\n"
    SV_FLUID_NOTE
    "\nParameters\n----------\n"
    "diameter : array_like\n"
    "    Fall diameter, mm. Beyond the law's range (D* > 1750, about 71.5 mm in\n"
    "    water at 20 degrees; also an infinite diameter) it is refused with\n"
    "    \"Particle diameter is out of range!!!\"; a diameter not above 0 with\n"
    "    \"Particle diameter must be greater than 0!!!\".\n"
    SV_CONDITIONS_DOC
    "\nA grain density not above the water's is refused with\n"
    "\"Grain density <= Water density!!!\", as by settle.\n"
    "\nReturns\n-------\nfloat or ndarray of float64, m/s, in the broadcast shape of the arguments.\n"
    "\nExamples\n--------\n>>> round(settling_velocity(1.0), 7)\n0.1480443\n";

const char* const kFallDiameterDoc = "fall_diameter(velocity, temperature=20, salinity=0, grain_density=2500, *, exact_fluid=False, errors=\"raise\")\n\n"
    "Fall diameter of a sphere settling at ``velocity``, in mm.\n\n"
    "The closed-form inverse of the sphere settling law (four thresholds of the\n"
    "dimensionless velocity W*).\n"
    SV_FLUID_NOTE
    "\nParameters\n----------\n"
    "velocity : array_like\n"
    "    Settling velocity, m/s. A velocity whose diameter lies beyond the law's\n"
    "    range (D* > 1750, about 1.66 m/s in water at 20 degrees) is refused with\n"
    "    \"Particle diameter is out of range!!!\"; a velocity not above 0 with\n"
    "    \"Settling velocity must be greater than 0!!!\", an infinite one with\n"
    "    \"Settling velocity is out of range!!!\".\n"
    SV_CONDITIONS_DOC
    "\nReturns\n-------\nfloat or ndarray of float64, mm, in the broadcast shape of the arguments.\n"
    "\nExamples\n--------\n>>> round(fall_diameter(0.1), 7)\n0.6886112\n";

const char* const kSieveDoc = "sieve_diameter(diameter, temperature=20, salinity=0, grain_density=2500, *, exact_fluid=False, errors=\"raise\")\n\n"
    "Sieve diameter of a grain of fall diameter ``diameter``, in mm: the diameter sieving\n"
    "would report.\n\n"
    "The grain's settling velocity (settling_velocity) is mapped to the\n"
    "dimensionless velocity of the sieve-equivalent sphere (four fitted\n"
    "branches, up to W* = 17.4857), whose diameter is the result. Beyond the\n"
    "map's range there is no value: NaN, without an error (the program leaves\n"
    "the field empty).\n"
    SV_FLUID_NOTE
    "\nParameters\n----------\n"
    "diameter : array_like\n"
    "    Fall diameter, mm; refused as by settling_velocity.\n"
    SV_CONDITIONS_DOC
    "\nReturns\n-------\nfloat or ndarray of float64, mm (NaN: no value).\n"
    "\nExamples\n--------\n>>> round(sieve_diameter(1.0), 4)\n1.4258\n";

const char* const kSieveFromVelocityDoc =
    "sieve_diameter_from_velocity(velocity, temperature=20, salinity=0, grain_density=2500, *, exact_fluid=False,\n"
    "                             errors=\"raise\")\n\n"
    "Sieve diameter of a grain settling at ``velocity``, in mm.\n\n"
    "The fall diameter of W (fall_diameter), then its sieve diameter as in\n"
    "sieve_diameter. NaN where the sieve map has no value.\n"
    SV_FLUID_NOTE
    "\nParameters\n----------\n"
    "velocity : array_like\n"
    "    Settling velocity, m/s; refused as by fall_diameter.\n"
    SV_CONDITIONS_DOC
    "\nReturns\n-------\nfloat or ndarray of float64, mm (NaN: no value).\n";

// Through SV_CONDITIONS_DOC this block also carries the text on water, grain density and errors
// for both shape functions.
#define SV_SHAPE_PARAMETERS_DOC \
    "\nParameters\n----------\n" \
    "shape_class : array_like of int\n" \
    "    Shape class: 0 ellipsoid, 1 spheroid, 2 prolate spheroid, 3 and 4 oblate\n" \
    "    spheroid (Re 13-508 and 808-4150), 5 disc, 6 and 7 cylinder or rod\n" \
    "    (Re 0.0794-1.438 and 1.438-308), 8 natural grains. Anything else is\n" \
    "    refused with \"Range check error\".\n" \
    "long_axis, inter_axis, short_axis : array_like\n" \
    "    Full lengths of the long, intermediate and short axis, mm, in that\n" \
    "    order. The intermediate axis enters classes 0 and 8 only (default 0;\n" \
    "    short_axis is required: give it by name to leave inter_axis out). For classes 1 to 7 a\n" \
    "    short axis above the long one is refused with \"Short axis > Long axis!!!\";\n" \
    "    ellipsoids (0) need long >= inter >= short (\"Inter axis > Long axis!!!\",\n" \
    "    \"Short axis > Inter axis!!!\"). An axis not above 0 is refused with\n" \
    "    \"Long axis must be greater than 0!!!\" (or Inter, Short). A natural\n" \
    "    grain whose fitted factor lies outside 0.813 to 1 (geometric-mean\n" \
    "    diameter above about 2.2 mm), where the law would have it settle\n" \
    "    upwards, is refused with \"Natural grain out of range: its shape factor\n" \
    "    lies outside 0.813 to 1!!!\".\n" \
    SV_CONDITIONS_DOC

const char* const kShapeVelocityDoc =
    "shape_velocity(shape_class, long_axis, inter_axis=0, short_axis=None, temperature=20, salinity=0,\n"
    "               grain_density=2500, *, exact_fluid=False, errors=\"raise\")\n\n"
    "Settling velocity of a non-spherical grain of a shape class, in m/s.\n\n"
    "Classes 0 to 7 reduce the velocity of the volume-equivalent sphere by\n"
    "1 - 0.572 e^X, with the flatness e = 1 - short/long and a per-class\n"
    "exponent X; natural grains (8) scale the velocity of the sphere whose\n"
    "diameter is the geometric mean of the axes by a fitted factor of that\n"
    "diameter. The Reynolds-number ranges of the classes are not checked here\n"
    "(see shape_reynolds).\n"
    SV_FLUID_NOTE
    SV_SHAPE_PARAMETERS_DOC
    "\nReturns\n-------\nfloat or ndarray of float64, m/s, in the broadcast shape of the arguments.\n";

const char* const kShapeReynoldsDoc =
    "shape_reynolds(shape_class, long_axis, inter_axis=0, short_axis=None, temperature=20, salinity=0,\n"
    "               grain_density=2500, *, exact_fluid=False, errors=\"raise\")\n\n"
    "Reynolds number of the volume-equivalent sphere of a grain, settling at\n"
    "the sphere law's velocity (dimensionless): the number the program shows\n"
    "beside a grain, and by which each shape class's law is bounded.\n"
    "Natural grains (8) have no volume formula here and give 0.\n"
    SV_FLUID_NOTE
    SV_SHAPE_PARAMETERS_DOC
    "\nReturns\n-------\nfloat or ndarray of float64, in the broadcast shape of the arguments.\n";

// The kernel built here is the prototype Elementwise copies for each stretch;
// WindowConditions(exactFluid) chooses rounded or unrounded water properties for every element.
template <typename Kernel>
Kernel KernelOf(bool exactFluid)
{
    Kernel kernel;
    kernel.conditions = WindowConditions(exactFluid);
    return kernel;
}

template <typename Kernel>
void DefSphere(py::module_& m, const char* name, const char* argument, const char* doc)
{
    // Each argument is a py::object, so scalars, lists and arrays of any numeric dtype all go to
    // Broadcast. The list order must match the indexes the kernel reads from a.
    m.def(
        name,
        [](py::object value, py::object T, py::object S, py::object rho_p, bool exactFluid, const std::string& errors) {
            // Every argument given as a scalar makes Elementwise return a Python float, otherwise
            // an array of the broadcast shape.
            return Elementwise<Kernel>({value, T, S, rho_p}, errors, KernelOf<Kernel>(exactFluid));
        },
        py::arg(argument), "temperature"_a = kDefaultTemperature, "salinity"_a = kDefaultSalinity,
        "grain_density"_a = kDefaultGrainDensity, py::kw_only(), "exact_fluid"_a = false, "errors"_a = "raise", doc);
}

template <typename Kernel>
void DefShape(py::module_& m, const char* name, const char* doc)
{
    // The seven objects passed to Elementwise follow ShapeKernel's a[0] to a[6]; exact_fluid and
    // errors come after py::kw_only, so they can only be given by name.
    m.def(
        name,
        [](py::object shape, py::object longAxis, py::object interAxis, py::object shortAxis, py::object T,
           py::object S, py::object rho_p, bool exactFluid, const std::string& errors) {
            return Elementwise<Kernel>({shape, longAxis, interAxis, shortAxis, T, S, rho_p}, errors,
                                       KernelOf<Kernel>(exactFluid));
        },
        "shape_class"_a, "long_axis"_a, "inter_axis"_a, "short_axis"_a, "temperature"_a = kDefaultTemperature,
        "salinity"_a = kDefaultSalinity, "grain_density"_a = kDefaultGrainDensity, py::kw_only(),
        "exact_fluid"_a = false, "errors"_a = "raise", doc);
}

}  // namespace

// Each name pairs a kernel with its docstring; the argument name is "diameter" for kernels whose
// a[0] is a fall diameter and "velocity" for those whose a[0] is a velocity.
void AddSphereFunctions(py::module_& m)
{
    DefSphere<VelocityKernel>(m, "settling_velocity", "diameter", kVelocityDoc);
    DefSphere<FallDiameterKernel>(m, "fall_diameter", "velocity", kFallDiameterDoc);
    DefSphere<SieveFromDiameterKernel>(m, "sieve_diameter", "diameter", kSieveDoc);
    DefSphere<SieveFromVelocityKernel>(m, "sieve_diameter_from_velocity", "velocity", kSieveFromVelocityDoc);
}

// Both shape functions share ShapeKernel's argument list and differ only in the field of the shape
// they return.
void AddShapeFunctions(py::module_& m)
{
    DefShape<ShapeVelocityKernel>(m, "shape_velocity", kShapeVelocityDoc);
    DefShape<ShapeReynoldsKernel>(m, "shape_reynolds", kShapeReynoldsDoc);
}

}  // namespace svpy
