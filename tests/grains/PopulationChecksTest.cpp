// A population is checked before anything is drawn, so that it never holds
// a grain the single-grain functions refuse; drawn grains are checked too.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GrainsTestSupport.h"
#include "grains/PopulationChecks.h"
#include "grains/Spheres.h"
#include "runtime/Errors.h"
#include "runtime/FloatCheck.h"

namespace {

using grains_test::StartUpProperties;
using populations::DistributionKind;
using populations::SphereMode;

// An accepted population has no refusal and gives "", which is the "" the tables use for accepted.
std::string Message(const std::optional<std::string>& refusal) { return refusal.value_or(""); }

// Each row gives a sphere population's mode, distribution and parameters, and the exact message
// the check returns under start-up water.
TEST(PopulationChecks, SphereLimitsThatDrawRefusedGrains)
{
    // In this mode the drawn values are diameters and the velocities come from them; the other
    // mode is the reverse, and its rows get velocity messages.
    const auto diameters = SphereMode::VelocitiesFromDiameters;
    const auto velocities = SphereMode::DiametersFromVelocities;
    const struct {
        SphereMode mode;
        DistributionKind kind;
        // In the Uniform rows the messages tie A to the minimum and B to the maximum. In the
        // Weibull rows A is the location, B the scale and C the shape.
        long double A, B, C;
        const char* message;  // "": accepted
    } cases[] = {
        {diameters, DistributionKind::Uniform, 0.1L, 2, 0, ""},
        {diameters, DistributionKind::Uniform, 0, 1, 0, "Minimum particle diameter must be greater than 0!!!"},
        {diameters, DistributionKind::Uniform, -1, 1, 0, "Minimum particle diameter must be greater than 0!!!"},
        {diameters, DistributionKind::Uniform, 1, 500, 0, "Maximum particle diameter is out of range!!!"},
        {diameters, DistributionKind::Normal, 1, 70, 0, ""},
        {diameters, DistributionKind::Exponential, 60, 20, 0, "Maximum particle diameter is out of range!!!"},
        {diameters, DistributionKind::Weibull, 0.1L, 1, 2, ""},
        // A scale of 0 draws the location every time, a negative one below it,
        // an infinite shape the location plus the scale.
        {diameters, DistributionKind::Weibull, 0.1L, 0, 2, "Scale parameter must be greater than 0!!!"},
        {diameters, DistributionKind::Weibull, 0.5L, -0.1L, 2, "Scale parameter must be greater than 0!!!"},
        {diameters, DistributionKind::Weibull, 0.1L, 1, INFINITY, "Shape parameter is out of range!!!"},
        {velocities, DistributionKind::Uniform, 0.01L, 1, 0, ""},
        {velocities, DistributionKind::Uniform, -0.001L, 1, 0, "Minimum settling velocity must be greater than 0!!!"},
        {velocities, DistributionKind::Uniform, 0.01L, 2, 0, "Maximum settling velocity is out of range!!!"},
    };
    // A and B are streamed because the rows have no names; several rows share a message.
    for (const auto& c : cases)
        EXPECT_EQ(Message(grains::CheckSpherePopulation(c.mode, c.kind, c.A, c.B, c.C, StartUpProperties())), c.message)
            << double(c.A) << " " << double(c.B);
}

// Frequencies outside 0..1 are refused at either end (1.5 or -0.1). The diameters get the sphere
// limits' messages: 0 is refused as a minimum and 100 as a maximum.
TEST(PopulationChecks, EmpiricalTableOutsideZeroToOneOrWithRefusedDiameters)
{
    const struct {
        TDoubleDynArray cumulative, diameters;
        const char* message;
    } cases[] = {
        {{0, 0.5, 1}, {0.1, 0.2, 0.5}, ""},
        {{0, 0.5, 1.5}, {0.1, 0.2, 0.5}, "The cumulative frequencies of the empirical table must lie from 0 to 1."},
        {{-0.1, 0.5, 1}, {0.1, 0.2, 0.5}, "The cumulative frequencies of the empirical table must lie from 0 to 1."},
        {{0, 0.5, 1}, {0, 0.2, 0.5}, "Minimum particle diameter must be greater than 0!!!"},
        {{0, 0.5, 1}, {0.1, 0.2, 100}, "Maximum particle diameter is out of range!!!"},
    };
    // The whole columns go to the check at once; the message alone shows which row differs.
    for (const auto& c : cases)
        EXPECT_EQ(Message(grains::CheckEmpiricalTable(c.cumulative, c.diameters, StartUpProperties())), c.message);
}

// Limits in cm, as the non-spherical window takes them.
TEST(PopulationChecks, GrainLimitsThatDrawRefusedGrains)
{
    const struct {
        // With class 1 the rows leave the inter limits empty; classes 0 and 8 give all three axes.
        int shapeClass;
        DistributionKind kind;
        // Each limit is a {minimum, maximum} pair.
        populations::GrainLimits limits;  // long, short, inter
        const char* message;
        // The three shapes are in the order long, short, inter: {0, 2, 0} refuses the long one,
        // {2, INFINITY, 0} the short one and {2, 2, -1} the inter one.
        grains::AxisShapes shapes;  // Weibull only
    } cases[] = {
        {1, DistributionKind::Uniform, {{0.01L, 0.02L}, {0.002L, 0.005L}, {}}, "", {}},
        {1, DistributionKind::Uniform, {{-0.01L, 0.02L}, {0.002L, 0.005L}, {}},
         "Minimum long diameter must be greater than 0!!!", {}},
        {1, DistributionKind::Uniform, {{0.01L, 0.02L}, {0.005L, 0.015L}, {}},
         "Maximum short diameter > Minimum long diameter", {}},
        {1, DistributionKind::Exponential, {{0.01L, 0.02L}, {0.002L, 0.009L}, {}},
         "Maximum short diameter > Minimum long diameter", {}},
        {0, DistributionKind::Uniform, {{0.01L, 0.012L}, {0.002L, 0.003L}, {0.005L, 0.011L}},
         "Maximum inter diameter > Minimum long diameter", {}},
        {0, DistributionKind::Uniform, {{0.01L, 0.012L}, {0.002L, 0.006L}, {0.005L, 0.008L}},
         "Maximum short diameter > Minimum inter diameter", {}},
        {8, DistributionKind::Uniform, {{0.05L, 0.1L}, {0.02L, 0.05L}, {0.04L, 0.08L}}, "", {}},
        {8, DistributionKind::Uniform, {{0.05L, 0.5L}, {0.02L, 0.3L}, {0.04L, 0.4L}},
         "Maximum grain: Natural grain out of range: its shape factor lies outside 0.813 to 1!!!", {}},
        {8, DistributionKind::Uniform, {{0.05L, 0.1L}, {0.02L, 0.05L}, {0, 0.08L}},
         "Minimum inter diameter must be greater than 0!!!", {}},
        {1, DistributionKind::Uniform, {{0.01L, INFINITY}, {0.002L, 0.005L}, {}},
         "Maximum long diameter is out of range!!!", {}},
        {1, DistributionKind::Weibull, {{0.01L, 0.02L}, {0.002L, 0.003L}, {}}, "", {2, 0.5L, 0}},
        {1, DistributionKind::Weibull, {{0.01L, 0.02L}, {0.002L, 0.003L}, {}},
         "Shape of the long diameter must be greater than 0!!!", {0, 2, 0}},
        {8, DistributionKind::Weibull, {{0.05L, 0.1L}, {0.02L, 0.05L}, {0.04L, 0.08L}},
         "Shape of the inter diameter must be greater than 0!!!", {2, 2, -1}},
        {1, DistributionKind::Weibull, {{0.01L, 0.02L}, {0.002L, 0.003L}, {}},
         "Shape of the short diameter is out of range!!!", {2, INFINITY, 0}},
        // The window's own checks keep their place and messages.
        {1, DistributionKind::Uniform, {{0.02L, 0.01L}, {0.002L, 0.005L}, {}},
         "Minimum long diameter > Maximum long diameter", {}},
    };
    // With Exponential, the short maximum 0.009 is still refused although it is below the long
    // minimum 0.01. A class-8 row with large maxima gets the single-grain message prefixed with
    // "Maximum grain: ". The class is streamed because several rows share a message.
    for (const auto& c : cases)
        EXPECT_EQ(Message(grains::CheckGrainPopulation(c.shapeClass, c.kind, c.limits, c.shapes, StartUpProperties())),
                  c.message)
            << c.shapeClass;
}

// The tail of an unbounded distribution can still draw a refused grain.
TEST(PopulationChecks, DrawnGrainsRefusedAsSingleGrains)
{
    // These are the same start-up conditions that the population checks use.
    const grains::SphereGrains spheres(StartUpProperties());
    // Returns the text of the rt::Error the check throws, or "" when it returns normally. Any
    // other exception escapes, and gtest reports it as a failure.
    auto message = [](auto check) -> std::string {
        try {
            check();
        } catch (const rt::Error& error) {
            return error.what();
        }
        return "";
    };
    // A drawn diameter of 1 passes and 80 is refused, as SphereOfFallDiameter refuses 80 in
    // SpheresTest.
    EXPECT_EQ(message([&] { grains::CheckDrawnSphere(SphereMode::VelocitiesFromDiameters, 1, spheres); }), "");
    EXPECT_EQ(message([&] { grains::CheckDrawnSphere(SphereMode::VelocitiesFromDiameters, 80, spheres); }),
              "Particle diameter is out of range!!!");
    // Here the drawn 2 is a velocity, yet the refusal names the particle diameter.
    EXPECT_EQ(message([&] { grains::CheckDrawnSphere(SphereMode::DiametersFromVelocities, 2, spheres); }),
              "Particle diameter is out of range!!!");
    // The arguments are class, long, inter, short: a class-1 short axis of 2 above a long axis of
    // 1 is refused.
    EXPECT_EQ(message([&] { grains::CheckDrawnGrain(1, 1, 0, 2); }), "Short axis > Long axis!!!");
    // A class-8 grain of 5 on every axis is refused for its shape factor, not for its axis order.
    EXPECT_EQ(message([&] { grains::CheckDrawnGrain(8, 5, 5, 5); }),
              "Natural grain out of range: its shape factor lies outside 0.813 to 1!!!");
}

// The fast forms of the drawn grains' checks refuse, by an error or a flag
// left raised, every grain the checked forms refuse, and no other.
TEST(PopulationChecks, FastDrawnChecksRefuseWhatTheCheckedOnesRefuse)
{
    const grains::SphereGrains spheres(StartUpProperties());
    // Zero, a negative, infinity and NaN sit beside ordinary, tiny and huge sizes.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // True when the checked form throws rt::Error.
    const auto refused = [](auto check) {
        try {
            check();
        } catch (const rt::Error&) {
            return true;
        }
        return false;
    };
    // The fast form may refuse by throwing or by leaving the runtime's error flag raised. The
    // flags are cleared first so that state left by earlier calls cannot count. They are cleared
    // again on every exit so that the next case starts clean.
    const auto fastRefused = [](auto check) {
        rt::ClearErrorFlags();
        try {
            check();
        } catch (const rt::Error&) {
            rt::ClearErrorFlags();
            return true;
        }
        // The flag has to be read before it is cleared, because it is the fast form's only other
        // way to refuse.
        const bool flagged = rt::ErrorFlagRaised();
        rt::ClearErrorFlags();
        return flagged;
    };
    // Every value is tried in both modes, 22 cases in all.
    for (const SphereMode mode : {SphereMode::VelocitiesFromDiameters, SphereMode::DiametersFromVelocities})
        for (const double drawn : {1e-300, 1e-6, 0.01, 1.0, 2.0, 80.0, 1e300, 0.0, -1.0, inf, nan}) {
            // The mode is cast to int so that it streams as a number.
            SCOPED_TRACE(testing::Message() << static_cast<int>(mode) << " " << drawn);
            // The two forms only have to agree on whether they refuse; their messages are not
            // compared.
            EXPECT_EQ(fastRefused([&] { grains::CheckDrawnSphereUnchecked(mode, drawn, spheres); }),
                      refused([&] { grains::CheckDrawnSphere(mode, drawn, spheres); }));
        }
    // Axes are long, inter, short. The rows mix orders, zero axes, a NaN, 1e300 and a tiny short
    // axis.
    const struct {
        int shapeClass;
        long double L, I, S;
    } grainCases[] = {{1, 1, 0, 2},   {1, 2, 0, 1},      {0, 3, 2, 1},        {0, 3, 4, 1},       {8, 5, 5, 5},
                      {8, 10, 6, 3}, {8, 1e300, 1, 1}, {8, nan, 1, 1},      {3, 0, 0, 1},       {8, 4, 2, 1e-300}};
    // Every grain row must give the same refusal outcome from both forms.
    for (const auto& g : grainCases) {
        SCOPED_TRACE(testing::Message() << g.shapeClass << " " << g.L << " " << g.I << " " << g.S);
        EXPECT_EQ(fastRefused([&] { grains::CheckDrawnGrainUnchecked(g.shapeClass, g.L, g.I, g.S); }),
                  refused([&] { grains::CheckDrawnGrain(g.shapeClass, g.L, g.I, g.S); }));
    }
}

}  // namespace
