/*
 * Checks rt::Format, which formats a braced list of rt::FormatArg by a printf-style pattern, under
 * both separators. Widths pad on the left unless '-' is given and never cut a value. A pattern
 * that does not fit its arguments raises rt::ConvertError naming the pattern.
 */
#include "SeparatorFixture.h"

#include "runtime/Errors.h"
#include "runtime/Format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Format : public UnderSeparator {};

TEST_P(Format, GeneralNumbersHaveThreeExponentDigits)
{
    // At five digits 99999.6 rounds to 100000 and so switches to exponent form, while 99999.4
    // stays plain. An exponent of four digits keeps all of them.
    const struct {
        long double value;
        const char* expected;
    } cases[] = {
        {0.0000123456, "1.2346E-005"}, {0.00009999, "9.999E-005"}, {123456.7, "1.2346E005"},
        {99999.6, "1E005"},            {99999.4, "99999"},         {0, "0"},
        {0.0001, "0.0001"},            {-0.0L, "0"},               {1e300, "1E300"},
        {1e-1000L, "1E-1000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::Format("%.5g", {c.value}), local(c.expected)) << c.expected;
}

TEST_P(Format, DataLineOfTheListFile)
{
    // Widths 12, 18 and 18 with single spaces between. The four-character 0.25 gets 8 spaces, and
    // the line is 12 + 1 + 18 + 1 + 18 = 50 characters.
    const std::string line = rt::Format("%12.5g %18.5g %18.5g", {0.25, 0.0335, 0.020453});
    EXPECT_EQ(line, std::string(8, ' ') + local("0.25") + ' ' + std::string(12, ' ') + local("0.0335") + ' '
                        + std::string(10, ' ') + local("0.020453"));
    EXPECT_EQ(line.size(), 50u);
    EXPECT_EQ(rt::Format("%12.5g %18.5g", {0.1, 0.063}),
              std::string(9, ' ') + local("0.1") + ' ' + std::string(13, ' ') + local("0.063"));
}

TEST_P(Format, WideValuesPushLaterColumns)
{
    // A field narrower than its value is widened, not cut, and the fields after it shift right.
    EXPECT_EQ(rt::Format("%4.5g|%3s|", {-0.0000123456, "abcdef"}), local("-1.2346E-005|abcdef|"));
}

TEST_P(Format, ColumnNames)
{
    EXPECT_EQ(rt::Format("%12s %18s %18s", {"Diam. (mm)", "SetVel (m/s)", "Mass (mg)"}),
              "  Diam. (mm)       SetVel (m/s)          Mass (mg)");
    // An empty text under %12s is twelve spaces, which with the following space gives the 13.
    EXPECT_EQ(rt::Format("%12s %18s", {"", "A name longer than 18"}), std::string(13, ' ') + "A name longer than 18");
}

TEST_P(Format, IntegersTextsAndPercent)
{
    const struct {
        const char* pattern;
        rt::FormatArg arg;
        const char* expected;
    } cases[] = {
        {"%d", -5, "-5"},          {"[%5d]", 42, "[   42]"},   {"[%-5d]", 42, "[42   ]"},
        {"%.3d", -7, "-007"},      {"%.2s", "abc", "ab"},      {"[%-6s]", "ab", "[ab    ]"},
        {"%g%%", 2.5, "2.5%"},     {"%g", 3, "3"},             {"%G", 1e20, "1E020"},
        {"%g", 1.0 / 3, "0.333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::Format(c.pattern, {c.arg}), local(c.expected)) << c.pattern;
    EXPECT_EQ(rt::Format("no specifiers", {}), "no specifiers");
}

TEST_P(Format, BadPatternsAndArguments)
{
    const struct {
        const char* pattern;
        rt::FormatArg arg;
    } cases[] = {
        {"%d", 1.5}, {"%d", "x"}, {"%s", 3}, {"%g", "x"}, {"%x", 3}, {"%5", 3}, {"%d %d", 3},
    };
    // Each row holds an argument of the wrong kind, an unknown conversion, a width with no
    // conversion, or too few arguments. ADD_FAILURE records a row that formats and lets the loop
    // go on.
    for (const auto& c : cases) {
        try {
            rt::Format(c.pattern, {c.arg});
            ADD_FAILURE() << c.pattern << " formatted";
        } catch (const rt::ConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Format '") + c.pattern + "' invalid or incompatible with argument");
        }
    }
}

INSTANTIATE_UNDER_BOTH_SEPARATORS(Format);

}  // namespace
