// Spheres from a fall diameter or a velocity, against the physics and the
// texts the main window shows for the same grain.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "GrainsTestSupport.h"
#include "grains/GrainMessages.h"
#include "grains/Spheres.h"
#include "physics/SphereSettling.h"
#include "runtime/NumberText.h"

namespace {

using grains_test::StartUpProperties;

// Infinity is refused differently by the two inputs: as out of range for a diameter, and with the
// settling-velocity message for a velocity.
const long double kInf = std::numeric_limits<long double>::infinity();

// The digits argument is the number of significant digits: 0.52360 at 5 digits shows as "0.5236".
// The third argument is always 2.
std::string Shown(long double value, int digits) { return rt::FormatGeneral(value, digits, 2); }

TEST(GrainSpheres, FallDiameterGivesWhatTheWindowShows)
{
    const auto p = StartUpProperties();
    // The physics function takes 0.1 for 1 mm, so it works in cm. Its velocity is divided by 100
    // to give m/s.
    const auto sphere = grains::SphereOfFallDiameter(1, p);
    ASSERT_TRUE(sphere.ok()) << sphere.message;
    EXPECT_EQ(sphere.value->VelocityMs, SphereFallVelocity(0.1L, p.ParticleDensity, p.FluidDensity, p.FluidViscosity) / 100);
    EXPECT_EQ(Shown(sphere.value->VelocityMs, 7), "0.1480443");
    EXPECT_TRUE(sphere.value->HasSieveDiameter);
    EXPECT_EQ(Shown(sphere.value->SieveDiameterMm, 5), "1.4258");
    // The volume 0.5236 mm³ is π/6, and 1.309 mg is that volume times 2.5 g/cm³.
    EXPECT_EQ(Shown(sphere.value->VolumeMm3, 5), "0.5236");
    EXPECT_EQ(Shown(sphere.value->MassMg, 5), "1.309");
}

TEST(GrainSpheres, VelocityGivesWhatTheWindowShows)
{
    const auto p = StartUpProperties();
    // 0.1 m/s is 10 cm/s for the physics function, whose diameter in cm is multiplied by 10 to
    // give mm.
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
    // A particle at half the fluid's density makes the physics fail in its arithmetic.
    heavyFluid.ParticleDensity = heavyFluid.FluidDensity / 2;
    const struct {
        const char* what;
        // Every outcome is computed while the table is built, before any check runs.
        grains::Outcome<grains::Sphere> outcome;
        std::string message;
    } cases[] = {
        {"beyond the law by diameter", grains::SphereOfFallDiameter(80, p), grains::kOutOfRange},
        {"beyond the law by velocity", grains::SphereOfVelocity(2, p), grains::kOutOfRange},
        {"negative diameter", grains::SphereOfFallDiameter(-0.5L, p), "Particle diameter must be greater than 0!!!"},
        {"large negative diameter", grains::SphereOfFallDiameter(-80, p), "Particle diameter must be greater than 0!!!"},
        {"zero diameter", grains::SphereOfFallDiameter(0, p), "Particle diameter must be greater than 0!!!"},
        {"infinite diameter", grains::SphereOfFallDiameter(kInf, p), grains::kOutOfRange},
        {"NaN diameter", grains::SphereOfFallDiameter(std::nanl(""), p), "Particle diameter must be greater than 0!!!"},
        {"negative velocity", grains::SphereOfVelocity(-0.1L, p), "Settling velocity must be greater than 0!!!"},
        {"zero velocity", grains::SphereOfVelocity(0, p), "Settling velocity must be greater than 0!!!"},
        {"infinite velocity", grains::SphereOfVelocity(kInf, p), "Settling velocity is out of range!!!"},
        {"grain lighter than water", grains::SphereOfFallDiameter(1, heavyFluid), "Invalid floating point operation"},
    };
    // Negative and NaN diameters get the not-positive message, while an infinite one gets the
    // out-of-range text.
    for (const auto& c : cases) {
        EXPECT_FALSE(c.outcome.ok()) << c.what;
        EXPECT_EQ(c.outcome.message, c.message) << c.what;
    }
}

TEST(GrainSpheres, NoSieveValueForLargeGrains)
{
    // At 10 mm there is no sieve diameter, while the 1 mm sphere above has one.
    const auto sphere = grains::SphereOfFallDiameter(10, StartUpProperties());
    ASSERT_TRUE(sphere.ok()) << sphere.message;
    EXPECT_FALSE(sphere.value->HasSieveDiameter);
}

// The velocity or diameter alone (the Python module's path) refuses and
// computes exactly as the whole sphere does.
TEST(GrainSpheres, ValueAloneMatchesTheWholeSphere)
{
    using grains::SphereGrains;
    const SphereGrains spheres(StartUpProperties());
    const struct {
        // The whole function builds the full sphere, the alone function returns one value, and
        // result picks the sphere field that value must equal.
        grains::Outcome<grains::Sphere> (SphereGrains::*whole)(long double) const;
        grains::Outcome<long double> (SphereGrains::*alone)(long double) const;
        long double grains::Sphere::*result;
        // Each list runs from a huge negative through zero and values past the law (80 mm, 2 m/s)
        // to infinity.
        std::vector<long double> given;
    } cases[] = {
        {&SphereGrains::OfFallDiameter, &SphereGrains::VelocityMsOf, &grains::Sphere::VelocityMs,
         {-1e308L, -0.5L, 0.0L, 0.001L, 1.0L, 70.0L, 80.0L, 1e308L, kInf}},
        {&SphereGrains::OfVelocity, &SphereGrains::FallDiameterMmOf, &grains::Sphere::FallDiameterMm,
         {-1e308L, -0.1L, 0.0L, 0.001L, 0.1L, 1.5L, 2.0L, 1e308L, kInf}},
    };
    for (const auto& c : cases)
        for (long double value : c.given) {
            const auto sphere = (spheres.*c.whole)(value);
            const auto alone = (spheres.*c.alone)(value);
            // The messages are compared whether or not the sphere was refused.
            EXPECT_EQ(alone.message, sphere.message) << double(value);
            // The value is only read when the whole sphere succeeded.
            if (sphere.ok()) {
                EXPECT_EQ(*alone.value, (*sphere.value).*c.result) << double(value);
            }
        }
}

}  // namespace
