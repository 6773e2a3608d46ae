/*
 * Checks seawater density and viscosity as functions of temperature and salinity against reference
 * values. It also checks that zero salinity reduces exactly to pure water, and which inputs raise
 * which rt::MathError message. The viscosity checks rebuild the pure-water formula so the
 * comparison can be exact. A helper searches for a temperature that makes that formula's
 * denominator exactly zero, so the pole's division by zero can be seen.
 */
#include "PhysicsTestSupport.h"

#include "physics/WaterProperties.h"

using physics_test::ErrorText;
using physics_test::RoundsTo;

namespace {

struct WaterCase {
    long double T;
    long double S;
    const char* density;
    const char* viscosity;  // nullptr: not checked
};

TEST(WaterProperties, DensityAndViscosityAtReferenceConditions)
{
    const WaterCase cases[] = {
        {20, 0, "998.2063", "1.001762e-3"},
        {4, 0, "999.9750", nullptr},
        {0, 35, "1028.1063", "1.905564e-3"},
        {25, 35, "1023.3431", "9.588283e-4"},
        {-2, 35, "1028.1868", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "T=" << static_cast<double>(c.T) << " S=" << static_cast<double>(c.S));
        EXPECT_TRUE(RoundsTo(SeawaterDensity(c.T, c.S), c.density));
        if (c.viscosity) {
            EXPECT_TRUE(RoundsTo(SeawaterViscosity(c.T, c.S), c.viscosity));
        }
    }
}

TEST(WaterProperties, FreshWaterIsPureWater)
{
    for (long double T : {-5.0L, 0.0L, 4.0L, 20.0L, 37.5L}) {
        // Exact equality: at zero salinity both properties must follow the pure-water path bit for
        // bit, not merely come close to it.
        EXPECT_EQ(SeawaterDensity(T, 0), PureWaterDensity(T));
        const long double t = T + 64.993L;
        // The pure-water viscosity formula, rebuilt here in the same long double operations so
        // EXPECT_EQ can demand an identical result.
        const long double muWater = 4.2844e-5L + 1.0L / (0.157L * (t * t) - 91.296L);
        EXPECT_EQ(SeawaterViscosity(T, 0), muWater);
    }
}

TEST(WaterProperties, NegativeSalinityFailsOnlyForDensity)
{
    EXPECT_EQ(ErrorText<rt::MathError>([] { SeawaterDensity(20, -1); }),
              "Invalid floating point operation");
    // The viscosity accepts a negative salinity and stays positive at 20 degrees, while the
    // density raises an invalid operation for the same input.
    EXPECT_GT(SeawaterViscosity(20, -1), 0);
}

// A temperature whose viscosity denominator 0.157 (T + 64.993)^2 - 91.296
// is exactly 0 in extended precision, searched among the reals next to the
// root on the side given by `sign`; NaN when none hits it.
long double exactViscosityPole(long double sign)
{
    // The root of 0.157 t^2 = 91.296 is t = ±sqrt(581.50...) ≈ ±24.114, so T is about -40.879 for
    // sign 1 and about -89.107 for sign -1.
    const long double root = sign * std::sqrt(91.296L / 0.157L) - 64.993L;
    // Both passes start at the rounded root: up to 2000 steps down, then up to 2000 steps up,
    // testing each representable T for an exactly zero denominator.
    for (long double direction : {-1000.0L, 1000.0L}) {
        long double T = root;
        for (int step = 0; step < 2000; ++step) {
            const long double t = T + 64.993L;
            if (0.157L * (t * t) - 91.296L == 0.0L)
                return T;
            T = std::nextafter(T, direction);
        }
    }
    return NAN;
}

TEST(WaterProperties, ViscosityPoleIsDivisionByZero)
{
    // Only one side needs an exact hit; the other root is tried only when the first search finds
    // none.
    long double pole = exactViscosityPole(1);
    if (std::isnan(pole))
        pole = exactViscosityPole(-1);
    ASSERT_FALSE(std::isnan(pole)) << "no temperature hits the pole exactly";
    EXPECT_EQ(ErrorText<rt::MathError>([&] { SeawaterViscosity(pole, 0); }),
              "Floating point division by zero");
}

}  // namespace
