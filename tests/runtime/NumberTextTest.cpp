/*
 * Tests the number-to-text routines FormatGeneral, FloatToStr, FormatFixed and IntToStr under both
 * separators. Expected texts are written in the point convention and translated by local().
 * Rounding works on the exact binary value with ties away from zero, so a double just below a
 * decimal tie rounds down.
 */
#include "SeparatorFixture.h"

#include "runtime/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// exponentDigits is the least number of exponent digits, padded with zeros; 0 adds no padding.
struct GeneralCase {
    long double value;
    int precision;
    int exponentDigits;
    const char* expected;
};

struct FixedCase {
    long double value;
    int precision;
    int decimals;
    const char* expected;
};

class GeneralFormat : public UnderSeparator {};
class FixedFormat : public UnderSeparator {};

TEST_P(GeneralFormat, RoundsAndChoosesNotation)
{
    // Plain notation is kept while the rounded exponent lies from -4 to below the precision. So
    // 99999.6 at five digits becomes 1E005, but 0.0000999996 becomes 0.0001. The double 0.1 shows
    // its error at 18 digits while 0.1L does not, and precision is held between 1 and 18.
    const GeneralCase cases[] = {
        // The list file's number format.
        {0.0000123456, 5, 3, "1.2346E-005"},
        {0.00009999, 5, 3, "9.999E-005"},
        {123456.7, 5, 3, "1.2346E005"},
        {99999.6, 5, 3, "1E005"},
        {99999.4, 5, 3, "99999"},
        {0.0001, 5, 3, "0.0001"},
        {1, 5, 3, "1"},
        {0, 5, 3, "0"},
        {-0.0L, 5, 3, "0"},
        {-0.020453, 5, 3, "-0.020453"},
        // Notation chosen after rounding.
        {0.0000999996, 5, 2, "0.0001"},
        {0.00001, 3, 2, "1E-05"},
        {1000, 3, 2, "1E03"},
        {999.6, 3, 2, "1E03"},
        {999.4, 3, 2, "999"},
        {-123456.7, 5, 0, "-1.2346E5"},
        {1.5e-300L, 7, 2, "1.5E-300"},
        {1e4000L, 15, 0, "1E4000"},
        // Exact binary value, ties away from zero.
        {2.5L, 1, 2, "3"},
        {-2.5L, 1, 2, "-3"},
        {0.125L, 2, 2, "0.13"},
        {1234.5L, 4, 2, "1235"},
        {12345, 4, 2, "1.235E04"},
        {0.1, 18, 0, "0.100000000000000006"},
        {0.1L, 18, 0, "0.1"},
        {0.15, 1, 0, "0.1"},  // the double just below 0.15
        // Precision is clamped to what the 10-byte real holds.
        {1.0L / 3, 30, 0, "0.333333333333333333"},
        {2.5, 0, 0, "3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::FormatGeneral(c.value, c.precision, c.exponentDigits), local(c.expected))
            << c.expected;
}

TEST_P(GeneralFormat, NonFiniteValues)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(rt::FormatGeneral(inf, 15, 2), "INF");
    EXPECT_EQ(rt::FormatGeneral(-inf, 15, 2), "-INF");
    EXPECT_EQ(rt::FormatGeneral(std::numeric_limits<long double>::quiet_NaN(), 15, 2), "NAN");
}

TEST_P(GeneralFormat, FloatToStrShowsFifteenDigits)
{
    // 1e15 has exponent 15, which is not below the fifteen digits kept, so it switches to exponent
    // form with an unpadded exponent.
    const struct {
        long double value;
        const char* expected;
    } cases[] = {
        {10, "10"},
        {50 * 50 * 0.001, "2.5"},
        {4 * 0.001, "0.004"},
        {std::exp(1.0L), "2.71828182845905"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {-1e-5, "-1E-5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::FloatToStr(c.value), local(c.expected)) << c.expected;
}

TEST_P(FixedFormat, RoundsToDecimals)
{
    // 1.2346 at four digits is 1.235, which at two decimals gives 1.24, not the 1.23 of direct
    // rounding. When the integer part needs more digits than the precision, the general format is
    // used. Examples are 12345678, and 9999999.6, which rounds to 10000000 at seven digits.
    const FixedCase cases[] = {
        {1024.76374, 15, 3, "1024.764"},
        {0.00100198, 15, 7, "0.0010020"},
        {0.37, 7, 2, "0.37"},
        {10, 7, 2, "10.00"},
        {2.5, 7, 1, "2.5"},
        {3.988504361, 7, 3, "3.989"},
        {0.125L, 15, 2, "0.13"},
        {-0.125L, 15, 2, "-0.13"},
        {0.96, 15, 0, "1"},
        {0.4, 15, 0, "0"},
        // Zero results carry no sign.
        {-0.0001, 15, 3, "0.000"},
        {-0.0L, 15, 3, "0.000"},
        // Significant digits first, then decimals.
        {1.2346, 4, 2, "1.24"},
        // More integer digits than the precision: general format.
        {12345678, 7, 2, "1.234568E07"},
        {9999999.6, 7, 2, "1E07"},
        {-12345678, 7, 2, "-1.234568E07"},
        {1234567, 7, 2, "1234567.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::FormatFixed(c.value, c.precision, c.decimals), local(c.expected)) << c.expected;
}

INSTANTIATE_UNDER_BOTH_SEPARATORS(GeneralFormat);
INSTANTIATE_UNDER_BOTH_SEPARATORS(FixedFormat);

TEST(IntToStr, WritesSignAndDigits)
{
    EXPECT_EQ(rt::IntToStr(0), "0");
    EXPECT_EQ(rt::IntToStr(-2147483648LL), "-2147483648");
    EXPECT_EQ(rt::IntToStr(65535), "65535");
}

}  // namespace
