// The settling law worked out once per run against the per-call functions:
// the same bits for every grain, the same error where they fail.
#include "PhysicsTestSupport.h"

#include "physics/ShapeSettling.h"
#include "physics/SphereSettling.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

// The value's bits, or the error's class and text.
std::string Outcome(const std::function<long double()>& call)
{
    // Copies the 10 significant bytes of the 80-bit value into a zeroed buffer and writes them as
    // dotted numbers, so two outcomes match only on identical bits. MathError is caught first so
    // that its text carries its own prefix.
    try {
        const long double value = call();
        unsigned char bytes[sizeof value] = {};
        std::memcpy(bytes, &value, 10);
        std::string text = "value ";
        for (int i = 0; i < 10; ++i)
            text += std::to_string(bytes[i]) + ".";
        return text;
    } catch (const rt::MathError& error) {
        return std::string("math error: ") + error.what();
    } catch (const rt::Error& error) {
        return std::string("error: ") + error.what();
    }
}

// Particle density, fluid density and viscosity, given both to the SphereLaw constructor and to
// the per-call functions.
struct Properties {
    long double RhoP, RhoF, Mu;
};

// Besides the ordinary case, the rows reach every error path: equal and inverted densities, zero
// viscosity, negative density, and values beyond the long double range.
const Properties kProperties[] = {
    {2.65L, 0.99820L, 0.01002L},  // quartz in water
    {1.05L, 1.02L, 0.0108L},      // barely heavier than seawater
    {1.0L, 1.0L, 0.01L},          // as heavy as the fluid
    {2.65L, 1.0L, 0.0L},          // no viscosity
    {0.9L, 1.0L, 0.01L},          // lighter than the fluid
    {2.65L, -1.0L, 0.01L},        // negative fluid density
    {1e4000L, 1.0L, 0.01L},       // submerged weight beyond the range
    {2.65L, 1e3000L, 1e-3000L},   // scales beyond the range
};
// Each size serves as a diameter, velocity or fall diameter, depending on the function it is
// passed to, from zero up to 1e300.
const long double kSizes[] = {0.0L, 1e-7L, 0.001L, 0.0123L, 0.05L, 0.3L, 2.0L, 50.0L, 1e300L};

TEST(SphereLaw, SameBitsAndErrorsAsTheLawPerCall)
{
    for (const Properties& p : kProperties) {
        // The law is built once per property set and reused for every size, while the per-call
        // functions redo their arithmetic on each call.
        const physics::SphereLaw law(p.RhoP, p.RhoF, p.Mu);
        for (long double x : kSizes) {
            SCOPED_TRACE(testing::Message() << static_cast<double>(p.RhoP) << " " << static_cast<double>(p.RhoF)
                                            << " " << static_cast<double>(p.Mu) << " x=" << static_cast<double>(x));
            // Each of the four conversions is compared for each size, by bits or by error class
            // and text.
            EXPECT_EQ(Outcome([&] { return law.FallVelocity(x); }),
                      Outcome([&] { return SphereFallVelocity(x, p.RhoP, p.RhoF, p.Mu); }));
            EXPECT_EQ(Outcome([&] { return law.FallDiameter(x); }),
                      Outcome([&] { return SphereFallDiameter(x, p.RhoP, p.RhoF, p.Mu); }));
            EXPECT_EQ(Outcome([&] { return law.SieveDiameterFromVelocity(x); }),
                      Outcome([&] { return SieveDiameterFromVelocity(x, p.RhoP, p.RhoF, p.Mu); }));
            EXPECT_EQ(Outcome([&] { return law.SieveDiameterFromFallDiameter(x); }),
                      Outcome([&] { return SieveDiameterFromFallDiameter(x, p.RhoP, p.RhoF, p.Mu); }));
        }
    }
}

// checked's outcome against unchecked's: the checked bits where no error
// flag is raised; where the checked call fails, an error or a flag.
void ExpectUncheckedAgrees(const std::function<long double()>& checked,
                           const std::function<long double()>& unchecked)
{
    // The checked call runs first. Flags are cleared before the unchecked call so only its own
    // flag is seen, and cleared again so the next case starts clean.
    const std::string expected = Outcome(checked);
    rt::ClearErrorFlags();
    const std::string actual = Outcome(unchecked);
    const bool flagged = rt::ErrorFlagRaised();
    rt::ClearErrorFlags();
    // A checked value requires an identical outcome. A checked failure is matched by a raised flag
    // or by an unchecked outcome that is not a value, that is, a thrown error.
    if (expected.rfind("value", 0) == 0)
        EXPECT_EQ(actual, expected);
    else
        EXPECT_TRUE(flagged || actual.rfind("value", 0) != 0) << expected;
}

// The unchecked velocity and diameter of a loop's fast path.
TEST(SphereLaw, UncheckedVelocityHasTheCheckedBitsOrRaisesAFlag)
{
    for (const Properties& p : kProperties) {
        const physics::SphereLaw law(p.RhoP, p.RhoF, p.Mu);
        for (long double x : kSizes) {
            SCOPED_TRACE(testing::Message() << static_cast<double>(p.RhoP) << " " << static_cast<double>(p.RhoF)
                                            << " " << static_cast<double>(p.Mu) << " x=" << static_cast<double>(x));
            ExpectUncheckedAgrees([&] { return law.FallVelocity(x); }, [&] { return law.FallVelocityUnchecked(x); });
            ExpectUncheckedAgrees([&] { return law.FallDiameter(x); }, [&] { return law.FallDiameterUnchecked(x); });
        }
    }
}

// Besides ordinary grains, these include a negative axis, axes given shortest first, and axes
// whose product overflows.
const long double kAxes[][3] = {{0.2L, 0.15L, 0.1L}, {3.0L, 2.0L, 0.5L}, {0.1L, 0.1L, 0.1L},
                                {2.0L, 1.0L, -1.0L}, {0.5L, 1.0L, 2.0L}, {1e1000L, 1e1000L, 1e1000L}};

TEST(SphereLaw, UncheckedShapeClassesHaveTheCheckedBitsOrRaiseAFlag)
{
    for (const Properties& p : kProperties) {
        const physics::SphereLaw law(p.RhoP, p.RhoF, p.Mu);
        // The loop runs up to ShapeClassCount inclusive, one past the last class, so the
        // out-of-range class is compared as well.
        for (std::uint8_t shapeClass = 0; shapeClass <= ShapeClassCount; ++shapeClass) {
            for (const auto& a : kAxes) {
                SCOPED_TRACE(testing::Message() << static_cast<double>(p.RhoP) << " class " << int(shapeClass)
                                                << " long " << static_cast<double>(a[0]));
                ExpectUncheckedAgrees([&] { return ShapeFallVelocity(shapeClass, a[0], a[1], a[2], law); },
                                      [&] { return ShapeFallVelocityUnchecked(shapeClass, a[0], a[1], a[2], law); });
            }
        }
    }
}

TEST(SphereLaw, ShapeClassesGiveTheSameBitsAndErrors)
{
    // Only the first four axis sets and only valid classes are used. The overload taking a
    // SphereLaw must match the one taking the raw properties.
    const long double axes[][3] = {{0.2L, 0.15L, 0.1L}, {3.0L, 2.0L, 0.5L}, {0.1L, 0.1L, 0.1L}, {2.0L, 1.0L, -1.0L}};
    for (const Properties& p : kProperties) {
        const physics::SphereLaw law(p.RhoP, p.RhoF, p.Mu);
        for (std::uint8_t shapeClass = 0; shapeClass < ShapeClassCount; ++shapeClass) {
            for (const auto& a : axes) {
                SCOPED_TRACE(testing::Message() << static_cast<double>(p.RhoP) << " class " << int(shapeClass)
                                                << " long " << static_cast<double>(a[0]));
                EXPECT_EQ(Outcome([&] { return ShapeFallVelocity(shapeClass, a[0], a[1], a[2], law); }),
                          Outcome([&] { return ShapeFallVelocity(shapeClass, a[0], a[1], a[2], p.RhoP, p.RhoF, p.Mu); }));
            }
        }
    }
}

}  // namespace
