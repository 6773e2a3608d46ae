#include "DecimalDigits.h"
#include "PowersOfTen.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace rt {

namespace {

// Digits printed beyond the first; one more than any rounding needs.
constexpr int kPrintedDecimals = kMaxSignificantDigits + 1;

void dropTrailingZeros(DecimalDigits& value)
{
    const auto last = value.digits.find_last_not_of('0');
    value.digits.erase(last == std::string::npos ? 0 : last + 1);
}

// Keeps the first `keep` digits (keep may be <= 0), rounding half away from zero.
DecimalDigits roundAt(const DecimalDigits& value, int keep)
{
    if (keep >= static_cast<int>(value.digits.size()))
        return value;
    DecimalDigits result;
    result.negative = value.negative;
    if (keep < 0)
        return result;
    const bool up = value.digits[static_cast<std::size_t>(keep)] >= '5';
    // A leading 0 takes the carry of 9...9 -> 10...0 and of keep == 0.
    std::string kept = "0" + value.digits.substr(0, static_cast<std::size_t>(keep));
    int exponent = value.exponent + 1;
    if (up) {
        std::size_t i = kept.size();
        while (i-- > 0) {
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
    }
    if (kept[0] == '0') {
        kept.erase(0, 1);
        --exponent;
    }
    result.digits = kept;
    result.exponent = exponent;
    dropTrailingZeros(result);
    return result;
}

constexpr std::uint64_t kIntegerPowersOfTen[] = {1ULL,
                                                 10ULL,
                                                 100ULL,
                                                 1000ULL,
                                                 10000ULL,
                                                 100000ULL,
                                                 1000000ULL,
                                                 10000000ULL,
                                                 100000000ULL,
                                                 1000000000ULL,
                                                 10000000000ULL,
                                                 100000000000ULL,
                                                 1000000000000ULL,
                                                 10000000000000ULL,
                                                 100000000000000ULL,
                                                 1000000000000000ULL,
                                                 10000000000000000ULL,
                                                 100000000000000000ULL,
                                                 1000000000000000000ULL,
                                                 10000000000000000000ULL};
constexpr int kLargestIntegerPower = 19;

// The fields of a positive 80-bit real, read from its bits (no conversion
// through the x87 control word). A subnormal reads as exponent -16383.
int binaryExponentOf(long double x)
{
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + 8, sizeof signAndExponent);
    return (signAndExponent & 0x7FFF) - 16383;
}

std::uint64_t significandOf(long double x)
{
    std::uint64_t significand = 0;
    std::memcpy(&significand, &x, sizeof significand);
    return significand;
}

// |value| * 10^shift with one rounding; false when 10^|shift| is not exact.
bool scaledByPowerOfTen(long double magnitude, int shift, long double& scaled)
{
    if (shift > kLargestExactPower || -shift > kLargestExactPower)
        return false;
    scaled = shift >= 0 ? magnitude * kExactPowersOfTen[shift] : magnitude / kExactPowersOfTen[-shift];
    return true;
}

}  // namespace

bool ExactSignificand(long double magnitude, int count, std::uint64_t& kept, int& exponent)
{
    if (!(magnitude > 0) || !std::isfinite(magnitude) || count < 1 || count > kMaxSignificantDigits)
        return false;
    // magnitude = significand * 2^-shift exactly, so magnitude * 10^scale is
    // the 128-bit product significand * 10^scale over 2^shift: its integer
    // part and the bit below it are exact, and so is the rounding.
    const std::uint64_t significand = significandOf(magnitude);
    const int shift = 63 - binaryExponentOf(magnitude);
    // The power of ten of the leading digit or one below it (log10(2) ~
    // 78913 / 2^18).
    exponent = ((63 - shift) * 78913) >> 18;
    const int scale = count - 1 - exponent;
    if (scale < 0 || scale > kLargestIntegerPower || shift < 1 || shift > 127)
        return false;
    // Twice the scaled magnitude, rounded down: its last bit says whether the
    // fraction reaches one half.
    const unsigned __int128 halves =
        static_cast<unsigned __int128>(significand) * kIntegerPowersOfTen[scale] >> (shift - 1);
    const unsigned __int128 whole = halves >> 1;
    if (whole < kIntegerPowersOfTen[count - 1])
        return false;
    if (whole < kIntegerPowersOfTen[count]) {
        kept = static_cast<std::uint64_t>(whole) + static_cast<std::uint64_t>(halves & 1);
    } else {
        // The leading digit stands a place higher: a tenth of the scaled
        // magnitude reaches its half exactly where the last whole digit is 5
        // or more.
        if (whole >= kIntegerPowersOfTen[count + 1])
            return false;
        ++exponent;
        const auto wholeTens = static_cast<std::uint64_t>(whole);
        kept = wholeTens / 10 + (wholeTens % 10 >= 5 ? 1 : 0);
    }
    if (kept == kIntegerPowersOfTen[count]) {
        kept /= 10;
        ++exponent;
    }
    return true;
}

bool FastSignificand(long double magnitude, int count, std::uint64_t& kept, int& exponent)
{
    if (!(magnitude > 0) || !std::isfinite(magnitude) || count < 1 || count > kMaxSignificantDigits)
        return false;
    // The power of ten of the leading digit, first estimated from the binary
    // exponent (log10(2) ~ 78913 / 2^18), then corrected until the product
    // has exactly count digits before its point.
    const int binaryExponent = binaryExponentOf(magnitude);
    if (binaryExponent < -100 || binaryExponent > 100)
        return false;
    exponent = (binaryExponent * 78913) >> 18;
    long double scaled = 0;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 3 || !scaledByPowerOfTen(magnitude, count - 1 - exponent, scaled))
            return false;
        if (scaled < kExactPowersOfTen[count - 1])
            --exponent;
        else if (scaled >= kExactPowersOfTen[count])
            ++exponent;
        else
            break;
    }
    // 1 <= scaled < 10^18 < 2^60: its integer part and fraction are the top
    // and bottom bits of its 64-bit significand.
    const int fractionBits = 63 - binaryExponentOf(scaled);
    const std::uint64_t significand = significandOf(scaled);
    kept = significand >> fractionBits;
    const std::uint64_t fraction = significand & ((std::uint64_t{1} << fractionBits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
    // One correctly rounded product never crosses the tie n + 1/2 (a real
    // there is exact), so its side of the tie is the exact value's side; a
    // band of a few units of its last place around the tie, where it may
    // have landed on the tie itself, is left to the exact digits.
    constexpr std::uint64_t kTieBand = 4;
    if (fraction + kTieBand >= half && fraction <= half + kTieBand)
        return false;
    if (fraction > half)
        ++kept;
    if (kept == kIntegerPowersOfTen[count]) {
        kept /= 10;
        ++exponent;
    }
    return true;
}

int SignificandDigits(std::uint64_t kept, int count, char* digits)
{
    // Two digits per division, from the last pair on.
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    int i = count;
    for (; i >= 2; i -= 2) {
        const std::uint64_t pair = kept % 100;
        kept /= 100;
        std::memcpy(digits + i - 2, kPairs + 2 * pair, 2);
    }
    if (i == 1)
        digits[0] = static_cast<char>('0' + kept);
    int length = count;
    while (length > 0 && digits[length - 1] == '0')
        --length;
    return length;
}

std::optional<DecimalDigits> FastRoundSignificant(long double value, int count)
{
    DecimalDigits result;
    result.negative = std::signbit(value);
    if (value == 0)
        return result;
    std::uint64_t kept = 0;
    if (!FastSignificand(std::fabs(value), count, kept, result.exponent))
        return std::nullopt;
    char digits[kMaxSignificantDigits];
    result.digits.assign(digits, static_cast<std::size_t>(SignificandDigits(kept, count, digits)));
    return result;
}

DecimalDigits SignificantDigits(long double value, int count)
{
    if (std::optional<DecimalDigits> fast = FastRoundSignificant(value, count))
        return *std::move(fast);
    return RoundSignificant(ExactDigits(value), count);
}

DecimalDigits ExactDigits(long double value)
{
    DecimalDigits result;
    result.negative = std::signbit(value);
    if (value == 0)
        return result;
    char buffer[64];
    // Printing toward zero gives an exact prefix of the expansion, which is
    // all that rounding half away from zero needs.
    const int mode = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    std::snprintf(buffer, sizeof buffer, "%.*Le", kPrintedDecimals, std::fabs(value));
    std::fesetround(mode);
    // "d.ddd...e+xx"; the point may be any character under a foreign C locale.
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            result.digits += *p;
    }
    result.exponent = std::atoi(p + 1);
    dropTrailingZeros(result);
    return result;
}

DecimalDigits RoundSignificant(const DecimalDigits& value, int count)
{
    return roundAt(value, count);
}

std::string DigitsAt(const std::string& digits, int first, int count)
{
    std::string out;
    for (int i = first; i < first + count; ++i)
        out += (i >= 0 && i < static_cast<int>(digits.size())) ? digits[static_cast<std::size_t>(i)] : '0';
    return out;
}

DecimalDigits RoundDecimals(const DecimalDigits& value, int decimals)
{
    return roundAt(value, value.exponent + 1 + decimals);
}

DecimalDigits RoundDecimalsWithin(const DecimalDigits& value, int decimals, int count)
{
    return roundAt(value, std::min(value.exponent + 1 + decimals, count));
}

}  // namespace rt
