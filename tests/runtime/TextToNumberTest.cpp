#include "SeparatorFixture.h"

#include "runtime/Errors.h"
#include "runtime/NumberText.h"

#include <gtest/gtest.h>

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
        const std::string t = local(text);
        EXPECT_EQ(conversionError(rt::StrToFloat, t), "'" + t + "' is not a valid floating point value");
    }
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
        EXPECT_EQ(conversionError(rt::StrToInt, t), "''" + t + "'' is not a valid integer value");
    }
}

INSTANTIATE_UNDER_BOTH_SEPARATORS(StrToFloat);
INSTANTIATE_UNDER_BOTH_SEPARATORS(StrToInt);

}  // namespace
