/*
 * Reads a decimal number in one exact step when its significand fits 19 digits and its power of
 * ten fits the exact table. The prefix reader gathers the significant digits into one 64-bit
 * integer and counts the fraction digits as a negative power. It then adds any exponent and
 * multiplies or divides once by an exactly held power of ten. Any text it cannot handle this way
 * yields nullptr. ReadPlainDecimal wraps the prefix reader and requires the whole text to be
 * consumed.
 */
#include "PlainDecimal.h"
#include "PowersOfTen.h"

#include <cstdint>

namespace rt {

namespace {

constexpr int kMostExactDigits = 19;  // 10^19 < 2^64
// More exponent digits than this are left to the long way.
constexpr int kMostExponentDigits = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Adds the digits from p on to the significand; returns where they end.
const char* accumulateDigits(const char* p, const char* end, std::uint64_t& digits)
{
    for (; p != end && isDigit(*p); ++p)
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    return p;
}

}  // namespace

bool ReadPlainDecimal(std::string_view text, char separator, long double& value)
{
    const char* const end = text.data() + text.size();
    long double read = 0;
    const char* const stop = ReadPlainDecimalPrefix(text.data(), end, separator, read);
    if (stop == nullptr || stop != end)
        return false;
    value = read;
    return true;
}

const char* ReadPlainDecimalPrefix(const char* p, const char* end, char separator, long double& value)
{
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    // Leading zeros are not significant; more than kMostExactDigits other
    // digits (which may have wrapped digits around) go the long way.
    std::uint64_t digits = 0;
    const char* const integerStart = p;
    while (p != end && *p == '0')
        ++p;
    const char* significantStart = p;
    p = accumulateDigits(p, end, digits);
    const bool anyInteger = p != integerStart;
    long significant = p - significantStart;
    int power = 0;
    bool anyFraction = false;
    if (p != end && *p == separator) {
        const char* const fractionStart = ++p;
        // Zeros after the separator are not significant while nothing nonzero has been read, so
        // "0.000123" counts three significant digits.
        if (digits == 0) {
            while (p != end && *p == '0')
                ++p;
        }
        significantStart = p;
        p = accumulateDigits(p, end, digits);
        anyFraction = p != fractionStart;
        significant += p - significantStart;
        // Bounding the fraction length keeps the power within int range; longer fractions go the
        // long way.
        if (p - fractionStart > kLargestExactPower + kMostExactDigits)
            return nullptr;
        power = -static_cast<int>(p - fractionStart);
    }
    if (!anyInteger && !anyFraction)
        return nullptr;
    if (significant > kMostExactDigits)
        return nullptr;
    // An e with no exponent digits rejects the whole text rather than stopping before the e.
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-'))
            negativeExponent = *p++ == '-';
        int exponent = 0;
        int exponentDigits = 0;
        for (; p != end && isDigit(*p); ++p) {
            // More than four exponent digits go the long way, which keeps exponent far from int
            // overflow.
            if (++exponentDigits > kMostExponentDigits)
                return nullptr;
            exponent = exponent * 10 + (*p - '0');
        }
        if (exponentDigits == 0)
            return nullptr;
        power += negativeExponent ? -exponent : exponent;
    }
    long double magnitude = 0;
    // A zero significand reads as zero for any power, for example "0e999", and skips the power
    // check.
    if (digits != 0) {
        if (power > kLargestExactPower || power < -kLargestExactPower)
            return nullptr;
        magnitude = static_cast<long double>(digits);
        // For example, "12.5E3" gives digits 125 and power -1 + 3 = 2, so the value is 125 * 10^2
        // = 12500.
        magnitude = power >= 0 ? magnitude * kExactPowersOfTen[power] : magnitude / kExactPowersOfTen[-power];
    }
    value = negative ? -magnitude : magnitude;
    return p;
}

}  // namespace rt
