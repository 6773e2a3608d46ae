// settle population: a random population of spheres, as the window's
// "Random particles" draws it, written as its .dat file or as CSV.
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/DecimalScope.h"
#include "cli/InputFile.h"
#include "cli/Population.h"
#include "grains/GrainMessages.h"
#include "grains/Water.h"
#include "populationlines/PopulationMessages.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "runtime/Random.h"

namespace cli {
namespace {

// Printed unchanged for --help, before any option value is parsed.
const char* const kHelp =
    "Usage: settle population [OPTION]... [FILE]\n"
    "A random population of spheres, or of non-spherical grains of one shape\n"
    "class, drawn as the population windows draw it, written as the .dat file\n"
    "their Save writes (byte for byte for the same generator state) or as CSV.\n"
    "\n"
    "  --distribution D   uniform, normal, lognormal, exponential or weibull;\n"
    "                     for spheres also empirical: diameters from the\n"
    "                     cumulative table read as CSV from FILE (or standard\n"
    "                     input) with the columns cumulative_probability (0 to\n"
    "                     1, rising) and diameter_mm; \"No data!\" without rows\n"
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
    "\"No particles count!\" (also for a count below 1), \"Minimum > Maximum!!!\",\n"
    "\"Minimum > MeanX!!!\", \"Shape parameter must be greater than 1 otherwise\n"
    "the distribution is exponential!\", \"Minimum long diameter > Maximum long\n"
    "diameter\" (and short, inter), \"Minimum Reynolds number is wrong (Re =\n"
    "...)!!!\" (and Maximum). Parameters that would draw a grain the single-grain\n"
    "commands refuse are refused before any draw: \"Minimum particle diameter\n"
    "must be greater than 0!!!\" (or settling velocity, long, short, inter\n"
    "diameter), \"Maximum particle diameter is out of range!!!\" (the grain of\n"
    "the upper limit, or of the location plus the mean or scale, beyond the\n"
    "law), \"Maximum short diameter > Minimum long diameter\" (axes' ranges\n"
    "apart in the order of their names), natural grains beyond their law,\n"
    "an empirical table's probabilities outside 0 to 1, \"Scale parameter must\n"
    "be greater than 0!!!\" (weibull spheres) and \"Shape of the long diameter\n"
    "must be greater than 0!!!\" (weibull grains; short, inter). A drawn\n"
    "particle that is refused all the same (the tail of an unbounded\n"
    "distribution), or that the settling law cannot compute, ends the run with\n"
    "its message; a file given by -o is left as it was. Water outside the range\n"
    "of its equations gives a warning on standard error (exit status 0).\n";

// Maps the five parametric names to their kinds. "empirical" never gets here because Run handles
// it separately, and any other text, including a different case such as "Uniform", is a usage
// error rather than a window refusal.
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

// Accepts only an unsigned number that uses the whole text and fits in 32 bits.
std::uint32_t SeedOption(const std::string& text)
{
    // stoull throws when there are no digits or the value overflows, and both cases fall through
    // to the usage error through used being 0.
    std::size_t used = 0;
    unsigned long long value = 0;
    try {
        value = std::stoull(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoull would accept "-1" as a wrapped value, so a leading minus is refused explicitly.
    // Trailing text, as in "12x", leaves used below the size. The value 4294967296 is one past the
    // limit and is refused.
    if (used == 0 || used != text.size() || text[0] == '-' || value > 0xFFFFFFFFull)
        throw UsageError{"option '--seed' needs " + std::string(populations::kSeedRangeText) + ", not '" + text +
                         "'"};
    return static_cast<std::uint32_t>(value);
}

// Command-line errors found here are raised before any window refusal, and both come before the
// Output is constructed, so a refused run never touches an -o file.
int Run(const Arguments& arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    // Held for the whole run, so the NumberCells built from rt::DecimalSeparator() for CSV gets
    // the chosen separator; the previous separator comes back when the scope ends, even on an
    // exception.
    const DecimalScope decimal(DecimalOption(arguments.Value("decimal")));
    const auto distribution = arguments.Value("distribution");
    if (!distribution)
        throw UsageError{"option '--distribution' is needed"};
    // empirical is not a DistributionKind because it reads a table instead, so p.kind keeps its
    // default for it.
    const bool empirical = *distribution == "empirical";
    const std::vector<std::string>& plain = arguments.Plain();
    // Only the empirical table is read from a file, and at most one file is accepted.
    if (!empirical && !plain.empty())
        throw UsageError{"no input file is read but by the empirical distribution"};
    if (plain.size() > 1)
        throw UsageError{"more than one input file"};
    Population p;
    if (!empirical)
        p.kind = DistributionOption(*distribution);
    const std::string format = arguments.Value("format").value_or("dat");
    if (format != "dat" && format != "csv")
        throw UsageError{"option '--format' takes dat or csv, not '" + format + "'"};
    // Allowed from 1 to 17, which is enough to round-trip an 8-byte real. When the option is
    // absent the value is 0, which NumberCells takes as full precision.
    const int digits = arguments.Has("digits") ? IntegerOption("digits", *arguments.Value("digits"), 1, 17) : 0;
    // Parsed now so that a bad seed is a usage error, but applied only just before the draws. Has
    // is tested instead of the value because 0 is a valid seed.
    const std::uint32_t seed = arguments.Has("seed") ? SeedOption(*arguments.Value("seed")) : 0;
    // The defaults are the window's start-up values. They are only parsed here; the water is
    // checked later inside windowChecks.
    const long double T = RealOption("temperature", arguments.Value("temperature").value_or("20"));
    const long double S = RealOption("salinity", arguments.Value("salinity").value_or("0"));
    const long double R = RealOption("grain-density", arguments.Value("grain-density").value_or("2500"));

    // The window's checks, in its order, once the command line is known to be right.
    const auto windowChecks = [&] {
        // An absent --count and a literal "0" both give the no-count message at once. Texts such
        // as "00" or "-3" go on to StrToInt and are caught by the count check below.
        const std::string countText = arguments.Value("count").value_or("");
        if (countText.empty() || countText == "0")
            throw Refusal{populations::kNoCountText};
        try {
            // A StrToInt failure, as for "abc", becomes a refusal carrying the runtime's message
            // rather than a usage error. The same happens to water that CheckedWaterAt refuses.
            p.count = rt::StrToInt(countText);
            p.properties = grains::WindowProperties(grains::CheckedWaterAt(T, S), R);
        } catch (const rt::Error& error) {
            throw Refusal{error.what()};
        }
        // Reached for a negative count such as "-3", which StrToInt accepts.
        if (p.count < 1)
            throw Refusal{populations::kNoCountText};
    };
    // The builders call windowChecks themselves, between their own checks, so the messages come in
    // the window's order.
    if (empirical) {
        // Opened only here, so a non-empirical run never reads standard input.
        InputFile table(plain, in);
        EmpiricalPopulation(arguments, table.Stream(), table.Name(), p, windowChecks);
        // Checked after the table has been read, so that a read error is told apart from an
        // ordinary end of input.
        table.CheckRead();
    } else if (arguments.Has("shape-class")) {
        GrainPopulation(arguments, p, windowChecks);
    } else {
        SpherePopulation(arguments, p, windowChecks);
    }

    // Opened only after every check has passed.
    Output output(out, arguments.Value("output").value_or(""));
    // The generator is seeded after all checks, right before writing, so the draws start from
    // exactly the given state and the same seed gives the same output.
    if (arguments.Has("seed"))
        rt::SetRandSeed(seed);
    else
        rt::Randomize();
    // A drawn particle that is refused while writing raises rt::Error partway through. It is
    // turned into a Refusal, and Output's destructor removes the temporary file; rows already sent
    // to standard output or a FIFO stay where they are.
    try {
        if (format == "dat")
            WriteDat(p, !arguments.Has("no-names"), output);
        else
            WriteCsv(p, NumberCells(digits, rt::DecimalSeparator()), output);
    } catch (const rt::Error& error) {
        throw Refusal{error.what()};
    }
    // Delivered before the warning, so the warning follows complete output. If Commit raises
    // OutputError, no warning is printed.
    output.Commit();
    // Water outside the range of its equations is only warned about after success and does not
    // change the exit status.
    if (!grains::WaterInRange(T, S))
        err << "settle: warning: " << grains::kWaterOutOfRange << "\n";
    return 0;
}

}  // namespace

int PopulationCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    return RunSubcommand("population", err, [&] {
        // The first list holds the options that take a value, and the second the flags without
        // one.
        const Arguments arguments(args,
                                  {"distribution", "mode", "min", "max", "mean", "scale", "shape", "count", "seed",
                                   "temperature", "salinity", "grain-density", "format", "output", "digits",
                                   "decimal", "shape-class", "long-min", "long-max", "long-shape", "short-min",
                                   "short-max", "short-shape", "inter-min", "inter-max", "inter-shape"},
                                  {"help", "no-names"});
        // Answered before Run, so no option value is parsed and the exit status is 0.
        if (arguments.Has("help")) {
            out << kHelp;
            return 0;
        }
        // Refusals, output errors and input errors are all reported with the "settle: " prefix and
        // exit status 1. UsageError is not caught here and passes out to the caller.
        try {
            return Run(arguments, in, out, err);
        } catch (const Refusal& refusal) {
            err << "settle: " << refusal.message << "\n";
        } catch (const OutputError& error) {
            err << "settle: " << error.message << "\n";
        } catch (const InputError& error) {
            err << "settle: " << error.message << "\n";
        }
        // Reached only after one of the three caught errors.
        return 1;
    });
}

}  // namespace cli
