#pragma once
// Decimal digits of a binary real and their rounding, shared by every
// number-to-text conversion. Rounding works on the exact value of the
// binary number and goes to the nearest decimal, ties away from zero.
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

// A finite decimal: 0.d1 d2 d3 ... x 10^(exponent + 1), i.e. d1 stands at the
// power exponent. digits holds no leading zero; empty digits mean zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

// The most significant digits any conversion shows; the 80-bit real carries
// a little more than 19, so the 20th digit on is noise.
constexpr int kMaxSignificantDigits = 18;

// The leading digits of a finite value, exact (truncated, not rounded), enough
// to round correctly to up to kMaxSignificantDigits digits.
DecimalDigits ExactDigits(long double value);

// Rounded to at most `count` significant digits (1 <= count); trailing zeros
// are dropped.
DecimalDigits RoundSignificant(const DecimalDigits& value, int count);

// RoundSignificant(ExactDigits(value), count) without printing the exact
// digits: the rounding is decided from one 80-bit product value * 10^k, whose
// error is far below a unit of its last place. Nothing when that product lies
// too near a tie between two roundings to decide (or |value| is beyond the
// powers of ten an 80-bit real holds exactly, or not finite).
std::optional<DecimalDigits> FastRoundSignificant(long double value, int count);

// RoundSignificant(ExactDigits(magnitude), count) for a positive magnitude
// as FastSignificand gives it, exact in integers (ties included) where
// magnitude * 10^k, k >= 0 and 10^k < 2^64, has count digits before its
// point; false elsewhere (most magnitudes from 10^count up, or below about
// 10^(count - 20)).
bool ExactSignificand(long double magnitude, int count, std::uint64_t& kept, int& exponent);
// The core of FastRoundSignificant for a positive magnitude, without any
// text: kept holds the count rounded digits (10^(count-1) <= kept < 10^count),
// exponent the power of ten of the first. False where FastRoundSignificant
// gives nothing; a zero magnitude gives false too.
bool FastSignificand(long double magnitude, int count, std::uint64_t& kept, int& exponent);
// Writes the count digits of kept into digits; returns how many remain once
// trailing zeros are dropped.
int SignificandDigits(std::uint64_t kept, int count, char* digits);

// RoundSignificant(ExactDigits(value), count): the fast path where it
// decides, the exact digits otherwise.
DecimalDigits SignificantDigits(long double value, int count);

// Rounded to `decimals` digits after the decimal point (0 <= decimals);
// trailing zeros are dropped.
DecimalDigits RoundDecimals(const DecimalDigits& value, int decimals);

// Rounded once: to `decimals` digits after the decimal point (0 <= decimals),
// or to `count` significant digits where that place comes first; trailing
// zeros are dropped.
DecimalDigits RoundDecimalsWithin(const DecimalDigits& value, int decimals, int count);

// Digits first .. first + count - 1 of the digit string (0 is the leading
// digit), zeros outside it: the places of a number written out in full.
std::string DigitsAt(const std::string& digits, int first, int count);

}  // namespace rt
