/*
 * Checks the four grain volume formulas against values rounded to six decimals, and that an
 * ellipsoid with three equal axes matches the sphere to a relative 1e-18.
 */
#include "PhysicsTestSupport.h"

#include "physics/GrainVolumes.h"

using physics_test::RoundsTo;

namespace {

TEST(GrainVolumes, KnownVolumes)
{
    EXPECT_TRUE(RoundsTo(SphereVolume(1), "0.523599"));
    EXPECT_TRUE(RoundsTo(CylinderVolume(2, 1), "1.570796"));   // length 2, diameter 1
    EXPECT_TRUE(RoundsTo(SpheroidVolume(2, 1), "2.094395"));   // two axes 2, one axis 1
    EXPECT_TRUE(RoundsTo(EllipsoidVolume(1, 2, 3), "3.141593"));
}

TEST(GrainVolumes, EllipsoidOfEqualAxesIsTheSphere)
{
    for (long double a : {0.001L, 0.5L, 1.0L, 3.7L, 250.0L}) {
        const long double sphere = SphereVolume(a);
        EXPECT_NEAR(static_cast<double>(EllipsoidVolume(a, a, a) / sphere), 1.0, 1e-18);
    }
}

}  // namespace
