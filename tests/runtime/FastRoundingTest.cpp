// The fast rounding behind the general format against the exact digits it
// stands in for, on values built to lie on and right beside decimal ties.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "runtime/DecimalDigits.h"
#include "runtime/Format.h"
#include "runtime/NumberText.h"

namespace {

std::string Shown(const rt::DecimalDigits& d)
{
    return (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.exponent + 1);
}

// Values whose decimal expansion at `count` significant digits is a tie
// (…d5 exactly, as near as the 80-bit real gets), reals a few units of the
// last place beside it, and plain random values over many magnitudes.
std::vector<long double> NearTies(int count, std::mt19937_64& random, int n)
{
    std::uniform_int_distribution<long long> mantissa(0, 1);
    std::uniform_int_distribution<int> power(-30, 30);
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    std::uniform_int_distribution<int> steps(1, 12);
    std::vector<long double> values;
    for (int i = 0; i < n; ++i) {
        // d1.d2...d(count) 5 x 10^p written out and read as the nearest real.
        long long digits = static_cast<long long>(unit(random) * std::pow(10.0, count - 1));
        char text[64];
        std::snprintf(text, sizeof text, "%lld5e%d", digits, power(random) - count);
        const long double tie = std::strtold(text, nullptr);
        const long double sign = mantissa(random) ? -1.0L : 1.0L;
        values.push_back(sign * tie);
        long double below = tie;
        long double above = tie;
        for (int k = steps(random); k > 0; --k) {
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, 1e4000L);
        }
        values.push_back(sign * below);
        values.push_back(sign * above);
        values.push_back(sign * static_cast<long double>(unit(random)) * std::pow(10.0L, power(random)));
    }
    // Exact binary ties: halves, quarters and eighths.
    for (long double v : {0.5L, 1.5L, 2.5L, 0.125L, 0.375L, 12.345L, 1.00005L, 99999.5L, 0.000125L, 2.25L})
        values.push_back(v);
    return values;
}

TEST(FastRoundSignificant, AgreesWithTheExactDigitsAndLeavesTiesToThem)
{
    std::mt19937_64 random(20261212);
    for (int count : {1, 2, 5, 7, 10, 15, 18}) {
        SCOPED_TRACE(count);
        int undecided = 0;
        int decided = 0;
        for (long double value : NearTies(count, random, 25000)) {
            const rt::DecimalDigits exact = rt::RoundSignificant(rt::ExactDigits(value), count);
            const std::optional<rt::DecimalDigits> fast = rt::FastRoundSignificant(value, count);
            if (!fast) {
                ++undecided;
                continue;
            }
            ++decided;
            ASSERT_EQ(Shown(*fast), Shown(exact)) << static_cast<double>(value);
        }
        // The set holds ties the fast path must not decide on its own, and
        // neighbours of ties that it does decide.
        EXPECT_GT(undecided, 10000);
        EXPECT_GT(decided, 20000);
    }
}

TEST(FastRoundSignificant, ZeroAndCarries)
{
    EXPECT_EQ(Shown(*rt::FastRoundSignificant(0.0L, 5)), "0.e1");
    EXPECT_EQ(Shown(*rt::FastRoundSignificant(-0.0L, 5)), "-0.e1");
    EXPECT_EQ(Shown(*rt::FastRoundSignificant(99999.7L, 5)), "0.1e6");
    EXPECT_EQ(Shown(*rt::FastRoundSignificant(0.0000999996L, 5)), "0.1e-3");
    EXPECT_FALSE(rt::FastRoundSignificant(1e300L, 5));
    EXPECT_FALSE(rt::FastRoundSignificant(INFINITY, 5));
}

// The integer rounding decides ties too, and must then give the exact
// digits every time; it must decide on every magnitude its 64-bit powers
// of ten reach.
TEST(ExactSignificand, AgreesWithTheExactDigitsOnTiesAndBesideThem)
{
    std::mt19937_64 random(20261213);
    for (int count : {1, 2, 5, 7, 10, 15, 18}) {
        SCOPED_TRACE(count);
        const long double reachedFrom = std::pow(10.0L, count - 18);
        const long double reachedTo = std::pow(10.0L, count);
        for (long double value : NearTies(count, random, 25000)) {
            const long double magnitude = std::fabs(value);
            std::uint64_t kept = 0;
            rt::DecimalDigits fast;
            if (!rt::ExactSignificand(magnitude, count, kept, fast.exponent)) {
                ASSERT_FALSE(magnitude >= reachedFrom && magnitude < reachedTo) << static_cast<double>(value);
                continue;
            }
            char digits[rt::kMaxSignificantDigits];
            fast.digits.assign(digits, static_cast<std::size_t>(rt::SignificandDigits(kept, count, digits)));
            const rt::DecimalDigits exact = rt::RoundSignificant(rt::ExactDigits(magnitude), count);
            ASSERT_EQ(Shown(fast), Shown(exact)) << static_cast<double>(value);
        }
    }
}

// The general format as it was written digit by digit from the exact
// digits: the reference for the quick paths.
std::string ReferenceGeneral(long double value, int precision, int exponentDigits, int smallestPlainExponent)
{
    const rt::DecimalDigits d = rt::RoundSignificant(rt::ExactDigits(value), precision);
    if (d.isZero())
        return "0";
    const std::string& digits = d.digits;
    const int length = static_cast<int>(digits.size());
    std::string out = d.negative ? "-" : "";
    const char separator = rt::DecimalSeparator();
    if (d.exponent >= smallestPlainExponent && d.exponent < precision) {
        const int intDigits = d.exponent + 1;
        out += intDigits <= 0 ? "0" : rt::DigitsAt(digits, 0, intDigits);
        if (length > intDigits)
            out += separator + rt::DigitsAt(digits, intDigits, length - intDigits);
        return out;
    }
    out += digits.substr(0, 1);
    if (length > 1)
        out += separator + digits.substr(1);
    std::string exponent = std::to_string(std::abs(d.exponent));
    if (static_cast<int>(exponent.size()) < exponentDigits)
        exponent.insert(0, static_cast<std::size_t>(exponentDigits) - exponent.size(), '0');
    return out + "E" + (d.exponent < 0 ? "-" : "") + exponent;
}

TEST(FormatGeneral, WritesWhatTheExactDigitsGive)
{
    std::mt19937_64 random(20261213);
    const char saved = rt::DecimalSeparator();
    for (char separator : {'.', ','}) {
        rt::SetDecimalSeparator(separator);
        for (int precision : {1, 3, 5, 12, 15, 18}) {
            for (long double value : NearTies(precision, random, 4000)) {
                for (const auto& [exponentDigits, smallest] : {std::pair{3, -4}, std::pair{0, -4}, std::pair{2, -5}}) {
                    ASSERT_EQ(rt::FormatGeneral(value, precision, exponentDigits, smallest),
                              ReferenceGeneral(value, precision, exponentDigits, smallest))
                        << static_cast<double>(value) << " " << precision;
                }
            }
        }
    }
    rt::SetDecimalSeparator(saved);
}

// The list columns' direct path writes what the format pattern writes.
TEST(AppendGeneral, WritesWhatFormatWrites)
{
    std::mt19937_64 random(7);
    for (int width : {12, 18}) {
        for (long double value : NearTies(5, random, 2000)) {
            std::string direct;
            rt::AppendGeneral(direct, value, width, 5);
            const std::string pattern = "%" + std::to_string(width) + ".5g";
            ASSERT_EQ(direct, rt::Format(pattern, {value})) << static_cast<double>(value);
        }
    }
}

}  // namespace
