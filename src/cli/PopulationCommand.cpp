// settle population: a random population of spheres, as the window's
// "Random particles" draws it, written as its .dat file or as CSV.
#include <ostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/DecimalScope.h"
#include "cli/NumberCells.h"
#include "cli/Output.h"
#include "grains/Water.h"
#include "physics/CheckedMath.h"
#include "physics/SphereSettling.h"
#include "populations/ColumnNames.h"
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
    "A random population of spheres, drawn as the main window's \"Random\n"
    "particles\" window draws it, written as the .dat file its Save writes\n"
    "(byte for byte for the same generator state) or as CSV.\n"
    "\n"
    "  --distribution D   uniform, normal, lognormal, exponential or weibull\n"
    "  --mode M           diameters: diameters drawn (mm), velocities computed;\n"
    "                     velocities: velocities drawn (m/s), diameters computed\n"
    "  --min A            lower limit; the location of exponential and weibull\n"
    "  --max B            upper limit (uniform, normal, lognormal)\n"
    "  --mean B           mean (exponential)\n"
    "  --scale B          scale (weibull)\n"
    "  --shape C          shape, above 1 (weibull)\n"
    "  --count N          number of particles\n"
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
    "Parameters the window refuses are refused with its message, exit status 1:\n"
    "\"Minimum > Maximum!!!\", \"Minimum > MeanX!!!\", \"Shape parameter must be\n"
    "greater than 1 otherwise the distribution is exponential!\", \"No particles\n"
    "count!\". A particle the settling law cannot compute (a negative velocity\n"
    "drawn) ends the run with the runtime's message; nothing is written.\n";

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

struct Population {
    populations::DistributionKind kind;
    populations::DrawParameters parameters;
    populations::SphereMode mode;
    populations::ParticleProperties properties;
    int count = 0;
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
        AppendFileLines(output.Buffer(), populations::NamesLine(populations::SphereColumnNames(p.mode), 3) + '\n');
    std::string text;
    for (int done = 0; done < p.count;) {
        const int stretch = std::min(kStretch, p.count - done);
        text.clear();
        populations::AppendSphereLines(text, stretch, p.mode, p.properties,
                                       [&] { return populations::DrawValue(p.kind, p.parameters); });
        AppendFileLines(output.Buffer(), text);
        output.Flush();
        done += stretch;
    }
}

void WriteCsv(const Population& p, const NumberCells& numbers, Output& output)
{
    std::string& out = output.Buffer();
    out += p.mode == populations::SphereMode::VelocitiesFromDiameters ? "diameter_mm,velocity_m_s,mass_mg\n"
                                                                       : "velocity_m_s,diameter_mm,mass_mg\n";
    const physics::SphereLaw law(p.properties.ParticleDensity, p.properties.FluidDensity,
                                 p.properties.FluidViscosity);
    for (int i = 0; i < p.count; ++i) {
        const double drawn = populations::DrawValue(p.kind, p.parameters);
        const populations::SphereValues values =
            populations::SphereValuesOf(p.mode, drawn, law, p.properties.ParticleDensity);
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (k > 0)
                out += ',';
            numbers.Append(out, values[k]);
        }
        out += '\n';
        output.Flush();
    }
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
    p.mode = ModeOption(arguments.Value("mode"));
    const std::string format = arguments.Value("format").value_or("dat");
    if (format != "dat" && format != "csv")
        throw UsageError{"option '--format' takes dat or csv, not '" + format + "'"};
    for (const char* second : {"max", "mean", "scale"})
        if (arguments.Has(second) && second != std::string(SecondParameterOption(p.kind)))
            throw UsageError{"option '--" + std::string(second) + "' does not belong to this distribution; use '--" +
                             SecondParameterOption(p.kind) + "'"};
    const bool weibull = p.kind == populations::DistributionKind::Weibull;
    if (!weibull && arguments.Has("shape"))
        throw UsageError{"option '--shape' belongs to the weibull distribution only"};
    const long double A = RequiredReal(arguments, "min");
    const long double B = RequiredReal(arguments, SecondParameterOption(p.kind));
    const long double C = weibull ? RequiredReal(arguments, "shape") : 0;
    const int digits = arguments.Has("digits") ? IntegerOption("digits", *arguments.Value("digits"), 1, 17) : 0;
    const std::uint32_t seed = arguments.Has("seed") ? SeedOption(*arguments.Value("seed")) : 0;
    const long double T = RealOption("temperature", arguments.Value("temperature").value_or("20"));
    const long double S = RealOption("salinity", arguments.Value("salinity").value_or("0"));
    const long double R = RealOption("grain-density", arguments.Value("grain-density").value_or("2500"));

    const std::string countText = arguments.Value("count").value_or("");
    if (countText.empty() || countText == "0")
        throw Refusal{"No particles count!"};
    try {
        p.count = rt::StrToInt(countText);
        p.properties = grains::WindowProperties(grains::WaterAt(T, S), R);
        // The draws take 8-byte reals: a limit beyond their range is an overflow.
        p.parameters = {physics::ToDouble(A), physics::ToDouble(B), physics::ToDouble(C)};
    } catch (const rt::Error& error) {
        throw Refusal{error.what()};
    }
    if (const auto refusal = populations::CheckSphereParameters(p.kind, A, B, C))
        throw Refusal{refusal->message};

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
                                   "decimal"},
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
