/*
 * Tests rt::StrToFloat and rt::StrToInt under both separators: accepted texts with their values,
 * and rejected texts with the exact rt::ConvertError message. It also compares StrToFloat with the
 * C library's strtold_l on random texts. Blanks around the number are allowed, and hex, inf, nan
 * and a float that overflows are rejected. A float that underflows reads as zero.
 */
#include "SeparatorFixture.h"

#include "runtime/Errors.h"
#include "runtime/NumberText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <locale.h>
#include <random>
#include <stdlib.h>
#include <string>

namespace {

class StrToFloat : public UnderSeparator {};
class StrToInt : public UnderSeparator {};

// The message of the ConvertError that reading the text raises, or "" when
// it reads.
template <typename Reader>
std::string conversionError(Reader read, const std::string& text)
{
    try {
        read(text);
    } catch (const rt::ConvertError& e) {
        return e.what();
    }
    return "";
}

TEST_P(StrToFloat, ReadsNumbers)
{
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        {"1.5", 1.5L},      {"-2", -2},          {"+3", 3},          {"0", 0},
        {"0.1", 0.1L},      {"1.", 1},           {".5", 0.5L},       {"-.5", -0.5L},
        {"1e3", 1000},      {"1E-3", 0.001L},    {"2.5e+2", 250},    {"  7.25 ", 7.25L},
        {"\t12\t", 12},     {"1e-5000", 0},      {"1.1e4932", 1.1e4932L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::StrToFloat(local(c.text)), c.value) << c.text;
}

TEST_P(StrToFloat, RejectsEverythingElseWithTheText)
{
    const char* const texts[] = {
        "",   " ",   "-",    ".",     "-.",   "+",     "1..2", "1.2.3", "1e",   "1e+", "e5",
        "E",  "abc", "1,5",  "0x10",  "inf",  "nan",   "1 2",  "--1",   "1e5000", "1.5x", "1e2.5",
    };
    for (const char* text : texts) {
        // Under ',' local() swaps the two marks, so '1,5' becomes '1.5'. That text is still
        // invalid because the point is then not the separator.
        const std::string t = local(text);
        EXPECT_EQ(conversionError(rt::StrToFloat, t), "'" + t + "' is not a valid floating point value");
    }
}

// Plain decimals of every length around the 19 digits and the powers of ten
// up to 10^27 that are read as one exact division or product, and the ones
// just beyond, read as the C library reads them, to the last bit.
TEST_P(StrToFloat, ReadsDecimalsAsTheCLibraryDoes)
{
    std::mt19937_64 random(27);
    std::uniform_int_distribution<int> digitCount(1, 23);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-31, 31);
    // The reference reads through a C locale object, so it always takes '.'. Only rt gets the text
    // in the local form.
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    for (int i = 0; i < 200000; ++i) {
        std::string text = i % 2 ? "-" : "";
        const int digits = digitCount(random);
        // point can equal digits, in which case no point is written; at 0 the text starts with the
        // point.
        const int point = std::uniform_int_distribution<int>(0, digits)(random);
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        if (i % 3 == 0)
            text += "e" + std::to_string(exponent(random));
        const long double expected = strtold_l(text.c_str(), nullptr, cLocale);
        const long double read = rt::StrToFloat(local(text));
        // Compares the ten bytes of the 80-bit value, so results must match bit for bit. That
        // includes the sign of a zero read from an all-zero negative text.
        ASSERT_EQ(std::memcmp(&read, &expected, 10), 0) << text;
    }
    freelocale(cLocale);
}

TEST_P(StrToInt, ReadsIntegers)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0}, {"42", 42}, {"-7", -7}, {"+8", 8}, {" 12 ", 12}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::StrToInt(c.text), c.value) << c.text;
}

TEST_P(StrToInt, RejectsEverythingElseWithTheText)
{
    const char* const texts[] = {
        "", " ", "-", "+", "1.5", "1,5", ".", "12a", "0x1F", "$1F", "1e3", "--1",
        "2147483648", "-2147483649", "99999999999999999999",
    };
    for (const char* text : texts) {
        const std::string t = local(text);
        // The integer message wraps the text in doubled single quotes, unlike the float message.
        EXPECT_EQ(conversionError(rt::StrToInt, t), "''" + t + "'' is not a valid integer value");
    }
}

INSTANTIATE_UNDER_BOTH_SEPARATORS(StrToFloat);
INSTANTIATE_UNDER_BOTH_SEPARATORS(StrToInt);

}  // namespace
