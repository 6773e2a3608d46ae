/*
 * Builds the population command's Population from its options in one of three ways: spheres,
 * grains of one shape class, or spheres drawn from a cumulative table. Each builder first refuses
 * options that belong to another kind, then reads and checks its parameters and runs the caller's
 * windowChecks. It then sets the column names, the CSV header and two line generators on p. The
 * generators are lambdas that capture copies of the kind, properties and draw parameters rather
 * than p or the Arguments. Command-line mistakes throw UsageError; values the checks reject throw
 * Refusal.
 */
#include <memory>

#include "cli/Csv.h"
#include "cli/Population.h"
#include "grains/PopulationChecks.h"
#include "grains/Spheres.h"
#include "physics/RandomVariates.h"
#include "physics/CheckedMath.h"
#include "physics/SphereSettling.h"
#include "physics/Units.h"
#include "populationlines/ColumnNames.h"
#include "populationlines/GrainLimits.h"
#include "populationlines/NonSphericalPopulation.h"
#include "populationlines/PopulationMessages.h"
#include "populationlines/SphereParameters.h"
#include "populationlines/SpherePopulation.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace cli {
namespace {

// The match is exact: "diameters" computes velocities from diameters and "velocities" the reverse,
// while a missing or different value is a usage error.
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
    // The same answer is used both to refuse a wrong second option and to read the right one; for
    // example, Weibull reads --scale and rejects --max or --mean.
    switch (kind) {
    case populations::DistributionKind::Exponential:
        return "mean";
    case populations::DistributionKind::Weibull:
        return "scale";
    default:
        return "max";
    }
}

// An absent option is a usage error naming it, and RealOption parses the text of a present one.
long double RequiredReal(const Arguments& arguments, const std::string& name)
{
    const auto text = arguments.Value(name);
    if (!text)
        throw UsageError{"option '--" + name + "' is needed"};
    return RealOption(name, *text);
}

// The CSV header of these column names.
std::string Joined(const TStringDynArray& names)
{
    std::string header;
    // A comma goes before every name except the first, so {"a","b"} gives "a,b" and an empty list
    // gives an empty header.
    for (const auto& name : names)
        header += (header.empty() ? "" : ",") + name;
    return header;
}

// Options that belong to the other kind of population.
void Refuse(const Arguments& arguments, std::initializer_list<const char*> names, const char* why)
{
    // When several refused options are present, the first one in the list's order is named.
    for (const char* name : names)
        if (arguments.Has(name))
            throw UsageError{"option '--" + std::string(name) + "' " + why};
}

}  // namespace

// The spheres of the "Random particles" window.
void SpherePopulation(const Arguments& arguments, Population& p, const std::function<void()>& windowChecks)
{
    // Axis options are refused before --mode is read, so a mixed command line names the stray
    // option rather than a missing mode.
    Refuse(arguments, {"long-min", "long-max", "long-shape", "short-min", "short-max", "short-shape", "inter-min",
                       "inter-max", "inter-shape"},
           "belongs to non-spherical grains (--shape-class)");
    const populations::SphereMode mode = ModeOption(arguments.Value("mode"));
    // For an exponential kind, for example, a --scale option is refused with a hint to use --mean.
    for (const char* second : {"max", "mean", "scale"})
        if (arguments.Has(second) && second != std::string(SecondParameterOption(p.kind)))
            throw UsageError{"option '--" + std::string(second) + "' does not belong to this distribution; use '--" +
                             SecondParameterOption(p.kind) + "'"};
    const bool weibull = p.kind == populations::DistributionKind::Weibull;
    if (!weibull)
        Refuse(arguments, {"shape"}, "belongs to the weibull distribution only");
    const long double A = RequiredReal(arguments, "min");
    const long double B = RequiredReal(arguments, SecondParameterOption(p.kind));
    // C is read only for Weibull and stays 0 otherwise.
    const long double C = weibull ? RequiredReal(arguments, "shape") : 0;
    // windowChecks runs after every option is read, so a missing option is reported before any
    // check on the values.
    windowChecks();
    // The parameters are checked alone first, then together with the mode and the particle
    // properties; either refusal ends the call.
    if (const auto refusal = populations::CheckSphereParameters(p.kind, A, B, C))
        throw Refusal{refusal->message};
    if (const auto refusal = grains::CheckSpherePopulation(mode, p.kind, A, B, C, p.properties))
        throw Refusal{*refusal};
    // The draws take 8-byte reals: a limit beyond their range is an overflow.
    const populations::DrawParameters parameters{physics::ToDouble(A), physics::ToDouble(B), physics::ToDouble(C)};

    p.names = populations::SphereColumnNames(mode);
    p.csvHeader = Joined(populations::SphereFieldNames(mode));
    // These are copied into locals so that the lambdas below capture values and not p.
    const auto kind = p.kind;
    const auto properties = p.properties;
    const auto spheres = std::make_shared<grains::SphereGrains>(properties);
    // The per-draw checks are given in a checked and an unchecked form, and both work on the one
    // shared SphereGrains object.
    const auto lines = [=](const populations::LineSink& sink, int count, const populations::LineFormat& format) {
        populations::AppendSphereLines(
            sink, count, mode, properties, populations::SphereDrawOf(kind, parameters), {},
            [&](double drawn) { grains::CheckDrawnSphere(mode, drawn, *spheres); },
            [&](double drawn) { grains::CheckDrawnSphereUnchecked(mode, drawn, *spheres); }, format);
    };
    // datLines appends into a string through a TextSink with the default format, while csvLines
    // passes the caller's sink and number format straight on.
    p.datLines = [=](std::string& text, int count) { lines(populations::TextSink(text), count, {}); };
    p.csvLines = lines;
}

// The grains of one shape class of the non-spherical population window.
void GrainPopulation(const Arguments& arguments, Population& p, const std::function<void()>& windowChecks)
{
    Refuse(arguments, {"mode", "min", "max", "mean", "scale", "shape"}, "belongs to spheres, not to --shape-class");
    // IntegerOption limits the class to 0 to 8.
    const int shapeClass = IntegerOption("shape-class", *arguments.Value("shape-class"), 0, 8);
    // Only classes with an intermediate axis read inter limits and an inter shape; for the others,
    // Inter keeps its default values.
    const bool threeAxes = populations::HasInterAxis(shapeClass);
    const bool weibull = p.kind == populations::DistributionKind::Weibull;
    if (!threeAxes)
        Refuse(arguments, {"inter-min", "inter-max", "inter-shape"}, "belongs to shape classes 0 and 8 only");
    if (!weibull)
        Refuse(arguments, {"long-shape", "short-shape", "inter-shape"}, "belongs to the weibull distribution only");
    // The limits in cm; the window's checks come after every value is read.
    auto centimetres = [&](const char* name) { return physics::CentimetresFromMillimetres(RequiredReal(arguments, name)); };
    populations::GrainLimits limits;
    limits.Long = {centimetres("long-min"), centimetres("long-max")};
    limits.Short = {centimetres("short-min"), centimetres("short-max")};
    if (threeAxes)
        limits.Inter = {centimetres("inter-min"), centimetres("inter-max")};
    // Shapes are read only for Weibull, so other kinds keep the default AxisShapes.
    grains::AxisShapes shapes;
    if (weibull) {
        shapes.Long = RequiredReal(arguments, "long-shape");
        shapes.Short = RequiredReal(arguments, "short-shape");
        if (threeAxes)
            shapes.Inter = RequiredReal(arguments, "inter-shape");
    }
    windowChecks();
    if (const auto refusal = grains::CheckGrainPopulation(shapeClass, p.kind, limits, shapes, p.properties))
        throw Refusal{*refusal};
    // The draw ranges get shape 0 first, and the shapes are then set from AxisShapes, whether or
    // not they were read.
    populations::AxesParameters axes;
    axes.Long = {physics::ToDouble(limits.Long.Min), physics::ToDouble(limits.Long.Max), 0};
    axes.Short = {physics::ToDouble(limits.Short.Min), physics::ToDouble(limits.Short.Max), 0};
    axes.Inter = {physics::ToDouble(limits.Inter.Min), physics::ToDouble(limits.Inter.Max), 0};
    axes.Long.Shape = physics::ToDouble(shapes.Long);
    axes.Short.Shape = physics::ToDouble(shapes.Short);
    axes.Inter.Shape = physics::ToDouble(shapes.Inter);

    p.names = populations::GrainColumnNames(shapeClass);
    // The window's list has the axes short to long; CSV has them long, inter,
    // short, as every other input and output of the program and the module.
    p.csvHeader = Joined(populations::GrainFieldNames(shapeClass));
    const auto kind = p.kind;
    const auto properties = p.properties;
    // The pattern is the same as for spheres, except that the per-draw checks receive the three
    // drawn axes in the order long, inter, short.
    const auto lines = [=](const populations::LineSink& sink, int count, const populations::LineFormat& format) {
        populations::AppendGrainLines(
            sink, count, shapeClass, kind, axes, properties, {},
            [&](long double L, long double I, long double S) { grains::CheckDrawnGrain(shapeClass, L, I, S); },
            [&](long double L, long double I, long double S) { grains::CheckDrawnGrainUnchecked(shapeClass, L, I, S); },
            format);
    };
    p.datLines = [=](std::string& text, int count) { lines(populations::TextSink(text), count, {}); };
    p.csvLines = lines;
}

namespace {

// The index of the named column, or a refusal naming the table.
std::size_t TableColumn(const CsvRecord& header, const std::string& name, const std::string& tableName)
{
    for (std::size_t i = 0; i < header.fields.size(); ++i)
        if (header.fields[i] == name)
            return i;
    throw Refusal{tableName + ":1: no column '" + name + "'"};
}

// The cumulative table: probabilities and diameters (mm), as 8-byte reals.
void ReadCumulativeTable(std::istream& table, const std::string& tableName, TDoubleDynArray& cumulative,
                         TDoubleDynArray& diameters)
{
    CsvReader reader(table);
    CsvRecord record;
    try {
        // An input without even a header record is refused as having no data.
        if (!reader.Next(record))
            throw Refusal{populations::kNoDataText};
        // Both columns are looked up before any data row, so a missing column is refused even when
        // the table has no rows.
        const std::size_t columns[] = {TableColumn(record, "cumulative_probability", tableName),
                                       TableColumn(record, "diameter_mm", tableName)};
        TDoubleDynArray* lists[] = {&cumulative, &diameters};
        while (reader.Next(record)) {
            for (int k = 0; k < 2; ++k) {
                const std::size_t c = columns[k];
                try {
                    // A row too short to reach the column passes empty text to StrToFloat, and the
                    // error names the line and the 1-based column, as in "t.csv:5:2: ...".
                    lists[k]->push_back(
                        physics::ToDouble(rt::StrToFloat(c < record.fields.size() ? record.fields[c] : "")));
                } catch (const rt::Error& error) {
                    throw Refusal{tableName + ":" + std::to_string(record.line) + ":" + std::to_string(c + 1) + ": " +
                                  error.what()};
                }
            }
        }
    } catch (const CsvSyntaxError& error) {
        // CSV syntax errors keep the reader's own line and column.
        throw Refusal{tableName + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
                      error.message};
    }
    // A header followed by no data rows is refused in the same way as an empty input.
    if (cumulative.empty())
        throw Refusal{populations::kNoDataText};
}

}  // namespace

void EmpiricalPopulation(const Arguments& arguments, std::istream& table, const std::string& tableName,
                         Population& p, const std::function<void()>& windowChecks)
{
    // --shape-class is refused as well, because this kind only draws spheres.
    Refuse(arguments, {"mode", "min", "max", "mean", "scale", "shape", "shape-class"},
           "does not belong to the empirical distribution");
    // Unlike the other kinds, the window checks run here before the table is read.
    windowChecks();
    TDoubleDynArray cumulative, diameters;
    ReadCumulativeTable(table, tableName, cumulative, diameters);
    std::shared_ptr<const CumulativeTable> empirical;
    // Errors from EmpiricalTableOf become refusals with the same text.
    try {
        empirical = std::make_shared<const CumulativeTable>(grains::EmpiricalTableOf(cumulative, diameters, p.properties));
    } catch (const rt::Error& error) {
        throw Refusal{error.what()};
    }

    // The window draws diameters from the table and computes the rest as for mode 0.
    const auto mode = populations::SphereMode::VelocitiesFromDiameters;
    p.names = populations::SphereColumnNames(mode);
    p.csvHeader = Joined(populations::SphereFieldNames(mode));
    const auto properties = p.properties;
    // Every copy of the generator shares one CumulativeTable through the shared_ptr, and no
    // per-draw checks are passed.
    const auto lines = [=](const populations::LineSink& sink, int count, const populations::LineFormat& format) {
        populations::AppendSphereLines(sink, count, mode, properties, populations::SphereDrawOf(*empirical), {}, {}, {},
                                       format);
    };
    p.datLines = [=](std::string& text, int count) { lines(populations::TextSink(text), count, {}); };
    p.csvLines = lines;
}

}  // namespace cli
