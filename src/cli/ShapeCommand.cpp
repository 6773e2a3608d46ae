// settle shape: non-spherical grains of the nine shape classes.
#include <cmath>
#include <ostream>

#include "cli/Commands.h"
#include "cli/FluidInputs.h"
#include "cli/TableCommand.h"
#include "grains/GrainMessages.h"
#include "grains/Shapes.h"
#include "grains/Water.h"

namespace cli {
namespace {

const char* const kHelp =
    "Usage: settle shape [OPTION]... [FILE]\n"
    "Settling velocity of non-spherical grains by shape class, as the main\n"
    "window's \"Non-spherical particles\" computes it.\n"
    "\n"
    "Input columns (or options giving one value for every row):\n"
    "  shape_class          --shape-class C   0 ellipsoid, 1 spheroid, 2 prolate\n"
    "                       spheroid, 3 and 4 oblate spheroid, 5 disc, 6 and 7\n"
    "                       cylinder or rod, 8 natural grains\n"
    "  long_mm, short_mm                      long and short axis, mm\n"
    "  inter_mm                               intermediate axis, mm (classes 0\n"
    "                                         and 8; 0 when there is no column;\n"
    "                                         may be empty for the others)\n"
    "  temperature_C        --temperature T   temperature, degrees Celsius (20)\n"
    "  salinity_g_kg        --salinity S      salinity, g/kg (0)\n"
    "  grain_density_kg_m3  --grain-density R grain density, kg/m3 (2500)\n"
    "      --exact-fluid    compute with the water's unrounded density and\n"
    "                       viscosity instead of the window's rounded ones\n"
    "Result columns:\n"
    "  volume_mm3, mass_mg (0 for natural grains, which have no volume formula),\n"
    "  reynolds (of the sphere of equal volume), velocity_m_s, and\n"
    "  reynolds_in_range: 1 when the Reynolds number lies in the range the\n"
    "  class's law was fitted for (the range the window's list shows), else 0;\n"
    "  water_in_range as in 'settle water'.\n"
    "Classes 1 to 7 with a short axis above the long one are refused with the\n"
    "window's message \"Short axis > Long axis!!!\", ellipsoids (0) unless\n"
    "long >= inter >= short (\"Inter axis > Long axis!!!\", \"Short axis > Inter\n"
    "axis!!!\"); an axis not above 0 with \"Long axis must be greater than\n"
    "0!!!\" (or Inter, Short). Natural grains (8) whose fitted shape factor\n"
    "lies outside 0.813 to 1 (a geometric-mean diameter above about 2.2 mm),\n"
    "where the law would have them settle upwards, are refused with \"Natural\n"
    "grain out of range: its shape factor lies outside 0.813 to 1!!!\".\n"
    "\n";

// The input column a refusal is about: the axis it names, else the class.
int BlamedAxis(const std::string& message)
{
    // A message matches a name only when it starts with it, and the names are tried short, inter,
    // then long; the number is the input column (1 long, 2 inter, 3 short), with 0 blaming
    // shape_class.
    const struct {
        const char* name;
        int input;
    } axes[] = {{grains::kShortAxisName, 3}, {grains::kInterAxisName, 2}, {grains::kLongAxisName, 1}};
    for (const auto& axis : axes)
        if (message.rfind(axis.name, 0) == 0)
            return axis.input;
    return 0;
}

}  // namespace

int ShapeCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    return RunSubcommand("shape", err, [&] {
        // shape-class takes a value here, while help and exact-fluid are bare flags.
        std::set<std::string> valued = TableOptions();
        valued.insert(FluidOptions().begin(), FluidOptions().end());
        valued.insert("shape-class");
        const Arguments arguments(args, valued, {"help", "exact-fluid"});
        if (arguments.Has("help")) {
            out << kHelp << kTableHelp;
            return 0;
        }
        TableRequest request;
        // The order of the inputs fixes the indices below: v[0] class, v[1] long, v[2] inter, v[3]
        // short, and the fluid inputs at v[4] to v[6].
        request.inputs = {{"shape_class", "shape-class", "", true},
                          {"long_mm", "", ""},
                          {"inter_mm", "", "0", false, true},
                          {"short_mm", "", ""}};
        for (const InputColumn& input : FluidInputs())
            request.inputs.push_back(input);
        request.outputs = {"volume_mm3", "mass_mg", "reynolds", "velocity_m_s", "reynolds_in_range", "water_in_range"};
        // Each thread's copy keeps the properties of its last row.
        const auto rowOf = [&](bool checked) {
            return [&, checked, properties = RowProperties(arguments.Has("exact-fluid"))](const long double* v,
                                                                                           Cell* cells) mutable {
                const populations::ParticleProperties* p = nullptr;
                try {
                    p = &properties.Of(v[4], v[5], v[6]);
                } catch (const FluidRefusal& refusal) {
                    // A fluid refusal blames column 4 plus its index among the fluid inputs.
                    return RowResult{refusal.message, 4 + refusal.input};
                }
                // An empty inter axis is no axis: refused only where the class uses one.
                const bool usesInter = v[0] == 0 || v[0] == 8;
                // An empty inter cell arrives as NaN; it is refused at column 2 only for classes 0
                // and 8, and the other classes compute with inter 0.
                if (std::isnan(v[2]) && usesInter)
                    return RowResult{NotARealMessage(""), 2};
                // The class is tested as a real just above and only truncated to int here.
                const int shapeClass = static_cast<int>(v[0]);
                const long double inter = std::isnan(v[2]) ? 0 : v[2];
                // Unchecked, the sphere law of the row's properties is worked out once for them.
                const auto shape = checked ? grains::ShapeOf(shapeClass, v[1], inter, v[3], *p)
                                           : grains::ShapeOfUnchecked(shapeClass, v[1], inter, v[3], *p,
                                                                      properties.Spheres(v[4], v[5], v[6]).Law());
                // The blamed column comes from the axis name the message starts with; a message
                // with no axis name blames shape_class.
                if (!shape.ok())
                    return RowResult{shape.message, BlamedAxis(shape.message)};
                cells[0].value = shape.value->VolumeMm3;
                cells[1].value = shape.value->MassMg;
                cells[2].value = shape.value->Reynolds;
                cells[3].value = shape.value->VelocityMs;
                // The Reynolds range flag is written as 1 or 0.
                cells[4].value = shape.value->ReynoldsInRange ? 1 : 0;
                // This column depends only on the temperature and salinity inputs.
                cells[5].value = grains::WaterInRange(v[4], v[5]);
                return RowResult{};
            };
        };
        // The two row functions differ only in whether ShapeOf or ShapeOfUnchecked (with the
        // cached sphere law) is used, and RunTable receives both.
        request.compute = rowOf(true);
        request.computeUnchecked = rowOf(false);
        return RunTable(request, arguments, in, out, err);
    });
}

}  // namespace cli
