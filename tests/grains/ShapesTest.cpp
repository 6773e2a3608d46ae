// Non-spherical grains: volume check, Reynolds number and velocity.
#include <gtest/gtest.h>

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

TEST(GrainShapes, ShortAxisOverLongIsRefusedOnlyWhereTheWindowChecksIt)
{
    const auto p = StartUpProperties();
    const struct {
        int shapeClass;
        long double longMm, shortMm;
        bool refused;
    } cases[] = {{1, 1, 2, true}, {7, 1, 2, true}, {1, 2, 2, false}, {0, 1, 2, false}, {8, 1, 2, false}};
    for (const auto& c : cases) {
        const auto shape = grains::ShapeOf(c.shapeClass, c.longMm, 1, c.shortMm, p);
        EXPECT_EQ(!shape.ok(), c.refused) << c.shapeClass;
        if (c.refused) {
            EXPECT_EQ(shape.message, grains::kShortAxisOverLong);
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
