// settle population: a random population of spheres, as the window's
// "Random particles" draws it, written as its .dat file or as CSV.
#include <functional>
#include <memory>
#include <ostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/DecimalScope.h"
#include "cli/NumberCells.h"
#include "cli/Output.h"
#include "grains/Water.h"
#include "physics/CheckedMath.h"
#include "physics/SphereSettling.h"
#include "physics/Units.h"
#include "populations/ColumnNames.h"
#include "populations/GrainLimits.h"
#include "populations/NonSphericalPopulation.h"
#include "populations/Draws.h"
#include "populations/ListLines.h"
#include "populations/SphereParameters.h"
#include "populations/SpherePopulation.h"
#include "runtime/Errors.h"
#include "runtime/Random.h"

namespace cli {
namespace {

const char* const kHelp =
    "Usage: settle population [OPTION]...\n"
    "A random population of spheres, or of non-spherical grains of one shape\n"
    "class, drawn as the population windows draw it, written as the .dat file\n"
    "their Save writes (byte for byte for the same generator state) or as CSV.\n"
    "\n"
    "  --distribution D   uniform, normal, lognormal, exponential or weibull\n"
    "  --count N          number of particles\n"
    "Spheres (the \"Random particles\" window of the spherical particles):\n"
    "  --mode M           diameters: diameters drawn (mm), velocities computed;\n"
    "                     velocities: velocities drawn (m/s), diameters computed\n"
    "  --min A            lower limit; the location of exponential and weibull\n"
    "  --max B            upper limit (uniform, normal, lognormal)\n"
    "  --mean B           mean (exponential)\n"
    "  --scale B          scale (weibull)\n"
    "  --shape C          shape, above 1 (weibull)\n"
    "Non-spherical grains (the window of the non-spherical particles):\n"
    "  --shape-class C    0 to 8, as in 'settle shape'\n"
    "  --long-min A, --long-max B, --short-min A, --short-max B\n"
    "                     each axis's lower limit and second parameter in mm\n"
    "                     (upper limit, mean for exponential, scale for weibull)\n"
    "  --inter-min A, --inter-max B\n"
    "                     the intermediate axis (classes 0 and 8)\n"
    "  --long-shape C, --short-shape C, --inter-shape C\n"
    "                     each axis's shape (weibull)\n"
    "  --seed N           state of the generator (0 to 4294967295) before the\n"
    "                     first draw; without it, seeded from the clock\n"
    "  --temperature T, --salinity S, --grain-density R\n"
    "                     the water (degrees Celsius, g/kg) and the grain\n"
    "                     density (kg/m3); the window's start-up values 20, 0\n"
    "                     and 2500 by default, used as the window uses them\n"
    "  --format F         dat (default): the window's file, lines of 5\n"
    "                     significant digits ending in CR LF; csv: a header\n"
    "                     row and full-precision numbers (see --digits)\n"
    "  --no-names         dat: leave out the line of column names on top\n"
    "  -o, --output FILE  write to FILE instead, replacing it only at the end\n"
    "      --digits N     csv: N significant digits instead of full precision\n"
    "      --decimal SEP  decimal separator of the numbers: '.' or ','\n"
    "  -h, --help         this help\n"
    "\n"
    "Parameters the windows refuse are refused with their message, exit status 1:\n"
    "\"Minimum > Maximum!!!\", \"Minimum > MeanX!!!\", \"Shape parameter must be\n"
    "greater than 1 otherwise the distribution is exponential!\", \"No particles\n"
    "count!\", \"Minimum long diameter > Maximum long diameter\" (and short,\n"
    "inter), \"Minimum Reynolds number is wrong (Re =  ...)!!!\" (and Maximum).\n"
    "A particle the settling law cannot compute (a negative velocity drawn)\n"
    "ends the run with the runtime's message; nothing is written.\n";

populations::DistributionKind DistributionOption(const std::string& text)
{
    using populations::DistributionKind;
    if (text == "uniform")
        return DistributionKind::Uniform;
    if (text == "normal")
        return DistributionKind::Normal;
    if (text == "lognormal")
        return DistributionKind::LogNormal;
    if (text == "exponential")
        return DistributionKind::Exponential;
    if (text == "weibull")
        return DistributionKind::Weibull;
    throw UsageError{"option '--distribution' takes uniform, normal, lognormal, exponential or weibull, not '" +
                     text + "'"};
}

populations::SphereMode ModeOption(const std::optional<std::string>& text)
{
    if (!text)
        throw UsageError{"option '--mode' is needed: diameters or velocities"};
    if (*text == "diameters")
        return populations::SphereMode::VelocitiesFromDiameters;
    if (*text == "velocities")
        return populations::SphereMode::DiametersFromVelocities;
    throw UsageError{"option '--mode' takes diameters or velocities, not '" + *text + "'"};
}

// The option naming the second parameter of a distribution.
const char* SecondParameterOption(populations::DistributionKind kind)
{
    switch (kind) {
    case populations::DistributionKind::Exponential:
        return "mean";
    case populations::DistributionKind::Weibull:
        return "scale";
    default:
        return "max";
    }
}

long double RequiredReal(const Arguments& arguments, const std::string& name)
{
    const auto text = arguments.Value(name);
    if (!text)
        throw UsageError{"option '--" + name + "' is needed"};
    return RealOption(name, *text);
}

std::uint32_t SeedOption(const std::string& text)
{
    std::size_t used = 0;
    unsigned long long value = 0;
    try {
        value = std::stoull(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || text[0] == '-' || value > 0xFFFFFFFFull)
        throw UsageError{"option '--seed' needs a whole number from 0 to 4294967295, not '" + text + "'"};
    return static_cast<std::uint32_t>(value);
}

// A refusal of the window: its message, exit status 1.
struct Refusal {
    std::string message;
};

// The particles written in stretches, so the memory a run takes does not
// grow with its count; the generator goes on from one stretch to the next.
constexpr int kStretch = 1 << 16;

// What every population has, and how one particle is drawn and written.
struct Population {
    populations::DistributionKind kind = populations::DistributionKind::Uniform;
    populations::ParticleProperties properties;
    int count = 0;
    TStringDynArray names;  // of the .dat file's names line
    std::string csvHeader;
    // Appends the .dat lines of count particles.
    std::function<void(std::string& text, int count)> datLines;
    // Draws one particle and gives the values of its line.
    std::function<std::vector<long double>()> particle;
};

// Appends text with its line breaks as the file has them: CR LF.
void AppendFileLines(std::string& out, const std::string& text)
{
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
}

void WriteDat(const Population& p, bool names, Output& output)
{
    if (names)
        AppendFileLines(output.Buffer(),
                        populations::NamesLine(p.names, static_cast<int>(p.names.size())) + '\n');
    std::string text;
    for (int done = 0; done < p.count;) {
        const int stretch = std::min(kStretch, p.count - done);
        text.clear();
        p.datLines(text, stretch);
        AppendFileLines(output.Buffer(), text);
        output.Flush();
        done += stretch;
    }
}

void WriteCsv(const Population& p, const NumberCells& numbers, Output& output)
{
    std::string& out = output.Buffer();
    out += p.csvHeader + '\n';
    for (int i = 0; i < p.count; ++i) {
        const std::vector<long double> values = p.particle();
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (k > 0)
                out += ',';
            numbers.Append(out, values[k]);
        }
        out += '\n';
        output.Flush();
    }
}

// Options that belong to the other kind of population.
void Refuse(const Arguments& arguments, std::initializer_list<const char*> names, const char* why)
{
    for (const char* name : names)
        if (arguments.Has(name))
            throw UsageError{"option '--" + std::string(name) + "' " + why};
}

// The spheres of the "Random particles" window.
void SpherePopulation(const Arguments& arguments, Population& p, const std::function<void()>& windowChecks)
{
    Refuse(arguments, {"long-min", "long-max", "long-shape", "short-min", "short-max", "short-shape", "inter-min",
                       "inter-max", "inter-shape"},
           "belongs to non-spherical grains (--shape-class)");
    const populations::SphereMode mode = ModeOption(arguments.Value("mode"));
    for (const char* second : {"max", "mean", "scale"})
        if (arguments.Has(second) && second != std::string(SecondParameterOption(p.kind)))
            throw UsageError{"option '--" + std::string(second) + "' does not belong to this distribution; use '--" +
                             SecondParameterOption(p.kind) + "'"};
    const bool weibull = p.kind == populations::DistributionKind::Weibull;
    if (!weibull)
        Refuse(arguments, {"shape"}, "belongs to the weibull distribution only");
    const long double A = RequiredReal(arguments, "min");
    const long double B = RequiredReal(arguments, SecondParameterOption(p.kind));
    const long double C = weibull ? RequiredReal(arguments, "shape") : 0;
    windowChecks();
    if (const auto refusal = populations::CheckSphereParameters(p.kind, A, B, C))
        throw Refusal{refusal->message};
    // The draws take 8-byte reals: a limit beyond their range is an overflow.
    const populations::DrawParameters parameters{physics::ToDouble(A), physics::ToDouble(B), physics::ToDouble(C)};

    p.names = populations::SphereColumnNames(mode);
    p.csvHeader = mode == populations::SphereMode::VelocitiesFromDiameters ? "diameter_mm,velocity_m_s,mass_mg"
                                                                           : "velocity_m_s,diameter_mm,mass_mg";
    const auto kind = p.kind;
    const auto properties = p.properties;
    p.datLines = [=](std::string& text, int count) {
        populations::AppendSphereLines(text, count, mode, properties,
                                       [&] { return populations::DrawValue(kind, parameters); });
    };
    const auto law = std::make_shared<physics::SphereLaw>(properties.ParticleDensity, properties.FluidDensity,
                                                          properties.FluidViscosity);
    p.particle = [=] {
        const double drawn = populations::DrawValue(kind, parameters);
        const populations::SphereValues v = populations::SphereValuesOf(mode, drawn, *law, properties.ParticleDensity);
        return std::vector<long double>(v.begin(), v.end());
    };
}

// The grains of one shape class of the non-spherical population window.
void GrainPopulation(const Arguments& arguments, Population& p, const std::function<void()>& windowChecks)
{
    Refuse(arguments, {"mode", "min", "max", "mean", "scale", "shape"}, "belongs to spheres, not to --shape-class");
    const int shapeClass = IntegerOption("shape-class", *arguments.Value("shape-class"), 0, 8);
    const bool threeAxes = populations::HasInterAxis(shapeClass);
    const bool weibull = p.kind == populations::DistributionKind::Weibull;
    if (!threeAxes)
        Refuse(arguments, {"inter-min", "inter-max", "inter-shape"}, "belongs to shape classes 0 and 8 only");
    if (!weibull)
        Refuse(arguments, {"long-shape", "short-shape", "inter-shape"}, "belongs to the weibull distribution only");
    // The limits in cm, read and checked in the window's order.
    auto centimetres = [&](const char* name) { return physics::CentimetresFromMillimetres(RequiredReal(arguments, name)); };
    const long double longMin = centimetres("long-min");
    const long double longMax = centimetres("long-max");
    const long double shortMin = centimetres("short-min");
    const long double shortMax = centimetres("short-max");
    const long double interMin = threeAxes ? centimetres("inter-min") : 0;
    const long double interMax = threeAxes ? centimetres("inter-max") : 0;
    if (weibull) {
        RequiredReal(arguments, "long-shape");
        RequiredReal(arguments, "short-shape");
        if (threeAxes)
            RequiredReal(arguments, "inter-shape");
    }
    windowChecks();
    std::optional<std::string> refusal = populations::CheckAxisLimits("long", longMin, longMax);
    if (!refusal)
        refusal = populations::CheckAxisLimits("short", shortMin, shortMax);
    if (!refusal && threeAxes)
        refusal = populations::CheckAxisLimits("inter", interMin, interMax);
    try {
        if (!refusal)
            refusal = populations::CheckGrainReynolds("Minimum", shapeClass, shortMin, longMin, interMin, p.properties);
        if (!refusal)
            refusal = populations::CheckGrainReynolds("Maximum", shapeClass, shortMax, longMax, interMax, p.properties);
    } catch (const rt::Error& error) {
        refusal = error.what();
    }
    if (refusal)
        throw Refusal{*refusal};
    populations::AxesParameters axes;
    axes.Long = {physics::ToDouble(longMin), physics::ToDouble(longMax), 0};
    axes.Short = {physics::ToDouble(shortMin), physics::ToDouble(shortMax), 0};
    axes.Inter = {physics::ToDouble(interMin), physics::ToDouble(interMax), 0};
    if (weibull) {
        axes.Long.Shape = physics::ToDouble(RequiredReal(arguments, "long-shape"));
        axes.Short.Shape = physics::ToDouble(RequiredReal(arguments, "short-shape"));
        if (threeAxes)
            axes.Inter.Shape = physics::ToDouble(RequiredReal(arguments, "inter-shape"));
    }

    p.names = populations::GrainColumnNames(shapeClass);
    p.csvHeader = threeAxes ? "short_mm,inter_mm,long_mm,velocity_m_s,mass_mg" : "short_mm,long_mm,velocity_m_s,mass_mg";
    const auto kind = p.kind;
    const auto properties = p.properties;
    p.datLines = [=](std::string& text, int count) {
        populations::AppendGrainLines(text, count, shapeClass, kind, axes, properties);
    };
    const auto law = std::make_shared<physics::SphereLaw>(properties.ParticleDensity, properties.FluidDensity,
                                                          properties.FluidViscosity);
    p.particle = [=] {
        double cm[3];
        populations::DrawGrainAxes(shapeClass, kind, axes, cm);
        const populations::GrainValues v = populations::GrainValuesOf(
            shapeClass, physics::MillimetresFromCentimetres(cm[0]), physics::MillimetresFromCentimetres(cm[2]),
            physics::MillimetresFromCentimetres(cm[1]), *law, properties.ParticleDensity);
        return std::vector<long double>(v.begin(), v.begin() + populations::ColumnCount(shapeClass));
    };
}

int Run(const Arguments& arguments, std::ostream& out)
{
    const DecimalScope decimal(DecimalOption(arguments.Value("decimal")));
    if (!arguments.Plain().empty())
        throw UsageError{"no input file is read"};
    const auto distribution = arguments.Value("distribution");
    if (!distribution)
        throw UsageError{"option '--distribution' is needed"};
    Population p;
    p.kind = DistributionOption(*distribution);
    const std::string format = arguments.Value("format").value_or("dat");
    if (format != "dat" && format != "csv")
        throw UsageError{"option '--format' takes dat or csv, not '" + format + "'"};
    const int digits = arguments.Has("digits") ? IntegerOption("digits", *arguments.Value("digits"), 1, 17) : 0;
    const std::uint32_t seed = arguments.Has("seed") ? SeedOption(*arguments.Value("seed")) : 0;
    const long double T = RealOption("temperature", arguments.Value("temperature").value_or("20"));
    const long double S = RealOption("salinity", arguments.Value("salinity").value_or("0"));
    const long double R = RealOption("grain-density", arguments.Value("grain-density").value_or("2500"));

    // The window's checks, in its order, once the command line is known to be right.
    const auto windowChecks = [&] {
        const std::string countText = arguments.Value("count").value_or("");
        if (countText.empty() || countText == "0")
            throw Refusal{"No particles count!"};
        try {
            p.count = rt::StrToInt(countText);
            p.properties = grains::WindowProperties(grains::WaterAt(T, S), R);
        } catch (const rt::Error& error) {
            throw Refusal{error.what()};
        }
    };
    if (arguments.Has("shape-class"))
        GrainPopulation(arguments, p, windowChecks);
    else
        SpherePopulation(arguments, p, windowChecks);

    Output output(out, arguments.Value("output").value_or(""));
    if (arguments.Has("seed"))
        rt::SetRandSeed(seed);
    else
        rt::Randomize();
    try {
        if (format == "dat")
            WriteDat(p, !arguments.Has("no-names"), output);
        else
            WriteCsv(p, NumberCells(digits, rt::DecimalSeparator()), output);
    } catch (const rt::Error& error) {
        throw Refusal{error.what()};
    }
    output.Commit();
    return 0;
}

}  // namespace

int PopulationCommand(const std::vector<std::string>& args, std::istream&, std::ostream& out, std::ostream& err)
{
    return RunSubcommand("population", kHelp, out, err, [&] {
        const Arguments arguments(args,
                                  {"distribution", "mode", "min", "max", "mean", "scale", "shape", "count", "seed",
                                   "temperature", "salinity", "grain-density", "format", "output", "digits",
                                   "decimal", "shape-class", "long-min", "long-max", "long-shape", "short-min",
                                   "short-max", "short-shape", "inter-min", "inter-max", "inter-shape"},
                                  {"help", "no-names"});
        if (arguments.Has("help")) {
            out << kHelp;
            return 0;
        }
        try {
            return Run(arguments, out);
        } catch (const Refusal& refusal) {
            err << "settle: " << refusal.message << "\n";
        } catch (const OutputError& error) {
            err << "settle: " << error.message << "\n";
        }
        return 1;
    });
}

}  // namespace cli
