// Reading a list's bytes as numbers: the quick path for ordinary numbers
// against the full conversion it stands in for.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "physics/CheckedMath.h"
#include "populationlines/NumberTable.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace {

class SeparatorScope {
public:
    explicit SeparatorScope(char separator) : previous_(rt::DecimalSeparator()) { rt::SetDecimalSeparator(separator); }
    ~SeparatorScope() { rt::SetDecimalSeparator(previous_); }

private:
    char previous_;
};

// What the list keeps of a token, or the error text it raises.
std::string Expected(const std::string& token)
{
    try {
        const double value = physics::ToDouble(rt::StrToFloat(token));
        char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        return std::string(bytes, sizeof value);
    } catch (const rt::Error& error) {
        return error.what();
    }
}

std::string Read(const std::string& token)
{
    try {
        populations::NumberTable table;
        populations::ReadNumberTable(token, 1, table);
        const double value = static_cast<double>(table.at(0, 0));
        char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        return std::string(bytes, sizeof value);
    } catch (const rt::Error& error) {
        return error.what();
    }
}

// Random tokens in every shape the quick path takes or passes on: up to 25
// digits, leading and trailing zeros, the separator anywhere, signs and
// exponents of up to 4 digits.
std::string RandomToken(std::mt19937_64& random, char separator)
{
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::string token;
    if (pick(4) == 0)
        token += pick(2) ? '-' : '+';
    const int digits = 1 + pick(25);
    const int point = pick(digits + 2) - 1;
    for (int i = 0; i < digits; ++i) {
        if (i == point)
            token += separator;
        token += static_cast<char>('0' + (pick(5) == 0 ? 0 : pick(10)));
    }
    if (pick(3) == 0) {
        token += pick(2) ? 'E' : 'e';
        if (pick(2))
            token += pick(2) ? '-' : '+';
        const int exponentDigits = pick(5);
        for (int i = 0; i < exponentDigits; ++i)
            token += static_cast<char>('0' + pick(10));
    }
    return token;
}

TEST(ReadNumberTable, EveryTokenReadsAsTheFullConversionReadsIt)
{
    std::mt19937_64 random(14);
    for (char separator : {'.', ','}) {
        SeparatorScope scope(separator);
        for (int i = 0; i < 200000; ++i) {
            const std::string token = RandomToken(random, separator);
            ASSERT_EQ(Read(token), Expected(token)) << token;
        }
    }
}

TEST(ReadNumberTable, TokensTheQuickPathLeavesToTheFullConversion)
{
    SeparatorScope scope('.');
    for (const char* token : {"1e400", "1e-400", "-0", "0e99999", ".", "-", "1e", "1.2.3", "1,5", "12345678901234567890123",
                              "0.000000000000000000000000000000123", "1e309", "4.9406564584124654e-324", "NAN", "inf",
                              "9999999999999999999e27", "1\r"})
        EXPECT_EQ(Read(token), Expected(token)) << token;
}

// A number ends at a blank: a token that only starts like one is refused
// whole, wherever it stands in the line.
TEST(ReadNumberTable, TokensEndAtBlanksOnly)
{
    SeparatorScope scope('.');
    const struct {
        const char* line;
        const char* error;
    } refused[] = {
        {"  1.5x 2", "'1.5x' is not a valid floating point value"},
        {"2 1e\t3", "'1e' is not a valid floating point value"},
        {"4 5 6-7", "'6-7' is not a valid floating point value"},
        {"0.25e+1e2", "'0.25e+1e2' is not a valid floating point value"},
    };
    for (const auto& c : refused) {
        populations::NumberTable table;
        try {
            populations::ReadNumberTable(c.line, 1, table);
            ADD_FAILURE() << c.line;
        } catch (const rt::ConvertError& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    populations::NumberTable table;
    populations::ReadNumberTable("        2 3.5e+1\t-0.25   \n1", 1, table);
    ASSERT_EQ(table.rows, 2u);
    EXPECT_EQ(table.cells, (std::vector<double>{2, 35, -0.25, 1, 0, 0}));
}

}  // namespace
