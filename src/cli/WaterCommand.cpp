// settle water: density and viscosity of water from temperature and salinity.
#include <ostream>

#include "cli/Commands.h"
#include "cli/TableCommand.h"
#include "grains/Water.h"

namespace cli {
namespace {

// Printed before kTableHelp on --help, so it covers only this command's columns and options; the
// shared table text follows it.
const char* const kHelp =
    "Usage: settle water [OPTION]... [FILE]\n"
    "Density and dynamic viscosity of sea water (pure water at salinity 0) at\n"
    "atmospheric pressure.\n"
    "\n"
    "Input columns (or options giving one value for every row):\n"
    "  temperature_C        --temperature T   degrees Celsius\n"
    "  salinity_g_kg        --salinity S      g/kg\n"
    "Result columns:\n"
    "  density_kg_m3, viscosity_kg_m_s (kg/(m s)), unrounded; the main window\n"
    "  shows them rounded to 3 and 7 decimals.\n"
    "  water_in_range: 1 from 0 to 40 degrees Celsius and 0 to 42 g/kg, where\n"
    "  both equations were fitted (the density's equation of state of 1980 from\n"
    "  -2 to 40 degrees and practical salinity 0 to 42, taking g/kg as practical\n"
    "  salinity; the viscosity's from 0 to 180 degrees and 0 to 150 g/kg), else\n"
    "  0: the water is computed all the same.\n"
    "Water whose density or viscosity comes out not above 0 is refused with\n"
    "\"Water density must be greater than 0!!!\" (or viscosity).\n"
    "\n";

}  // namespace

int WaterCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    return RunSubcommand("water", err, [&] {
        // The options of the shared table code are kept, and temperature and salinity are added to
        // them as options that take a value.
        std::set<std::string> valued = TableOptions();
        valued.insert({"temperature", "salinity"});
        const Arguments arguments(args, valued, {"help"});
        // The help text is printed with status 0 before any input is read, so no table is run.
        if (arguments.Has("help")) {
            out << kHelp << kTableHelp;
            return 0;
        }
        TableRequest request;
        // The order of the inputs sets the order of v in compute: v[0] is the temperature and v[1]
        // the salinity.
        request.inputs = {{"temperature_C", "temperature", ""}, {"salinity_g_kg", "salinity", ""}};
        // cells is indexed in this order: 0 density, 1 viscosity, 2 the range flag.
        request.outputs = {"density_kg_m3", "viscosity_kg_m_s", "water_in_range"};
        request.compute = [](const long double* v, Cell* cells) {
            const grains::Outcome<grains::Water> water = grains::WaterOf(v[0], v[1]);
            if (!water.ok())
                return RowResult{water.message, v[1] < 0 ? 1 : 0};  // a negative salinity, else the temperature
            cells[0].value = water.value->DensityKgM3;
            cells[1].value = water.value->ViscosityKgMs;
            // The range flag never refuses a row: water outside the fitted range still gets its
            // density and viscosity, with this flag set to 0.
            cells[2].value = grains::WaterInRange(v[0], v[1]);
            return RowResult{};
        };
        return RunTable(request, arguments, in, out, err);
    });
}

}  // namespace cli
