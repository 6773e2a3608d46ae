/*
 * Tests rt::Power, rt::IsZero and rt::FloatCheck, which turns floating-point exception flags
 * raised during a computation into rt::MathError with fixed messages. Integral exponents give
 * exact results for any base sign, including 0^0 = 1. A negative base needs an integral exponent.
 */
#include "runtime/Errors.h"
#include "runtime/FloatCheck.h"
#include "runtime/MathFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using rt::Power;

struct PowerCase {
    long double base;
    long double exponent;
    long double expected;
};

TEST(Power, IntegralExponentsMultiplyForAnySign)
{
    const PowerCase cases[] = {
        {-2.0L, 3.0L, -8.0L}, {-2.0L, 0.0L, 1.0L}, {0.0L, 0.0L, 1.0L}, {-2.0L, -2.0L, 0.25L},
        {3.0L, 5.0L, 243.0L}, {1.5L, 2.0L, 2.25L}, {0.0L, 3.0L, 0.0L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Power(c.base, c.exponent), c.expected) << c.base << "^" << c.exponent;
}

TEST(Power, RealExponents)
{
    EXPECT_EQ(Power(0.0L, 1.5L), 0.0L);
    // Compared within a tolerance, for example 35^1.5 = 35·√35 ≈ 207.0627.
    EXPECT_NEAR(static_cast<double>(Power(8.0L, 1.0L / 3.0L)), 2.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(Power(35.0L, 1.5L)), 207.0627, 1e-4);
}

TEST(Power, NegativeBaseWithRealExponentIsInvalid)
{
    try {
        Power(-1.0L, 1.5L);
        FAIL() << "no error";
    } catch (const rt::MathError& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
}

TEST(Power, ZeroToNegativeIntegralPowerDividesByZero)
{
    EXPECT_THROW(Power(0.0L, -1.0L), rt::MathError);
}

TEST(IsZero, ThresholdIsOneE16)
{
    // Checks both sides of the threshold: -1E-16 counts as zero, 2E-16 does not.
    EXPECT_TRUE(rt::IsZero(0.0L));
    EXPECT_TRUE(rt::IsZero(-1E-16L));
    EXPECT_FALSE(rt::IsZero(2E-16L));
}

namespace {
// Volatile so the compiler cannot fold these operations at compile time. The flags must be raised
// by code that runs inside the FloatCheck scope.
volatile long double zero = 0.0L;
volatile long double huge = std::numeric_limits<long double>::max();

// Returns the message of the MathError that check.result raises for the flags compute set, or an
// empty text when none is raised.
std::string errorOf(long double (*compute)())
{
    try {
        rt::FloatCheck check;
        check.result(compute());
    } catch (const rt::MathError& e) {
        return e.what();
    }
    return "";
}
}  // namespace

TEST(FloatCheck, FlagsBecomeErrorsWithTheirTexts)
{
    EXPECT_EQ(errorOf([] { return 1.0L / zero; }), "Floating point division by zero");
    EXPECT_EQ(errorOf([] { return std::sqrt(zero - 1.0L); }), "Invalid floating point operation");
    EXPECT_EQ(errorOf([] { return huge * 2.0L; }), "Floating point overflow");
    // 1/3 is inexact yet gives no error, so the inexact flag is not among those reported.
    EXPECT_EQ(errorOf([] { return 1.0L / (zero + 3.0L); }), "");
}

// The flags of double arithmetic (SSE registers) count as those of extended (x87) arithmetic.
TEST(FloatCheck, FlagsOfDoubleArithmeticToo)
{
    static volatile double zeroDouble = 0.0;
    static volatile double hugeDouble = std::numeric_limits<double>::max();
    EXPECT_EQ(errorOf([] { return static_cast<long double>(1.0 / zeroDouble); }), "Floating point division by zero");
    EXPECT_EQ(errorOf([] { return static_cast<long double>(zeroDouble / zeroDouble); }),
              "Invalid floating point operation");
    EXPECT_EQ(errorOf([] { return static_cast<long double>(hugeDouble * 2.0); }), "Floating point overflow");
    // ErrorFlagRaised also sees an overflow that happens outside any FloatCheck. The flags are
    // cleared again at the end so later tests start clean.
    rt::ClearErrorFlags();
    EXPECT_FALSE(rt::ErrorFlagRaised());
    EXPECT_EQ(static_cast<double>(hugeDouble * 2.0), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(rt::ErrorFlagRaised());
    rt::ClearErrorFlags();
}
