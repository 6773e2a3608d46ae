// Placeholder implementation; replaced by the full conversions.
#include "NumberText.h"

#include "Errors.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
char separator = '.';
}

char DecimalSeparator() { return separator; }
void SetDecimalSeparator(char value) { separator = value; }
void InitDecimalSeparatorFromLocale() {}

std::string FormatGeneral(long double value, int precision, int)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Lg", precision, value);
    return buffer;
}

std::string FormatFixed(long double value, int, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
    return buffer;
}

std::string FloatToStr(long double value) { return FormatGeneral(value, 15, 0); }
std::string IntToStr(long long value) { return std::to_string(value); }

long double StrToFloat(const std::string& text)
{
    char* end = nullptr;
    const long double v = std::strtold(text.c_str(), &end);
    if (text.empty() || *end != '\0')
        throw ConvertError("'" + text + "' is not a valid floating point value");
    return v;
}

int StrToInt(const std::string& text)
{
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0')
        throw ConvertError("''" + text + "'' is not a valid integer value");
    return static_cast<int>(v);
}

}  // namespace rt
