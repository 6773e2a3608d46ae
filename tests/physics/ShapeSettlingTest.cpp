#include "PhysicsTestSupport.h"

#include "physics/ShapeSettling.h"
#include "physics/SphereSettling.h"

#include <cmath>

using physics_test::ErrorText;
using physics_test::Fluid20;
using physics_test::RoundsTo;

namespace {

TEST(ShapeFallVelocity, EveryClassForOneGrain)
{
    const Fluid20 f;
    // Axes 2, 1.5 and 1 mm. The natural grain's value follows from the cubic
    // term of NaturalGrainFactor at g = 1.44225 mm.
    const char* expected[ShapeClassCount] = {"18.2318", "14.2022", "18.7859", "16.8283", "14.7191",
                                             "16.4556", "18.6169", "17.3823", "11.2121"};
    for (int shape = 0; shape < ShapeClassCount; ++shape) {
        SCOPED_TRACE(testing::Message() << "class " << shape);
        EXPECT_TRUE(RoundsTo(ShapeFallVelocity(shape, 2, 1.5L, 1, f.RhoP, f.RhoF, f.Mu), expected[shape]));
    }
}

TEST(ShapeFallVelocity, RoundGrainsSettleLikeTheirSphere)
{
    const Fluid20 f;
    const long double sphere = SphereFallVelocity(0.1L, f.RhoP, f.RhoF, f.Mu);
    EXPECT_TRUE(RoundsTo(ShapeFallVelocity(0, 1, 1, 1, f.RhoP, f.RhoF, f.Mu), "14.804579"));
    EXPECT_NEAR(static_cast<double>(ShapeFallVelocity(0, 1, 1, 1, f.RhoP, f.RhoF, f.Mu) / sphere), 1.0, 1e-17);

    // A short axis longer than the long one counts as no flatness: the rod of
    // length 1 and diameter 2 has volume pi, that of the sphere of diameter 6^(1/3).
    const long double equivalent = SphereFallVelocity(std::cbrt(6.0L) / 10, f.RhoP, f.RhoF, f.Mu);
    EXPECT_NEAR(static_cast<double>(ShapeFallVelocity(6, 1, 1, 2, f.RhoP, f.RhoF, f.Mu) / equivalent), 1.0, 1e-17);
}

TEST(ShapeFallVelocity, NaturalGrainOfUnitAxes)
{
    const Fluid20 f;
    EXPECT_TRUE(RoundsTo(NaturalGrainFactor(1), "0.9133"));
    EXPECT_TRUE(RoundsTo(ShapeFallVelocity(NaturalGrainClass, 1, 1, 1, f.RhoP, f.RhoF, f.Mu), "7.940638"));
}

TEST(NaturalGrainFactor, BranchesMeetAtTheUpperOne)
{
    EXPECT_TRUE(RoundsTo(NaturalGrainFactor(0.065L), "0.934869"));
    EXPECT_TRUE(RoundsTo(NaturalGrainFactor(std::nextafter(0.065L, 0.0L)), "0.927084"));
}

TEST(ShapeFallVelocity, GrainsBeyondTheSphereLawHaveNoVelocity)
{
    const Fluid20 f;
    for (int shape = 0; shape < ShapeClassCount; ++shape)
        EXPECT_EQ(ShapeFallVelocity(shape, 100, 100, 100, f.RhoP, f.RhoF, f.Mu), 0) << "class " << shape;
}

TEST(ShapeFallVelocity, ArithmeticFailuresRaiseTheirErrors)
{
    const Fluid20 f;
    const struct {
        int shape;
        long double Long, Inter, Short, RhoP;
        const char* text;
    } cases[] = {
        {0, -2, 1.5L, 1, 2.5L, "Invalid floating point operation"},   // negative volume
        {5, -2, 1.5L, 1, 2.5L, "Invalid floating point operation"},
        {8, 2, -1.5L, 1, 2.5L, "Invalid floating point operation"},   // negative axis product
        {3, 2, 1.5L, 1, f.RhoF, "Floating point division by zero"},   // as dense as the fluid
        {8, 2, 1.5L, 1, 0.5L, "Invalid floating point operation"},    // lighter than the fluid
        // The axis product overflows before the sphere law runs; its own check must not hide that.
        {8, 1e2000L, 1e2000L, 1e2000L, 2.5L, "Floating point overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.shape);
        EXPECT_EQ(ErrorText<rt::MathError>([&] {
                      ShapeFallVelocity(c.shape, c.Long, c.Inter, c.Short, c.RhoP, f.RhoF, f.Mu);
                  }),
                  c.text);
    }
    EXPECT_EQ(ErrorText<rt::RangeError>([&] { ShapeFallVelocity(9, 2, 1.5L, 1, 2.5L, f.RhoF, f.Mu); }),
              "Range check error");
}

}  // namespace
