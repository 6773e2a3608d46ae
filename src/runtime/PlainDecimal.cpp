#include "PlainDecimal.h"
#include "PowersOfTen.h"

#include <cstdint>

namespace rt {

namespace {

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
        magnitude = power >= 0 ? magnitude * kExactPowersOfTen[power] : magnitude / kExactPowersOfTen[-power];
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace rt
