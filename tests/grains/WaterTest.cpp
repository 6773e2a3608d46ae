// The water of the fluid conditions and the properties computed with it.
#include <gtest/gtest.h>

#include "grains/Water.h"
#include "physics/WaterProperties.h"

namespace {

TEST(GrainWater, CaptionsAreTheWindowsRoundedValues)
{
    const struct {
        long double T, S;
        const char* density;
        const char* viscosity;
    } cases[] = {{20, 0, "998.206", "0.0010018"}, {10, 35, "1026.952", "0.0013968"}};
    for (const auto& c : cases) {
        const grains::Water water = grains::WaterAt(c.T, c.S);
        EXPECT_EQ(water.DensityKgM3, SeawaterDensity(c.T, c.S));
        EXPECT_EQ(grains::DensityCaption(water.DensityKgM3), c.density) << double(c.T);
        EXPECT_EQ(grains::ViscosityCaption(water.ViscosityKgMs), c.viscosity) << double(c.T);
    }
}

TEST(GrainWater, NegativeSalinityGivesTheArithmeticError)
{
    const auto water = grains::WaterOf(20, -1);
    ASSERT_FALSE(water.ok());
    EXPECT_EQ(water.message, "Invalid floating point operation");
}

TEST(GrainWater, WindowPropertiesUseTheCaptionsExactOnesDoNot)
{
    const grains::Water water = grains::WaterAt(20, 0);
    const auto window = grains::WindowProperties(water, 2500);
    EXPECT_EQ(window.ParticleDensity, 2.5L);
    EXPECT_EQ(window.FluidDensity, 998.206L / 1000);
    EXPECT_EQ(window.FluidViscosity, 0.0010018L * 10);
    const auto exact = grains::ExactProperties(water, 2500);
    EXPECT_EQ(exact.FluidDensity, water.DensityKgM3 / 1000);
    EXPECT_NE(exact.FluidViscosity, window.FluidViscosity);
}

}  // namespace
