/*
 * Checks rt::FormatFloat against picture patterns under both decimal separators. Each test builds
 * a table of picture, value and expected text written with '.' for the point and ',' for grouping.
 * check compares every row with local() of the expected text, so one table serves both runs.
 */
#include "SeparatorFixture.h"

#include "runtime/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct PictureCase {
    const char* picture;
    long double value;
    const char* expected;
};

class FormatFloat : public UnderSeparator {
protected:
    // Uses EXPECT_EQ so every row of the range [first, last) is checked even after a mismatch. The
    // value is cast to double only for the failure message.
    void check(const PictureCase* first, const PictureCase* last) const
    {
        for (const PictureCase* c = first; c != last; ++c)
            EXPECT_EQ(rt::FormatFloat(c->picture, c->value), local(c->expected))
                << c->picture << " of " << static_cast<double>(c->value);
    }
};

// Works only on arrays whose size is known where the macro is used, not on pointers.
#define CHECK_CASES(cases) check(std::begin(cases), std::end(cases))

TEST_P(FormatFloat, ChartValueFormat)
{
    // With this picture 0.0005 rounds up to 0.001, while 0.0004 rounds to zero and, as -0.0004
    // shows, loses its sign. 1e20 is written in full without an exponent.
    const PictureCase cases[] = {
        {"###0.###", 12, "12"},
        {"###0.###", 0, "0"},
        {"###0.###", 2.5, "2.5"},
        {"###0.###", -3.25, "-3.25"},
        {"###0.###", 0.1, "0.1"},
        {"###0.###", 1234567.891, "1234567.891"},
        {"###0.###", 0.0005, "0.001"},
        {"###0.###", 0.0004, "0"},
        {"###0.###", -0.0004, "0"},
        {"###0.###", 1e20, "100000000000000000000"},
    };
    CHECK_CASES(cases);
}

TEST_P(FormatFloat, AxisValueFormats)
{
    // Ties go away from zero, so 2.5 gives 3 and -2.5 gives -3. A '#' before the point drops a
    // zero integer part. -0.001 rounds to 0.00 and so takes the first section, not the bracketed
    // one.
    const PictureCase cases[] = {
        {"#,##0.###", 1234567.891, "1,234,567.891"},
        {"#,##0.###", 999.9996, "1,000"},
        {"#,##0.###", -1234.5, "-1,234.5"},
        {"#,##0.###", 12, "12"},
        {"#,##0.###", 0, "0"},
        {"0", 2.5L, "3"},
        {"0", -2.5L, "-3"},
        {"0", -0.4, "0"},
        {"0", 123456, "123456"},
        {"0.0", 2.25L, "2.3"},
        {"0.0", 10, "10.0"},
        {"0.0", -0.04, "0.0"},
        {"0.#", 5, "5"},
        {"0.#", 5.25L, "5.3"},
        {"0.#", 0.04, "0"},
        {"#.#", 0.5, ".5"},
        {"#.#", -0.5, "-.5"},
        {"#.#", 12.34, "12.3"},
        {"#.#", 0, "0"},
        {"#.#", 0.04, "0"},
        {"#,##0.00;(#,##0.00)", 1234.5, "1,234.50"},
        {"#,##0.00;(#,##0.00)", -1234.5, "(1,234.50)"},
        {"#,##0.00;(#,##0.00)", 0, "0.00"},
        {"#,##0.00;(#,##0.00)", -0.001, "0.00"},
        // Within 1e-18 of a tie, below it: the exact value rounds down, once.
        {"0.0", 0xb520abae66666666p-37L, "94963037.4"},  // 94963037.44999999999709...
        {"0.0", -0xb520abae66666666p-37L, "-94963037.4"},
        {"0", 2.5L - 0x1p-62L, "2"},
    };
    CHECK_CASES(cases);
}

TEST_P(FormatFloat, ExponentFormats)
{
    // '00e-0' fills two mantissa digits and lowers the exponent to match, so 12345 gives 12e3.
    // 'E+' always writes the exponent sign, while 'e-' and 'E-' write only a minus.
    const PictureCase cases[] = {
        {"00e-0", 12345, "12e3"},
        {"00e-0", 0.5, "50e-2"},
        {"00e-0", 99.6, "10e1"},
        {"00e-0", -12345, "-12e3"},
        {"00e-0", 0, "00e0"},
        {"#.0\"x10\"E+0", 12345, "1.2x10E+4"},
        {"#.0\"x10\"E+0", 0.00123, "1.2x10E-3"},
        {"#.0\"x10\"E+0", 1, "1.0x10E+0"},
        {"#.0\"x10\"E+0", -250, "-2.5x10E+2"},
        {"#.0\"x10\"E+0", 0, ".0x10E+0"},
        {"#.#x10E-#", 12345, "1.2x10E4"},
        {"#.#x10E-#", 0.00123, "1.2x10E-3"},
        {"#.#x10E-#", 1, "1x10E0"},
        {"#.#x10E-#", 0, "0x10E0"},
        {"0.00E+00", 6.02214e23, "6.02E+23"},
    };
    CHECK_CASES(cases);
}

TEST_P(FormatFloat, SectionsLiteralsAndPlaces)
{
    // A value that rounds to zero under the first section takes the third. An empty second section
    // falls back to the first with a minus. An empty picture writes the value in general form.
    const PictureCase cases[] = {
        {"0.0;-0.0;zero", 0, "zero"},
        {"0.0;-0.0;zero", 0.01, "zero"},
        {"0.0;-0.0;zero", -1, "-1.0"},
        {"0.0;;zero", -1, "-1.0"},
        {"0.0' mm'", 2.5, "2.5 mm"},
        {"0 \"#;0\"", 7, "7 #;0"},
        {"00", 5, "05"},
        {"0-00", 12345, "123-45"},
        {"0-00", 5, "0-05"},
        {".00", 0.5, ".50"},
        {"", 2.5, "2.5"},
        {"", -2.5, "-2.5"},
    };
    CHECK_CASES(cases);
}

TEST_P(FormatFloat, NonFiniteValues)
{
    EXPECT_EQ(rt::FormatFloat("0.0", std::numeric_limits<long double>::infinity()), "INF");
    EXPECT_EQ(rt::FormatFloat("0.0", std::numeric_limits<long double>::quiet_NaN()), "NAN");
}

INSTANTIATE_UNDER_BOTH_SEPARATORS(FormatFloat);

}  // namespace
