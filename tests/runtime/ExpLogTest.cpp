/*
 * Checks rt::PowerOfPositive, rt::Exp and rt::Log on long double against the C library's pow, exp
 * and log, and on values with exact answers. expectLikeLibrary runs the library call first and
 * then ours, and compares both the results and the floating-point error flags each one raised. The
 * special-value test covers infinities, NaN, signed zeros, subnormals and the range edges. The
 * other two tests need exact equality, including logarithms one step away from 1.
 */
#include "runtime/ExpLog.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Limits = std::numeric_limits<long double>;
constexpr long double kInf = Limits::infinity();
constexpr long double kNaN = Limits::quiet_NaN();

// The same bits (NaN as NaN), and the same error flags raised.
template <typename Ours, typename Library>
void expectLikeLibrary(Ours ours, Library library, const char* what)
{
    // Only these four flags are compared, so FE_INEXACT may differ between the two calls without
    // failing the test.
    constexpr int errorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;
    // The flags are cleared before each call, so each call is judged only on the flags it raised
    // itself. The last clear keeps the next case from starting with leftover flags.
    std::feclearexcept(FE_ALL_EXCEPT);
    const long double expected = library();
    const int expectedFlags = std::fetestexcept(errorFlags);
    std::feclearexcept(FE_ALL_EXCEPT);
    const long double actual = ours();
    const int actualFlags = std::fetestexcept(errorFlags);
    std::feclearexcept(FE_ALL_EXCEPT);
    // A NaN only needs to be a NaN. Any other result must match in its first 10 bytes, which hold
    // the 80-bit extended value without the storage padding, so +0 and -0 count as different.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << what;
    else
        EXPECT_EQ(std::memcmp(&actual, &expected, 10), 0) << what << ": " << actual << " against " << expected;
    EXPECT_EQ(actualFlags, expectedFlags) << what;
}

}  // namespace

// Special values and the edges of the range come out of the C library, with its flags.
TEST(ExpLog, SpecialValuesAndRangeEdgesAsTheLibrary)
{
    const long double max = Limits::max();
    const long double tiny = Limits::denorm_min();
    const struct {
        long double base, exponent;
    } powers[] = {
        {kInf, 1.5L}, {kInf, -1.5L}, {kNaN, 0.5L}, {2.0L, kNaN}, {2.0L, kInf}, {0.5L, kInf}, {1.0L, kInf},
        {max, 1.5L}, {max, -1.5L}, {tiny, 0.5L}, {tiny, -1.5L}, {2.0L, 16383.5L}, {2.0L, -16400.5L},
        {1.0000001L, 1e30L}, {0.9999999L, 1e30L}, {10.0L, 4931.9L}, {10.0L, -4950.5L}, {1.0L, 0.5L},
    };
    for (const auto& p : powers)
        expectLikeLibrary([&] { return rt::PowerOfPositive(p.base, p.exponent); },
                          [&] { return std::pow(p.base, p.exponent); }, "pow");
    for (const long double x : {kInf, -kInf, kNaN, 11356.6L, 11356.5L, -11355.2L, -11400.0L, -1e5L, 0.0L, -0.0L})
        expectLikeLibrary([&] { return rt::Exp(x); }, [&] { return std::exp(x); }, "exp");
    for (const long double x : {kInf, -kInf, kNaN, 0.0L, -0.0L, -1.0L, tiny, 1.0L, max})
        expectLikeLibrary([&] { return rt::Log(x); }, [&] { return std::log(x); }, "log");
}

// Results an extended real holds exactly come out exactly.
TEST(ExpLog, ExactResults)
{
    const struct {
        long double base, exponent, expected;
    } powers[] = {
        {4.0L, 0.5L, 2.0L}, {8.0L, 1.0L / 3, 2.0L}, {0.25L, 1.5L, 0.125L}, {1e-8L * 1e-8L, 0.25L, 1e-4L},
        {1.0L, 0.7L, 1.0L}, {2.0L, 1e-30L, 1.0L}, {1024.0L, -0.1L, 0.5L},
    };
    for (const auto& p : powers)
        EXPECT_EQ(rt::PowerOfPositive(p.base, p.exponent), p.expected) << p.base << "^" << p.exponent;
    EXPECT_EQ(rt::Exp(0.0L), 1.0L);
    EXPECT_EQ(rt::Log(1.0L), 0.0L);
    EXPECT_EQ(rt::Log(0.5L), -std::log(2.0L));
}

// Logarithms near 1 keep their relative precision: no cancellation around the folding point.
TEST(ExpLog, LogarithmNearOne)
{
    const long double below = 1.0L - Limits::epsilon() / 2;  // 1 - 2^-64
    // log(1 - 2^-64) is about -2^-64 - 2^-129. The second term is a quarter of an ulp there, so
    // the rounded result is -2^-64.
    EXPECT_EQ(rt::Log(below), -Limits::epsilon() / 2);
    const long double above = 1.0L + Limits::epsilon();  // 1 + 2^-63
    // log(1 + 2^-63) is about 2^-63 - 2^-127. That is exactly the largest extended real below
    // 2^-63, so any cancellation error would show up in the last bit.
    EXPECT_EQ(rt::Log(above), Limits::epsilon() - Limits::epsilon() * Limits::epsilon() / 2);
}
