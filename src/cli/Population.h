#pragma once
// A population of settle population: what it draws and how its particles
// are written, for spheres and for the grains of one shape class.
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/NumberCells.h"
#include "cli/Output.h"
#include "physics/MyTypes.h"
#include "populationlines/Draws.h"
#include "populationlines/ParticleProperties.h"
#include "populationlines/ParticleRun.h"

namespace cli {

// A refusal of the window: its message, exit status 1.
struct Refusal {
    std::string message;
};

// What every population has, and how one particle is drawn and written.
struct Population {
    populations::DistributionKind kind = populations::DistributionKind::Uniform;
    populations::ParticleProperties properties;
    int count = 0;
    TStringDynArray names;  // of the .dat file's names line
    std::string csvHeader;
    // Appends the .dat lines of count particles.
    std::function<void(std::string& text, int count)> datLines;
    // Hands the lines of count particles to sink, each written by format
    // from the particle's values in the order of its CSV fields.
    std::function<void(const populations::LineSink& sink, int count, const populations::LineFormat& format)> csvLines;
};

// Spheres (--mode and one set of parameters) or the grains of one shape
// class (--shape-class and parameters per axis), from the command line.
// windowChecks runs the window's checks that come before those of the
// parameters; the parameters' refusals raise Refusal.
void SpherePopulation(const Arguments& arguments, Population& p, const std::function<void()>& windowChecks);
void GrainPopulation(const Arguments& arguments, Population& p, const std::function<void()>& windowChecks);
// Spheres whose diameters follow the cumulative table read from CSV with the
// columns cumulative_probability and diameter_mm (tableName for messages).
void EmpiricalPopulation(const Arguments& arguments, std::istream& table, const std::string& tableName,
                         Population& p, const std::function<void()>& windowChecks);

// The population file as the window's Save writes it, with or without the
// names line; or CSV with a header row.
void WriteDat(const Population& p, bool names, Output& output);
void WriteCsv(const Population& p, const NumberCells& numbers, Output& output);

}  // namespace cli
