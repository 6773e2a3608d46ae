#pragma once
// Helpers shared by the physics tests.
#include "physics/WaterProperties.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace physics_test {

// Passes when `actual` rounds to the number as written: within half a unit
// of its last digit ("998.2063", "1.001762e-3").
inline ::testing::AssertionResult RoundsTo(long double actual, const char* written)
{
    const long double expected = std::strtold(written, nullptr);
    const char* point = std::strchr(written, '.');
    const char* exponent = std::strpbrk(written, "eE");
    const char* digitsEnd = exponent ? exponent : written + std::strlen(written);
    const int decimals = point ? static_cast<int>(digitsEnd - point - 1) : 0;
    const int power = exponent ? std::atoi(exponent + 1) : 0;
    const long double halfUnit = 0.5L * std::pow(10.0L, power - decimals) * (1 + 1e-9L);
    if (std::fabs(actual - expected) <= halfUnit)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << static_cast<double>(actual) << " (" << std::to_string(actual)
           << "), expected " << written;
}

// The message of the error of type E that `call` raises, or "<no error>".
template <typename E, typename Call>
std::string ErrorText(Call call)
{
    try {
        call();
    } catch (const E& error) {
        return error.what();
    }
    return "<no error>";
}

// The generator's multiplier 134775813 times 3645876429 is 1 modulo 2^32,
// so this seed makes the next draw exactly U (U a multiple of 2^-32).
inline std::uint32_t SeedForNextDraw(double U)
{
    const auto next = static_cast<std::uint32_t>(static_cast<std::uint64_t>(U * 4294967296.0));
    return (next - 1u) * 3645876429u;
}

// Fresh water at 20 degrees Celsius and quartz-like grains, in cgs units.
struct Fluid20 {
    long double RhoP = 2.5L;
    long double RhoF = SeawaterDensity(20, 0) / 1000.0L;
    long double Mu = SeawaterViscosity(20, 0) * 10.0L;
};

}  // namespace physics_test
