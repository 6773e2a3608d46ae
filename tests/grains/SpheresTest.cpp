// Spheres from a fall diameter or a velocity, against the physics and the
// texts the main window shows for the same grain.
#include <gtest/gtest.h>

#include "GrainsTestSupport.h"
#include "grains/GrainMessages.h"
#include "grains/Spheres.h"
#include "physics/SphereSettling.h"
#include "runtime/NumberText.h"

namespace {

using grains_test::StartUpProperties;

std::string Shown(long double value, int digits) { return rt::FormatGeneral(value, digits, 2); }

TEST(GrainSpheres, FallDiameterGivesWhatTheWindowShows)
{
    const auto p = StartUpProperties();
    const auto sphere = grains::SphereOfFallDiameter(1, p);
    ASSERT_TRUE(sphere.ok()) << sphere.message;
    EXPECT_EQ(sphere.value->VelocityMs, SphereFallVelocity(0.1L, p.ParticleDensity, p.FluidDensity, p.FluidViscosity) / 100);
    EXPECT_EQ(Shown(sphere.value->VelocityMs, 7), "0.1480443");
    EXPECT_TRUE(sphere.value->HasSieveDiameter);
    EXPECT_EQ(Shown(sphere.value->SieveDiameterMm, 5), "1.4258");
    EXPECT_EQ(Shown(sphere.value->VolumeMm3, 5), "0.5236");
    EXPECT_EQ(Shown(sphere.value->MassMg, 5), "1.309");
}

TEST(GrainSpheres, VelocityGivesWhatTheWindowShows)
{
    const auto p = StartUpProperties();
    const auto sphere = grains::SphereOfVelocity(0.1L, p);
    ASSERT_TRUE(sphere.ok()) << sphere.message;
    EXPECT_EQ(sphere.value->FallDiameterMm,
              10 * SphereFallDiameter(10, p.ParticleDensity, p.FluidDensity, p.FluidViscosity));
    EXPECT_EQ(Shown(sphere.value->FallDiameterMm, 7), "0.6886112");
    EXPECT_EQ(sphere.value->VelocityMs, 0.1L);
}

TEST(GrainSpheres, RefusalsCarryTheWindowsMessages)
{
    const auto p = StartUpProperties();
    auto heavyFluid = p;
    heavyFluid.ParticleDensity = heavyFluid.FluidDensity / 2;
    const struct {
        const char* what;
        grains::Outcome<grains::Sphere> outcome;
        std::string message;
    } cases[] = {
        {"beyond the law by diameter", grains::SphereOfFallDiameter(80, p), grains::kOutOfRange},
        {"beyond the law by velocity", grains::SphereOfVelocity(2, p), grains::kOutOfRange},
        {"grain lighter than water", grains::SphereOfFallDiameter(1, heavyFluid), "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.outcome.ok()) << c.what;
        EXPECT_EQ(c.outcome.message, c.message) << c.what;
    }
}

TEST(GrainSpheres, NoSieveValueForLargeOrZeroGrains)
{
    const auto p = StartUpProperties();
    for (long double mm : {10.0L, 0.0L}) {
        const auto sphere = grains::SphereOfFallDiameter(mm, p);
        ASSERT_TRUE(sphere.ok()) << sphere.message;
        EXPECT_FALSE(sphere.value->HasSieveDiameter) << double(mm);
    }
    const auto zero = grains::SphereOfFallDiameter(0, p);
    EXPECT_EQ(zero.value->VelocityMs, 0);
    EXPECT_EQ(zero.value->MassMg, 0);
}

}  // namespace
