#include "PlainDecimal.h"

#include <cstdint>
#include <limits>

namespace rt {

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the x87 80-bit real");

// 10^0 .. 10^27, each exact in a 10-byte real (5^27 < 2^64).
constexpr long double kPowersOfTen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kLargestExactPower = 27;
constexpr int kMostExactDigits = 19;  // 10^19 < 2^64
// More exponent digits than this are left to the long way.
constexpr int kMostExponentDigits = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Adds the digit to the significand; false once there are too many to be exact.
bool addDigit(char c, std::uint64_t& digits, int& significant)
{
    if (digits == 0 && c == '0')
        return true;
    if (++significant > kMostExactDigits)
        return false;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    return true;
}

}  // namespace

bool ReadPlainDecimal(std::string_view text, char separator, long double& value)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    std::uint64_t digits = 0;
    int significant = 0;
    int power = 0;
    bool any = false;
    for (; p != end && isDigit(*p); ++p) {
        any = true;
        if (!addDigit(*p, digits, significant))
            return false;
    }
    if (p != end && *p == separator) {
        for (++p; p != end && isDigit(*p); ++p) {
            any = true;
            --power;
            if (!addDigit(*p, digits, significant))
                return false;
        }
    }
    if (!any)
        return false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-'))
            negativeExponent = *p++ == '-';
        int exponent = 0;
        int exponentDigits = 0;
        for (; p != end && isDigit(*p); ++p) {
            if (++exponentDigits > kMostExponentDigits)
                return false;
            exponent = exponent * 10 + (*p - '0');
        }
        if (exponentDigits == 0)
            return false;
        power += negativeExponent ? -exponent : exponent;
    }
    if (p != end)
        return false;
    long double magnitude = 0;
    if (digits != 0) {
        if (power > kLargestExactPower || power < -kLargestExactPower)
            return false;
        magnitude = static_cast<long double>(digits);
        magnitude = power >= 0 ? magnitude * kPowersOfTen[power] : magnitude / kPowersOfTen[-power];
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace rt
