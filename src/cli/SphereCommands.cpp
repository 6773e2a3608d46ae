// settle velocity and settle diameter: spheres by the settling law.
#include <ostream>

#include "cli/Commands.h"
#include "cli/FluidInputs.h"
#include "cli/TableCommand.h"
#include "grains/Spheres.h"
#include "grains/Water.h"

namespace cli {
namespace {

// These lines are shared by the help of both sphere commands, between the input column and the
// result columns.
const char* const kFluidHelp =
    "  temperature_C        --temperature T   temperature, degrees Celsius (20)\n"
    "  salinity_g_kg        --salinity S      salinity, g/kg (0)\n"
    "  grain_density_kg_m3  --grain-density R grain density, kg/m3 (2500)\n"
    "      --exact-fluid    compute with the water's unrounded density and\n"
    "                       viscosity; by default they are rounded to 3 and 7\n"
    "                       decimals (kg/m3, kg/(m s)), as the main window\n"
    "                       shows them and computes with them\n";

const char* const kSphereResultsHelp =
    "  sieve_diameter_mm (empty where the grain has no sieve value), volume_mm3,\n"
    "  mass_mg; numbers the main window shows for the same grain, unrounded;\n"
    "  water_in_range as in 'settle water'.\n"
    "A grain beyond the range of the settling law is refused with the window's\n"
    "message \"Particle diameter is out of range!!!\"; a diameter or velocity\n"
    "not above 0 with \"Particle diameter must be greater than 0!!!\" (or\n"
    "\"Settling velocity ...\").\n"
    "\n";

// The help text is assembled at static initialisation from the shared pieces.
const std::string kVelocityHelp = std::string("Usage: settle velocity [OPTION]... [FILE]\n"
                                              "Settling velocity of spheres from their fall diameter.\n"
                                              "\n"
                                              "Input columns (or options giving one value for every row):\n"
                                              "  diameter_mm                            fall diameter, mm\n") +
                                  kFluidHelp +
                                  "Result columns:\n"
                                  "  velocity_m_s,\n" +
                                  kSphereResultsHelp;

const std::string kDiameterHelp = std::string("Usage: settle diameter [OPTION]... [FILE]\n"
                                              "Fall diameter of spheres from their settling velocity.\n"
                                              "\n"
                                              "Input columns (or options giving one value for every row):\n"
                                              "  velocity_m_s                           settling velocity, m/s\n") +
                                  kFluidHelp +
                                  "Result columns:\n"
                                  "  diameter_mm (fall diameter),\n" +
                                  kSphereResultsHelp;

// The sieve diameter, volume and mass cells of a sphere.
void SphereCells(const grains::Sphere& sphere, Cell* cells)
{
    // A grain without a sieve value gets an empty cell, although a value is still stored.
    cells[0].empty = !sphere.HasSieveDiameter;
    cells[0].value = sphere.SieveDiameterMm;
    cells[1].value = sphere.VolumeMm3;
    cells[2].value = sphere.MassMg;
}

using SphereOf = grains::Outcome<grains::Sphere> (grains::SphereGrains::*)(long double) const;

// Shared body of velocity and diameter: the two differ in their names and help, in the
// SphereGrains members that convert the input, and in whether cell 0 holds velocity or fall
// diameter.
int SphereCommand(const char* name, const std::string& help, const char* inputColumn, const char* resultColumn,
                  SphereOf sphereOf, SphereOf sphereOfUnchecked, bool resultIsVelocity, const std::vector<std::string>& args, std::istream& in,
                  std::ostream& out, std::ostream& err)
{
    return RunSubcommand(name, err, [&] {
        std::set<std::string> valued = TableOptions();
        valued.insert(FluidOptions().begin(), FluidOptions().end());
        const Arguments arguments(args, valued, {"help", "exact-fluid"});
        if (arguments.Has("help")) {
            out << help << kTableHelp;
            return 0;
        }
        TableRequest request;
        // The single sphere input is at v[0], followed by the fluid inputs at v[1] to v[3].
        request.inputs = {{inputColumn, "", ""}};
        for (const InputColumn& input : FluidInputs())
            request.inputs.push_back(input);
        request.outputs = {resultColumn, "sieve_diameter_mm", "volume_mm3", "mass_mg", "water_in_range"};
        // Each thread's copy keeps the properties of its last row.
        const auto rowOf = [&](SphereOf sphereOfRow) {
            // sphereOfRow is a pointer to a SphereGrains member, called on the grains that the
            // row's fluid values select.
            return [&, sphereOfRow, properties = RowProperties(arguments.Has("exact-fluid"))](const long double* v,
                                                                                               Cell* cells) mutable {
                const grains::SphereGrains* spheres = nullptr;
                try {
                    spheres = &properties.Spheres(v[1], v[2], v[3]);
                } catch (const FluidRefusal& refusal) {
                    // A fluid refusal blames column 1 plus its index among the fluid inputs.
                    return RowResult{refusal.message, 1 + refusal.input};
                }
                const grains::Outcome<grains::Sphere> sphere = (spheres->*sphereOfRow)(v[0]);
                // A refused sphere always blames the one sphere input, column 0.
                if (!sphere.ok())
                    return RowResult{sphere.message, 0};
                // Cell 0 is the result column, SphereCells fills cells 1 to 3, and water_in_range
                // goes in cell 4.
                cells[0].value = resultIsVelocity ? sphere.value->VelocityMs : sphere.value->FallDiameterMm;
                SphereCells(*sphere.value, cells + 1);
                cells[4].value = grains::WaterInRange(v[1], v[2]);
                return RowResult{};
            };
        };
        request.compute = rowOf(sphereOf);
        request.computeUnchecked = rowOf(sphereOfUnchecked);
        return RunTable(request, arguments, in, out, err);
    });
}

}  // namespace

int VelocityCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // velocity reads diameter_mm and writes velocity_m_s through the fall-diameter members.
    return SphereCommand("velocity", kVelocityHelp, "diameter_mm", "velocity_m_s", &grains::SphereGrains::OfFallDiameter,
                         &grains::SphereGrains::OfFallDiameterUnchecked,
                         true, args, in, out, err);
}

int DiameterCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // diameter reads velocity_m_s and writes diameter_mm, taking the fall diameter through the
    // velocity members.
    return SphereCommand("diameter", kDiameterHelp, "velocity_m_s", "diameter_mm", &grains::SphereGrains::OfVelocity,
                         &grains::SphereGrains::OfVelocityUnchecked, false,
                         args, in, out, err);
}

}  // namespace cli
