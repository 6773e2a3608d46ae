/*
 * Checks the dimensionless settling law for spheres, its inverse and the sieve-equivalent velocity
 * at every branch seam, then the dimensional functions that take a diameter or velocity with
 * particle density, fluid density and viscosity. The seam tests read each law on a threshold and
 * on the next representable long double above it. This shows that a threshold belongs to the lower
 * branch, and that past the last seam the result is 0 for out of range. Round trips show the
 * inverse undoes the law except in bands where the forward and inverse seams disagree. Arithmetic
 * failures are checked by the message of the rt::MathError each one raises.
 */
#include "PhysicsTestSupport.h"

#include "physics/SphereSettling.h"

#include <cmath>

using physics::DimensionlessDiameter;
using physics::DimensionlessVelocity;
using physics::SieveEquivalentVelocity;
using physics_test::ErrorText;
using physics_test::Fluid20;
using physics_test::RoundsTo;

namespace {

// Moves one unit in the last place upward, toward 1e6, which lies above every threshold in the
// tables, so the result is the smallest long double past the seam.
long double justAbove(long double threshold) { return std::nextafter(threshold, 1e6L); }

// A value on a threshold belongs to the branch below it.
struct Seam {
    long double threshold;
    // Expected results are written as text and compared with RoundsTo; "0" marks a value the law
    // reports as out of range.
    const char* onThreshold;
    const char* justAbove;
};

TEST(SphereSettlingLaw, ThresholdsTakeTheLowerBranch)
{
    // The last forward seam at D*=1750 ends the law's range: on it W* is 67.744, and one step
    // above it the law gives 0.
    const Seam forward[] = {
        {1.2538L, "0.087110", "0.086501"},   {2.9074L, "0.396310", "0.396391"},
        {22.9866L, "5.689268", "5.690747"},  {134.9215L, "22.394583", "22.393890"},
        {1750.0L, "67.74400", "0"},
    };
    for (const auto& s : forward) {
        SCOPED_TRACE(testing::Message() << "D*=" << static_cast<double>(s.threshold));
        EXPECT_TRUE(RoundsTo(DimensionlessVelocity(s.threshold), s.onThreshold));
        EXPECT_TRUE(RoundsTo(DimensionlessVelocity(justAbove(s.threshold)), s.justAbove));
    }
    // The inverse seams in W* are not the forward law's W* at its seams: D*=1.2538 gives
    // W*≈0.087110, but the inverse seam sits at 0.0864 and answers 1.248678 there.
    const Seam inverse[] = {
        {0.0864L, "1.248678", "1.253068"},  {0.3946L, "2.899935", "2.900607"},
        {5.6899L, "22.988998", "22.982931"}, {22.3967L, "134.939701", "134.971225"},
    };
    for (const auto& s : inverse) {
        SCOPED_TRACE(testing::Message() << "W*=" << static_cast<double>(s.threshold));
        EXPECT_TRUE(RoundsTo(DimensionlessDiameter(s.threshold), s.onThreshold));
        EXPECT_TRUE(RoundsTo(DimensionlessDiameter(justAbove(s.threshold)), s.justAbove));
    }
    // As in the forward table, the last sieve seam at 17.4857 ends the range, and just above it
    // the result is 0.
    const Seam sieve[] = {
        {0.7509L, "0.98644", "0.98650"},   {8.936L, "13.93798", "13.93829"},
        {10.3956L, "18.57722", "18.57734"}, {17.4857L, "28.21158", "0"},
    };
    for (const auto& s : sieve) {
        SCOPED_TRACE(testing::Message() << "W*s=" << static_cast<double>(s.threshold));
        EXPECT_TRUE(RoundsTo(SieveEquivalentVelocity(s.threshold), s.onThreshold));
        EXPECT_TRUE(RoundsTo(SieveEquivalentVelocity(justAbove(s.threshold)), s.justAbove));
    }
}

TEST(SphereSettlingLaw, InverseUndoesTheLawOutsideTheSeamBands)
{
    // Where the seams do not meet, the inverse answers from the neighbouring branch.
    const auto inBand = [](long double d) {
        // Trace for the first band: a D* in (1.24868, 1.2538] takes the forward law's lower branch
        // and gives a W* in about (0.0864, 0.08711]. That W* lies above the inverse seam 0.0864,
        // so the inverse picks its upper branch and misses D* by more than a millionth.
        return (d > 1.24868L && d <= 1.2538L) || (d > 2.89994L && d <= 2.9074L) ||
               (d > 134.9215L && d <= 134.97123L);
    };
    // Steps geometrically by 1% from 0.001 to 1750, about 1450 points or about 230 per decade, so
    // each band is crossed by several samples.
    for (long double Dstar = 1e-3L; Dstar <= 1750.0L; Dstar *= 1.01L) {
        const long double back = DimensionlessDiameter(DimensionlessVelocity(Dstar));
        if (inBand(Dstar))
            EXPECT_GT(std::fabs(back - Dstar), 1e-6L * Dstar) << "D*=" << static_cast<double>(Dstar);
        else
            EXPECT_NEAR(static_cast<double>(back / Dstar), 1.0, 1e-15) << "D*=" << static_cast<double>(Dstar);
    }
    // Pins the band bounds: a value inside each band must be recognised, or the in-band branch
    // above could silently test nothing.
    for (long double Dstar : {1.25L, 2.9L, 134.95L})
        EXPECT_TRUE(inBand(Dstar));
}

TEST(SphereSettlingLaw, NegativeDiametersUseTheFirstBranch)
{
    // Zero and negative D* lie below the first seam, so the first branch (0.2354 D*)^2 applies:
    // D*=-200 gives 47.08^2 = 2216.5264.
    EXPECT_EQ(DimensionlessVelocity(0), 0);
    const long double x = 0.2354L * 200.0L;
    EXPECT_EQ(DimensionlessVelocity(-200), x * x);
}

TEST(SphereFallVelocity, InFreshWaterAndBack)
{
    const Fluid20 f;
    const struct {
        long double D;
        const char* W;
    } cases[] = {{0.001L, "8.149439e-3"}, {0.01L, "0.726083"}, {0.1L, "14.804579"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "D=" << static_cast<double>(c.D));
        // Diameters are in centimetres, as the sieve test's millimetre-to-centimetre division
        // shows; f supplies the densities and viscosity for every case.
        const long double W = SphereFallVelocity(c.D, f.RhoP, f.RhoF, f.Mu);
        EXPECT_TRUE(RoundsTo(W, c.W));
        // Inverting the computed velocity must return the starting diameter to a relative 1e-17,
        // which only extended precision can meet.
        EXPECT_NEAR(static_cast<double>(SphereFallDiameter(W, f.RhoP, f.RhoF, f.Mu) / c.D), 1.0, 1e-17);
    }
}

TEST(SphereFallVelocity, ZeroMeansOutOfRange)
{
    const Fluid20 f;
    // 7.1512 and 7.1513 straddle the top of the law's range: past it the velocity is 0, not an
    // error, and a zero diameter also gives 0.
    EXPECT_GT(SphereFallVelocity(7.1512L, f.RhoP, f.RhoF, f.Mu), 166);
    EXPECT_EQ(SphereFallVelocity(7.1513L, f.RhoP, f.RhoF, f.Mu), 0);
    EXPECT_EQ(SphereFallVelocity(0, f.RhoP, f.RhoF, f.Mu), 0);
    // The first branch is a square: a negative diameter settles like a positive one.
    EXPECT_EQ(SphereFallVelocity(-0.001L, f.RhoP, f.RhoF, f.Mu),
              SphereFallVelocity(0.001L, f.RhoP, f.RhoF, f.Mu));
}

TEST(SphereFallDiameter, HasNoUpperLimit)
{
    const Fluid20 f;
    // Ten times the largest in-range velocity still inverts to a diameter, one larger than the
    // forward law accepts.
    const long double W = 10 * SphereFallVelocity(7.1512L, f.RhoP, f.RhoF, f.Mu);
    EXPECT_GT(SphereFallDiameter(W, f.RhoP, f.RhoF, f.Mu), 7.1512L);
}

TEST(SieveDiameter, FromFallDiameterAndFromItsVelocity)
{
    const Fluid20 f;
    const struct {
        long double fallMm;
        const char* sieveMm;
    } cases[] = {{0.01L, "0.011786"}, {0.1L, "0.118064"}, {0.5L, "0.577123"}, {1, "1.425773"},
                 {2, "4.383613"},     {3.8L, "9.971292"}, {3.9L, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "fall diameter " << static_cast<double>(c.fallMm) << " mm");
        // The table is in millimetres and the functions take centimetres: 3.8 mm becomes 0.38, and
        // the sieve result is scaled back by 10 before rounding. The 3.9 mm case is already past
        // the sieve range and gives 0.
        const long double D = c.fallMm / 10;
        const long double fromD = SieveDiameterFromFallDiameter(D, f.RhoP, f.RhoF, f.Mu);
        EXPECT_TRUE(RoundsTo(10 * fromD, c.sieveMm));
        // The velocity path must land on the same sieve diameter as the diameter path, to 1e-15.
        const long double W = SphereFallVelocity(D, f.RhoP, f.RhoF, f.Mu);
        EXPECT_NEAR(static_cast<double>(SieveDiameterFromVelocity(W, f.RhoP, f.RhoF, f.Mu)),
                    static_cast<double>(fromD), 1e-15);
    }
    // Zero input yields 0 on both paths rather than raising an error.
    EXPECT_EQ(SieveDiameterFromFallDiameter(0, f.RhoP, f.RhoF, f.Mu), 0);
    EXPECT_EQ(SieveDiameterFromVelocity(0, f.RhoP, f.RhoF, f.Mu), 0);
    EXPECT_EQ(SieveDiameterFromFallDiameter(8, f.RhoP, f.RhoF, f.Mu), 0);  // D* above 1750
}

TEST(SphereSettling, ArithmeticFailuresRaiseTheirErrors)
{
    const Fluid20 f;
    const long double Rf = f.RhoF;
    const long double Mu = f.Mu;
    using Law = long double (*)(long double, long double, long double, long double);
    // x is a diameter or a velocity, according to which law the case calls; all four laws share
    // the Law signature, so one table covers them.
    const struct {
        const char* what;
        Law law;
        long double x, RhoP, RhoF, Mu;
        const char* text;
    } cases[] = {
        {"particle as dense as the fluid", SphereFallVelocity, 0.1L, Rf, Rf, Mu, "Floating point division by zero"},
        {"particle lighter than the fluid", SphereFallVelocity, 0.1L, 0.5L, Rf, Mu, "Invalid floating point operation"},
        {"no viscosity", SphereFallVelocity, 0.1L, 2.5L, Rf, 0, "Floating point division by zero"},
        {"scale beyond range", SphereFallVelocity, 0.1L, 2.5L, Rf, 1e-2470L, "Floating point overflow"},
        {"inverse, particle as dense as the fluid", SphereFallDiameter, 1, Rf, Rf, Mu, "Floating point division by zero"},
        {"inverse, particle lighter than the fluid", SphereFallDiameter, 1, 0.5L, Rf, Mu, "Invalid floating point operation"},
        {"inverse, negative velocity", SphereFallDiameter, -0.001L, 2.5L, Rf, Mu, "Invalid floating point operation"},
        // Without a velocity scale the sieve diameter ends in 0 / 0.
        {"sieve, particle as dense as the fluid", SieveDiameterFromFallDiameter, 0.1L, Rf, Rf, Mu, "Invalid floating point operation"},
        {"sieve from velocity, particle as dense as the fluid", SieveDiameterFromVelocity, 1, Rf, Rf, Mu, "Floating point division by zero"},
        {"sieve, no viscosity", SieveDiameterFromFallDiameter, 0.1L, 2.5L, Rf, 0, "Floating point division by zero"},
        {"sieve, negative velocity", SieveDiameterFromVelocity, -1, 2.5L, Rf, Mu, "Invalid floating point operation"},
        {"sieve, particle lighter than the fluid", SieveDiameterFromVelocity, 1, 0.5L, Rf, Mu, "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        // ErrorText runs the call and gives the text of the rt::MathError it raises; the case's
        // description is printed on a mismatch.
        EXPECT_EQ(ErrorText<rt::MathError>([&] { c.law(c.x, c.RhoP, c.RhoF, c.Mu); }), c.text) << c.what;
    }
}

}  // namespace
