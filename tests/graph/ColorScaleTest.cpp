/*
 * Checks MakeColorScale, which builds Count colours stepping from a start colour to an end colour,
 * through a middle colour unless that one is clNone. Every case is a named gtest parameter whose
 * name also names the test.
 */
#include "graph/ColorScale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Red sits in the low byte and blue in bits 16 to 23, so Rgb(255, 0, 0) is 0x0000FF.
constexpr TColor Rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }
constexpr TColor Red(unsigned r) { return Rgb(r, 0, 0); }

struct ScaleCase {
    const char* name;
    TColor start, mid, end;
    int count;
    // An empty list means that no scale is built.
    std::vector<TColor> expected;
};

// Failure messages print a case by its name instead of its bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ColorScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ColorScaleTest, BuildsTheList)
{
    const ScaleCase& c = GetParam();
    // single_5 steps by 200 / 5 = 40, giving 0, 40, 80 and 120, and its last entry is the end
    // colour 200, not 160.
    EXPECT_EQ(MakeColorScale(c.start, c.mid, c.end, c.count), c.expected);
}

// The lambda names each instance after its case, so the names must stay unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ramps, ColorScaleTest,
    ::testing::Values(
        // One ramp divides by Count and ends on the end colour.
        ScaleCase{"single_5", Red(0), clNone, Red(200), 5, {Red(0), Red(40), Red(80), Red(120), Red(200)}},
        // Steps round up: -33.3 to -33, 33.3 to 34.
        ScaleCase{"single_falling", Red(100), clNone, Red(0), 3, {Red(100), Red(67), Red(0)}},
        ScaleCase{"single_rising", Red(0), clNone, Red(100), 3, {Red(0), Red(34), Red(100)}},
        ScaleCase{"single_1_is_end", Red(10), clNone, Red(90), 1, {Red(90)}},
        ScaleCase{"single_2", Red(10), clNone, Red(90), 2, {Red(10), Red(90)}},
        ScaleCase{"mid_6", Red(0), Red(90), Red(255), 6, {Red(0), Red(30), Red(90), Red(90), Red(145), Red(255)}},
        // The half index rounds halves to even: 2.5 -> 2, 3.5 -> 4.
        ScaleCase{"mid_5", Red(0), Red(100), Red(200), 5, {Red(0), Red(100), Red(100), Red(134), Red(200)}},
        ScaleCase{"mid_7", Red(0), Red(100), Red(200), 7,
                  {Red(0), Red(25), Red(50), Red(100), Red(100), Red(134), Red(200)}},
        ScaleCase{"blue_white_red_10", Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(255, 0, 0), 10,
                  {Rgb(0, 0, 255), Rgb(51, 51, 255), Rgb(102, 102, 255), Rgb(153, 153, 255), Rgb(255, 255, 255),
                   Rgb(255, 255, 255), Rgb(255, 204, 204), Rgb(255, 153, 153), Rgb(255, 102, 102),
                   Rgb(255, 0, 0)}},
        ScaleCase{"mid_2_drops_start", Red(1), Red(2), Red(3), 2, {Red(2), Red(3)}},
        ScaleCase{"mid_3", Red(1), Red(2), Red(3), 3, {Red(1), Red(2), Red(3)}},
        ScaleCase{"mid_4", Red(1), Red(2), Red(3), 4, {Red(1), Red(2), Red(2), Red(3)}},
        // The given colours keep a top byte; computed entries have none.
        ScaleCase{"top_bytes", 0x01000000u, clNone, 0x020000C8u, 5,
                  {0x01000000u, Red(40), Red(80), Red(120), 0x020000C8u}},
        // Without a ramp to step along there is no list, and no division by zero.
        ScaleCase{"count_0", Red(0), clNone, Red(200), 0, {}},
        ScaleCase{"count_negative", Red(0), clNone, Red(200), -3, {}},
        ScaleCase{"mid_count_1", Red(0), Red(100), Red(200), 1, {}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

}  // namespace
