/*
 * Times the sphere settling velocity, its inverse and the shape settling velocity. Each call
 * cycles through fixed inputs, so no single branch is timed alone.
 */
#include "physics/ShapeSettling.h"
#include "physics/SphereSettling.h"
#include "physics/WaterProperties.h"

#include <benchmark/benchmark.h>

namespace {

// Fresh water at 20 degrees Celsius, grains of 2.5 g/cm3, in cgs units.
struct Fluid {
    long double RhoP = 2.5L;
    // Dividing by 1000 and multiplying by 10 bring the water properties to the cgs units named
    // above (g/cm3 and poise).
    long double RhoF = SeawaterDensity(20, 0) / 1000.0L;
    long double Mu = SeawaterViscosity(20, 0) * 10.0L;
};

// Diameters (cm) spread over every branch of the law.
constexpr long double Diameters[] = {0.0005L, 0.004L, 0.01L, 0.05L, 0.1L, 0.3L, 1.0L, 5.0L};

void BM_SphereFallVelocity(benchmark::State& state)
{
    const Fluid f;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SphereFallVelocity(Diameters[i++ % 8], f.RhoP, f.RhoF, f.Mu));
    }
}
BENCHMARK(BM_SphereFallVelocity);

void BM_SphereFallDiameter(benchmark::State& state)
{
    const Fluid f;
    // Computed before the timed loop, so only the inverse is timed, and each input is a velocity
    // the forward law gives.
    long double velocities[8];
    for (int k = 0; k < 8; ++k)
        velocities[k] = SphereFallVelocity(Diameters[k], f.RhoP, f.RhoF, f.Mu);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SphereFallDiameter(velocities[i++ % 8], f.RhoP, f.RhoF, f.Mu));
    }
}
BENCHMARK(BM_SphereFallDiameter);

void BM_ShapeFallVelocity(benchmark::State& state)
{
    const Fluid f;
    std::uint8_t shape = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ShapeFallVelocity(shape, 2, 1.5L, 1, f.RhoP, f.RhoF, f.Mu));
        // Wraps modulo ShapeClassCount, so successive iterations step through every shape class in
        // turn.
        shape = static_cast<std::uint8_t>((shape + 1) % ShapeClassCount);
    }
}
BENCHMARK(BM_ShapeFallVelocity);

}  // namespace
