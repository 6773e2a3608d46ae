#pragma once
// The kernels of the extended exponential, logarithm and power (ExpLog.h):
// table-driven reductions and short polynomials, the low-order terms in
// double. In a header so that a power's constant exponent is split when
// compiling and the computation stays in the caller's loop.
#include <cmath>
#include <cstdint>
#include <cstring>

#include <emmintrin.h>

namespace rt::explog {

// log: a reduction to r = m * reciprocal - 1 around the centre 1 + i/512 next
// to the mantissa m; centres from 1.414 on stand for half of themselves, so a
// logarithm near 0 never comes out of the difference of two near-equal parts.
struct LogEntry {
    long double high;  // -log(reciprocal), or -log(2 * reciprocal) from the fold on
    double low;        // the rest of that logarithm
    float reciprocal;  // near 1 / centre, 24 bits, so m * reciprocal splits exactly
    int fold;          // 1 from the folding centre on: the exponent counts one more
};

// exp: 2^(j/512) as a high part and the rest.
struct ExpEntry {
    long double high;
    double low;
};

#include "ExpLogTables.inc"

// At or above this magnitude of its argument (or NaN, compared quietly), e^x may leave the normal extended
// range (e^11356.5 overflows, e^-11355.1 is subnormal): the C library then.
constexpr long double kExpFastLimit = 11354.0L;
// Adding 1.5 * 2^63 rounds a real below 2^62 to an integer in the mantissa's low bits.
constexpr long double kRoundingShift = 0xC000000000000000p0L;
// Dekker's splitter for a 64-bit mantissa: 2^32 + 1.
constexpr long double kSplitter = 4294967297.0L;
// Exponents this large make any base but 1 overflow or underflow: the C library.
constexpr long double kFastExponentLimit = 0x1p60L;

constexpr int kExponentBias = 16383;

// An extended real and its error, or a sum of two parts, the low part far below the high one.
struct Pair {
    long double high;
    long double low;
};

// Exact a + b for |a| >= |b| (or a = 0).
inline Pair fastTwoSum(long double a, long double b)
{
    const long double s = a + b;
    return {s, b - (s - a)};
}

// a as two halves of at most 32 significant bits each.
inline Pair split(long double a)
{
    const long double c = kSplitter * a;
    const long double high = c - (c - a);
    return {high, a - high};
}

// Exact a * b.
inline Pair twoProduct(long double a, long double b)
{
    const long double p = a * b;
    const Pair x = split(a);
    const Pair y = split(b);
    return {p, ((x.high * y.high - p) + x.high * y.low + x.low * y.high) + x.low * y.low};
}

inline std::uint64_t mantissaOf(long double x)
{
    std::uint64_t mantissa;
    std::memcpy(&mantissa, &x, sizeof mantissa);
    return mantissa;
}

inline unsigned signExponentOf(long double x)
{
    std::uint16_t signExponent;
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof signExponent);
    return signExponent;
}

// 2^e for a normal result. Its 16 bytes are stored at once: the load of a
// real written in two parts would wait for both stores to retire.
inline long double powerOfTwo(int e)
{
    static_assert(sizeof(long double) == 16);
    alignas(16) long double x;
    _mm_store_si128(reinterpret_cast<__m128i*>(&x),
                    _mm_set_epi64x(kExponentBias + e, static_cast<long long>(std::uint64_t{1} << 63)));
    return x;
}

// A positive normal finite number (the sign bit clear, the exponent neither 0 nor all ones).
inline bool isPositiveNormal(long double x)
{
    const unsigned signExponent = signExponentOf(x);
    return signExponent - 1u < 0x7FFEu;
}

// log(x) as a pair (high + low, not normalised: low may reach 2^-19), for a
// positive normal x, within about 2^-80 of it.
[[gnu::always_inline]] inline Pair logPair(long double x)
{
    const std::uint64_t mantissa = mantissaOf(x);
    const int exponent = static_cast<int>(signExponentOf(x)) - kExponentBias;
    // The nearest centre: the top 10 bits of the mantissa, rounded (512..1024).
    const unsigned i = static_cast<unsigned>(((mantissa >> 53) + 1) >> 1) - 512u;
    const LogEntry& entry = kLogTable[i];
    const long double reciprocal = entry.reciprocal;
    const long double k = static_cast<long double>(exponent + entry.fold);
    // m = high + low, each of at most 32 bits: both products are exact, and
    // so is high * reciprocal - 1, as it lies near 0. Their sum is exact too
    // where the logarithm is near 0 (high * reciprocal - 1 is then 0 or
    // above 2^-33, the low product below); elsewhere it is within 2^-90. (Integer conversions:
    // building the reals from their bits would stall on the store of 10 bytes.
    // The signed conversion of a mantissa with its top bit set is 2^64 short.)
    const long double high =
        (static_cast<long double>(static_cast<std::int64_t>(mantissa & 0xFFFFFFFF00000000u)) + 0x1p64L) * 0x1p-63L;
    const long double low = static_cast<long double>(static_cast<std::int64_t>(mantissa & 0xFFFFFFFFu)) * 0x1p-63L;
    const Pair r = fastTwoSum(high * reciprocal - 1.0L, low * reciprocal);
    // log(1 + r) - r for |r| <= 2^-10, to r^7; from r^3 on (below 2^-31) in
    // double, whose 53 bits are more than those terms need.
    const long double x1 = r.high;
    const double d1 = static_cast<double>(x1);
    const double d2 = d1 * d1;
    const double tail = d1 * d2 * ((1.0 / 3 - d1 * 0.25) + d2 * ((0.2 - d1 * (1.0 / 6)) + d2 * (1.0 / 7)));
    const long double series = x1 * x1 * -0.5L + static_cast<long double>(tail);
    // k log(2)'s high part and the table's are multiples of 2^-48: an exact sum.
    const Pair s = fastTwoSum(k * kLn2High + entry.high, r.high);
    return {s.high, s.low + ((k * kLn2Low + static_cast<long double>(entry.low)) + (r.low + series))};
}

// e^(high + low) for |high| < kExpFastLimit and |low| below 2^-16.
[[gnu::always_inline]] inline long double expPair(long double high, long double low)
{
    // high = (512 e + j) log(2) / 512 + r with |r| <= log(2) / 1024 (and |low|).
    long double n = high * kStepsPerUnit + kRoundingShift;
    const auto steps = static_cast<std::int64_t>(mantissaOf(n) - 0xC000000000000000u);
    n -= kRoundingShift;
    const long double r = (high - n * kStepHigh) - n * kStepLow + low;
    // e^r - 1 to r^5; from r^3 on (below 2^-34) in double.
    const double d1 = static_cast<double>(r);
    const double tail = d1 * d1 * d1 * ((1.0 / 6 + d1 * (1.0 / 24)) + d1 * d1 * (1.0 / 120));
    const long double q = r + (r * r * 0.5L + static_cast<long double>(tail));
    const ExpEntry& entry = kExpTable[steps & 511];
    const long double value = entry.high + (entry.high * q + static_cast<long double>(entry.low));
    return value * powerOfTwo(static_cast<int>(steps >> 9));
}

}  // namespace rt::explog
