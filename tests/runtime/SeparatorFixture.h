#pragma once
// Runs a test once under "." and once under "," as the decimal separator and
// restores the separator afterwards. Expected texts are written for "." and
// turned into the other convention with local().
#include "runtime/NumberText.h"

#include <gtest/gtest.h>

#include <string>

class UnderSeparator : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override
    {
        saved_ = rt::DecimalSeparator();
        rt::SetDecimalSeparator(GetParam());
    }
    void TearDown() override { rt::SetDecimalSeparator(saved_); }

    // The text as written under the current separator: under "," the points
    // become commas and the commas (thousands) points.
    std::string local(const std::string& text) const
    {
        if (GetParam() == '.')
            return text;
        std::string out = text;
        for (char& c : out) {
            if (c == '.')
                c = ',';
            else if (c == ',')
                c = '.';
        }
        return out;
    }

private:
    char saved_ = '.';
};

inline std::string separatorName(const ::testing::TestParamInfo<char>& info)
{
    return info.param == '.' ? "Point" : "Comma";
}

#define INSTANTIATE_UNDER_BOTH_SEPARATORS(fixture) \
    INSTANTIATE_TEST_SUITE_P(Separators, fixture, ::testing::Values('.', ','), separatorName)
