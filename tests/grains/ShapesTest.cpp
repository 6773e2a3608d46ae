// Non-spherical grains: volume check, Reynolds number and velocity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GrainsTestSupport.h"
#include "grains/GrainMessages.h"
#include "grains/Shapes.h"
#include "physics/ShapeSettling.h"
#include "runtime/NumberText.h"

namespace {

using grains_test::StartUpProperties;

TEST(GrainShapes, VelocityIsTheClassLawsAndVolumeTheWindows)
{
    const auto p = StartUpProperties();
    const struct {
        int shapeClass;
        const char* volume;  // as the window's caption shows it
    } cases[] = {{0, "0.5236"}, {1, "0.5236"}, {5, "0.7854"}, {8, "0"}};
    for (const auto& c : cases) {
        const auto shape = grains::ShapeOf(c.shapeClass, 1, 1, 1, p);
        ASSERT_TRUE(shape.ok()) << shape.message;
        EXPECT_EQ(rt::FormatGeneral(shape.value->VolumeMm3, 5, 2), c.volume) << c.shapeClass;
        EXPECT_EQ(shape.value->MassMg, shape.value->VolumeMm3 * p.ParticleDensity);
        EXPECT_EQ(shape.value->VelocityMs,
                  ShapeFallVelocity(static_cast<std::uint8_t>(c.shapeClass), 1, 1, 1, p.ParticleDensity,
                                    p.FluidDensity, p.FluidViscosity) /
                      100)
            << c.shapeClass;
    }
}

// Axes are refused when no grain has them: a size not above 0 or infinite,
// or (classes 0 to 7) out of the order of their names. Natural grains are
// measured axes of any order.
TEST(GrainShapes, AxesNoGrainHasAreRefused)
{
    const auto p = StartUpProperties();
    const long double inf = std::numeric_limits<long double>::infinity();
    const struct {
        int shapeClass;
        long double longMm, interMm, shortMm;
        const char* message;  // nullptr: computed
    } cases[] = {
        {1, 1, 0, 2, "Short axis > Long axis!!!"},
        {7, 1, 0, 2, "Short axis > Long axis!!!"},
        {1, 2, 0, 2, nullptr},
        {1, 2, -5, 1, nullptr},  // classes 1 to 7 take no intermediate axis
        {0, 1, 1, 2, "Short axis > Long axis!!!"},
        {0, 1, 2, 0.5L, "Inter axis > Long axis!!!"},
        {0, 2, 1, 1.5L, "Short axis > Inter axis!!!"},
        {0, 2, 2, 2, nullptr},
        {8, 1, 2, 1.5L, nullptr},
        {0, -0.5L, 1, 1, "Long axis must be greater than 0!!!"},
        {8, 1, 0, 1, "Inter axis must be greater than 0!!!"},
        {3, 1, 1, -1, "Short axis must be greater than 0!!!"},
        {5, 0, 0, 0, "Long axis must be greater than 0!!!"},
        {2, inf, 0, 1, "Long axis is out of range!!!"},
        {2, std::nanl(""), 0, 1, "Long axis must be greater than 0!!!"},
    };
    for (const auto& c : cases) {
        const auto shape = grains::ShapeOf(c.shapeClass, c.longMm, c.interMm, c.shortMm, p);
        EXPECT_EQ(shape.ok(), c.message == nullptr) << c.shapeClass << " " << shape.message;
        if (c.message) {
            EXPECT_EQ(shape.message, c.message) << c.shapeClass;
        }
    }
}

// The natural grains' factor falls below 0.813 from a geometric-mean
// diameter of about 2.2 mm, where the law would have them settle upwards.
TEST(GrainShapes, NaturalGrainBeyondItsLawIsRefusedNeverInRange)
{
    const auto p = StartUpProperties();
    const struct {
        long double axisMm;
        bool refused;
    } cases[] = {{0.01L, false}, {1, false}, {2.1L, false}, {2.3L, true}, {5, true}, {20, true}};
    for (const auto& c : cases) {
        const auto shape = grains::ShapeOf(8, c.axisMm, c.axisMm, c.axisMm, p);
        EXPECT_EQ(!shape.ok(), c.refused) << double(c.axisMm);
        if (c.refused) {
            EXPECT_EQ(shape.message, "Natural grain out of range: its shape factor lies outside 0.813 to 1!!!");
        } else {
            ASSERT_TRUE(shape.ok()) << shape.message;
            EXPECT_GT(shape.value->VelocityMs, 0) << double(c.axisMm);
        }
    }
}

TEST(GrainShapes, ReynoldsRangeOfTheClass)
{
    const auto p = StartUpProperties();
    // A 1 mm ellipsoid settles far above its class's Re range (0.0726 to 1.363),
    // a 0.1 mm one inside it; natural grains have no range.
    const struct {
        int shapeClass;
        long double axisMm;
        bool inRange;
    } cases[] = {{0, 1, false}, {0, 0.1L, true}, {8, 1, true}};
    for (const auto& c : cases) {
        const auto shape = grains::ShapeOf(c.shapeClass, c.axisMm, c.axisMm, c.axisMm, p);
        ASSERT_TRUE(shape.ok()) << shape.message;
        EXPECT_EQ(shape.value->ReynoldsInRange, c.inRange) << c.shapeClass << " " << double(shape.value->Reynolds);
    }
}

TEST(GrainShapes, ClassOutsideTheListIsARangeError)
{
    for (int c : {-1, 9}) {
        const auto shape = grains::ShapeOf(c, 1, 1, 1, StartUpProperties());
        EXPECT_EQ(shape.message, "Range check error") << c;
    }
}

}  // namespace
