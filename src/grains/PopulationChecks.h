#pragma once
// The checks of a population before anything is drawn, so that it never
// holds a grain the single-grain functions refuse, and the same check of
// each drawn grain for the tails of the unbounded distributions. The batch
// command and the Python module run them; the population windows draw as
// they always have.
#include <optional>
#include <string>

#include "physics/MyTypes.h"
#include "physics/RandomVariates.h"
#include "populationlines/Draws.h"
#include "populationlines/GrainLimits.h"
#include "populationlines/ParticleProperties.h"
#include "populationlines/SpherePopulation.h"

namespace grains {

class SphereGrains;

// The largest value a distribution draws in the main: its upper limit
// (uniform, normal, log normal; normal draws pass it rarely) or, for
// exponential and Weibull, the location plus the mean or scale.
long double TypicalLargest(populations::DistributionKind kind, long double min, long double second);

// Spheres whose drawn value (mm or m/s) lies from smallest to largest:
// "Minimum particle diameter must be greater than 0!!!" (or settling
// velocity), "Maximum particle diameter is out of range!!!" for a largest
// grain beyond the settling law, or the law's arithmetic error.
std::optional<std::string> CheckSphereSizes(populations::SphereMode mode, long double smallest, long double largest,
                                            const populations::ParticleProperties& properties);
// The same for a distribution's lower limit A and second parameter B, after
// the window's own checks (populations::CheckSphereParameters). Weibull also
// needs a scale B above 0 and a finite shape C ("Scale parameter must be
// greater than 0!!!", "Shape parameter is out of range!!!"): a scale of 0
// draws the location every time, a negative one draws below it.
std::optional<std::string> CheckSpherePopulation(populations::SphereMode mode, populations::DistributionKind kind,
                                                 long double A, long double B, long double C,
                                                 const populations::ParticleProperties& properties);
// An empirical table: cumulative probabilities from 0 to 1 and its
// diameters (mm) as CheckSphereSizes takes them.
std::optional<std::string> CheckEmpiricalTable(const TDoubleDynArray& cumulative, const TDoubleDynArray& diameters,
                                               const populations::ParticleProperties& properties);
// The table to draw from: CheckEmpiricalTable, then its form checked as
// CumulativeTable checks it; a refusal raises its message as rt::Error.
CumulativeTable EmpiricalTableOf(const TDoubleDynArray& cumulative, const TDoubleDynArray& diameters,
                                 const populations::ParticleProperties& properties);
// The Weibull shapes of a grain's axes; other distributions leave them unread.
struct AxisShapes {
    long double Long = 0;
    long double Short = 0;
    long double Inter = 0;  // classes 0 and 8 only
};

// Non-spherical grains, limits in cm: every lower limit above 0
// ("Minimum long diameter must be greater than 0!!!"), for Weibull every
// shape above 0 and finite ("Shape of the long diameter must be greater
// than 0!!!", "... is out of range!!!"), an infinite second parameter
// ("Maximum long diameter is out of range!!!"), then the window's
// checks (populations::CheckGrainLimits; an arithmetic error gives its
// message), the ranges of the axes apart in the order of their names
// ("Maximum short diameter > Minimum long diameter"), and for natural grains
// the smallest and largest grain within their law.
std::optional<std::string> CheckGrainPopulation(int shapeClass, populations::DistributionKind kind,
                                                const populations::GrainLimits& limits, const AxisShapes& shapes,
                                                const populations::ParticleProperties& properties);

// A drawn sphere that the single-grain functions refuse raises their message.
void CheckDrawnSphere(populations::SphereMode mode, double drawn, const SphereGrains& spheres);
// A drawn grain (axes in mm) likewise.
void CheckDrawnGrain(int shapeClass, long double longMm, long double interMm, long double shortMm);
// The same two without the error flags' tests, for a block's fast path: an
// error raised or a flag left raised wherever they refuse (the block is then
// checked again by them, for the message); they neither clear nor test the
// flags.
void CheckDrawnSphereUnchecked(populations::SphereMode mode, double drawn, const SphereGrains& spheres);
void CheckDrawnGrainUnchecked(int shapeClass, long double longMm, long double interMm, long double shortMm);

}  // namespace grains
