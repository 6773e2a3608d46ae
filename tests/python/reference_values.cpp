// Prints what the C++ layers give for requests read from stdin, one a line:
// "<function> <arg> ...", answered on one line by the value with 17
// significant digits, "! <message>" for a refused request, or for the
// population requests the lines of the window's list joined by "|". The
// Python tests compare the module with it.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "grains/Shapes.h"
#include "grains/Spheres.h"
#include "grains/GrainChecks.h"
#include "grains/Water.h"
#include "physics/WaterProperties.h"
#include "populationlines/Draws.h"
#include "populationlines/NonSphericalPopulation.h"
#include "populationlines/SpherePopulation.h"
#include "runtime/Errors.h"
#include "runtime/Random.h"

namespace {

using Args = std::vector<double>;
using Function = std::function<std::string(const Args&)>;

std::string Number(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", static_cast<double>(value));
    return text;
}

template <typename T>
const T& ValueOf(const grains::Outcome<T>& outcome)
{
    if (!outcome.ok())
        throw rt::Error(outcome.message);
    return *outcome.value;
}

// The properties the window computes with, from T, S and the grain density.
populations::ParticleProperties Properties(const Args& a, std::size_t first)
{
    const auto properties =
        grains::WindowProperties(grains::CheckedWaterAt(a.at(first), a.at(first + 1)), a.at(first + 2));
    grains::RaiseRefusal(grains::CheckGrainHeavier(properties));
    return properties;
}

std::string SieveOf(const grains::Sphere& sphere)
{
    return sphere.HasSieveDiameter ? Number(sphere.SieveDiameterMm) : "nan";
}

// Lines joined by "|", without the last line break.
std::string Joined(std::string lines)
{
    if (!lines.empty() && lines.back() == '\n')
        lines.pop_back();
    for (char& c : lines)
        if (c == '\n')
            c = '|';
    return lines;
}

populations::DrawParameters DrawOf(const Args& a, std::size_t first)
{
    return {a.at(first), a.at(first + 1), a.at(first + 2)};
}

const std::map<std::string, Function>& Functions()
{
    static const std::map<std::string, Function> functions = {
        {"water_density", [](const Args& a) { return Number(grains::CheckedDensity(a.at(0), a.at(1))); }},
        {"water_viscosity", [](const Args& a) { return Number(grains::CheckedViscosity(a.at(0), a.at(1))); }},
        // value, T, S, grain density
        {"settling_velocity",
         [](const Args& a) { return Number(ValueOf(grains::SphereOfFallDiameter(a.at(0), Properties(a, 1))).VelocityMs); }},
        {"fall_diameter",
         [](const Args& a) { return Number(ValueOf(grains::SphereOfVelocity(a.at(0), Properties(a, 1))).FallDiameterMm); }},
        {"sieve_diameter",
         [](const Args& a) { return SieveOf(ValueOf(grains::SphereOfFallDiameter(a.at(0), Properties(a, 1)))); }},
        {"sieve_diameter_from_velocity",
         [](const Args& a) { return SieveOf(ValueOf(grains::SphereOfVelocity(a.at(0), Properties(a, 1)))); }},
        // class, long, inter, short, T, S, grain density
        {"shape_velocity",
         [](const Args& a) {
             return Number(ValueOf(grains::ShapeOf(int(a.at(0)), a.at(1), a.at(2), a.at(3), Properties(a, 4))).VelocityMs);
         }},
        {"shape_reynolds",
         [](const Args& a) {
             return Number(ValueOf(grains::ShapeOf(int(a.at(0)), a.at(1), a.at(2), a.at(3), Properties(a, 4))).Reynolds);
         }},
        // seed, count, mode, distribution, A, B, C, T, S, grain density: the
        // sphere window's list after seeding.
        {"sphere_lines",
         [](const Args& a) {
             const auto kind = static_cast<populations::DistributionKind>(int(a.at(3)));
             const populations::DrawParameters parameters = DrawOf(a, 4);
             rt::SetRandSeed(static_cast<std::uint32_t>(a.at(0)));
             std::string text;
             populations::AppendSphereLines(text, int(a.at(1)), static_cast<populations::SphereMode>(int(a.at(2))),
                                            Properties(a, 7), [&] { return populations::DrawValue(kind, parameters); });
             return Joined(text);
         }},
        // seed, count, class, distribution, long (min, second, shape),
        // short (...), inter (...) in cm, T, S, grain density: the
        // non-spherical window's list after seeding.
        {"grain_lines",
         [](const Args& a) {
             const auto kind = static_cast<populations::DistributionKind>(int(a.at(3)));
             const populations::AxesParameters axes{DrawOf(a, 4), DrawOf(a, 7), DrawOf(a, 10)};
             rt::SetRandSeed(static_cast<std::uint32_t>(a.at(0)));
             std::string text;
             populations::AppendGrainLines(text, int(a.at(1)), int(a.at(2)), kind, axes, Properties(a, 13));
             return Joined(text);
         }},
    };
    return functions;
}

}  // namespace

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string name;
        in >> name;
        Args args;
        for (std::string word; in >> word;)
            args.push_back(std::stod(word));
        try {
            std::printf("%s\n", Functions().at(name)(args).c_str());
        } catch (const rt::Error& error) {
            std::printf("! %s\n", error.what());
        }
    }
    return 0;
}
