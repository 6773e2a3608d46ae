// Prints what the C++ layers give for requests read from stdin, one a line:
// "<function> <arg> ...", answered by the value with 17 significant digits
// or "! <message>". The Python tests compare the module with it.
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "physics/WaterProperties.h"
#include "runtime/Errors.h"

namespace {

using Function = std::function<long double(const std::vector<double>&)>;

const std::map<std::string, Function>& Functions()
{
    static const std::map<std::string, Function> functions = {
        {"water_density", [](const std::vector<double>& a) { return SeawaterDensity(a.at(0), a.at(1)); }},
        {"water_viscosity", [](const std::vector<double>& a) { return SeawaterViscosity(a.at(0), a.at(1)); }},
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
        std::vector<double> args;
        for (std::string word; in >> word;)
            args.push_back(std::stod(word));
        try {
            const double value = static_cast<double>(Functions().at(name)(args));
            std::printf("%.17g\n", value);
        } catch (const rt::Error& error) {
            std::printf("! %s\n", error.what());
        }
    }
    return 0;
}
