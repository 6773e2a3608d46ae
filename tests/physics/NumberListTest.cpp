/*
 * Tests ParseNumberList under both decimal separators. The fixture saves the separator before each
 * test and restores it afterwards. A parsed line replaces the whole list, while an empty or blank
 * line leaves it unchanged. Bad tokens raise rt::ConvertError naming the token, and an
 * out-of-range number raises rt::MathError.
 */
#include "PhysicsTestSupport.h"

#include "physics/NumberList.h"
#include "runtime/NumberText.h"

using physics_test::ErrorText;

namespace {

class ParseNumberListTest : public testing::Test {
protected:
    void SetUp() override { saved = rt::DecimalSeparator(); }
    void TearDown() override { rt::SetDecimalSeparator(saved); }

    // The list is taken by value, so each case starts from its own before list and gets back the
    // list as ParseNumberList left it.
    TDoubleDynArray parse(char separator, const std::string& text, TDoubleDynArray list = {})
    {
        rt::SetDecimalSeparator(separator);
        ParseNumberList(text, list);
        return list;
    }

    char saved = '.';
};

TEST_F(ParseNumberListTest, ReadsTheNumbersOfALine)
{
    const struct {
        char separator;
        std::string text;
        TDoubleDynArray before, after;
    } cases[] = {
        {'.', "1.5\t2  -3e2", {}, {1.5, 2, -300}},
        {'.', " \t 1 \t\t 2 \t", {}, {1, 2}},
        {'.', "+0.25 1E-3 .5", {}, {0.25, 0.001, 0.5}},
        {'.', "7 8 9", {1, 2, 3, 4, 5}, {7, 8, 9}},
        {'.', "", {4, 5}, {4, 5}},
        {'.', " \t  \t", {4, 5}, {4, 5}},
        {',', "2,5\t-1,25e1", {}, {2.5, -12.5}},
        {',', "3", {1, 2, 3, 4, 5}, {3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse(c.separator, c.text, c.before), c.after) << "'" << c.text << "' with " << c.separator;
}

TEST_F(ParseNumberListTest, RejectsWhatIsNotANumber)
{
    const struct {
        char separator;
        std::string text;
        const char* message;
    } cases[] = {
        {'.', "1 abc 2", "'abc' is not a valid floating point value"},
        {'.', "1.2.3", "'1.2.3' is not a valid floating point value"},
        {'.', "2,5", "'2,5' is not a valid floating point value"},
        {',', "1 2.5", "'2.5' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorText<rt::ConvertError>([&] { parse(c.separator, c.text); }), c.message)
            << "with " << c.separator;
    }
    // 1e400 exceeds the range of a double and raises overflow rather than a conversion error.
    EXPECT_EQ(ErrorText<rt::MathError>([&] { parse('.', "1 1e400"); }), "Floating point overflow");
}

}  // namespace
