// The water of the fluid conditions and the properties computed with it.
#include <gtest/gtest.h>

#include <cmath>

#include "grains/Water.h"
#include "physics/WaterProperties.h"

namespace {

TEST(GrainWater, CaptionsAreTheWindowsRoundedValues)
{
    // Each row is a temperature, a salinity and the caption texts that the window shows for them.
    const struct {
        long double T, S;
        const char* density;
        const char* viscosity;
    } cases[] = {{20, 0, "998.206", "0.0010018"}, {10, 35, "1026.952", "0.0013968"}};
    for (const auto& c : cases) {
        const grains::Water water = grains::WaterAt(c.T, c.S);
        // Water keeps the formula's unrounded density; only the caption rounds it.
        EXPECT_EQ(water.DensityKgM3, SeawaterDensity(c.T, c.S));
        EXPECT_EQ(grains::DensityCaption(water.DensityKgM3), c.density) << double(c.T);
        EXPECT_EQ(grains::ViscosityCaption(water.ViscosityKgMs), c.viscosity) << double(c.T);
    }
}

TEST(GrainWater, NegativeSalinityGivesTheArithmeticError)
{
    // Salinity -1 fails in the arithmetic itself and gives the runtime's floating-point message,
    // not a range message.
    const auto water = grains::WaterOf(20, -1);
    ASSERT_FALSE(water.ok());
    EXPECT_EQ(water.message, "Invalid floating point operation");
}

TEST(GrainWater, WindowPropertiesUseTheCaptionsExactOnesDoNot)
{
    const grains::Water water = grains::WaterAt(20, 0);
    // The caption values are converted to the physics' cgs units: 998.206 kg/m³ becomes 0.998206
    // g/cm³, 0.0010018 kg/(m·s) becomes 0.010018 g/(cm·s), and 2500 kg/m³ becomes 2.5.
    const auto window = grains::WindowProperties(water, 2500);
    EXPECT_EQ(window.ParticleDensity, 2.5L);
    EXPECT_EQ(window.FluidDensity, 998.206L / 1000);
    EXPECT_EQ(window.FluidViscosity, 0.0010018L * 10);
    const auto exact = grains::ExactProperties(water, 2500);
    EXPECT_EQ(exact.FluidDensity, water.DensityKgM3 / 1000);
    // Exact properties keep the unrounded viscosity, so it differs from the caption's.
    EXPECT_NE(exact.FluidViscosity, window.FluidViscosity);
}

// Water no equation gives (below about -40.9 degrees the viscosity turns
// negative) is refused where it is computed for a user; the plain functions
// still give the formulas' values.
TEST(GrainWater, WaterWithoutPositiveDensityOrViscosityIsRefused)
{
    const struct {
        long double T, S;
        const char* message;  // nullptr: computed
    } cases[] = {
        {20, 0, nullptr},
        {-40, 0, nullptr},
        {-41, 0, "Water viscosity must be greater than 0!!!"},
        {-60, 35, "Water viscosity must be greater than 0!!!"},
        {-200, 0, "Water density must be greater than 0!!!"},
        {20, -1, "Invalid floating point operation"},
    };
    // WaterOf refuses, while -40 still computes. At -41 the viscosity is the first value to fail,
    // and at -200 the density fails.
    for (const auto& c : cases) {
        const auto water = grains::WaterOf(c.T, c.S);
        EXPECT_EQ(water.ok(), c.message == nullptr) << double(c.T) << " " << water.message;
        if (c.message) {
            EXPECT_EQ(water.message, c.message) << double(c.T);
        }
    }
    // WaterAt refuses nothing and returns the negative viscosity itself.
    EXPECT_LT(grains::WaterAt(-41, 0).ViscosityKgMs, 0);
}

// The range both equations were fitted for, ends included.
TEST(GrainWater, InRangeWhereTheEquationsWereFitted)
{
    const struct {
        long double T, S;
        bool inRange;
    } cases[] = {{20, 0, true},   {0, 0, true},     {40, 42, true},  {-0.5L, 35, false}, {40.5L, 0, false},
                 {100, 0, false}, {20, 42.5L, false}, {20, -1, false}, {std::nanl(""), 0, false}};
    // Both ends are included: 0 and 40 degrees, and salinity 0 and 42. A NaN temperature is out of
    // range.
    for (const auto& c : cases)
        EXPECT_EQ(grains::WaterInRange(c.T, c.S), c.inRange) << double(c.T) << " " << double(c.S);
}

}  // namespace
