// Placeholder implementation; replaced by the full formatter.
#include "Format.h"

namespace rt {

std::string Format(const std::string& pattern, std::initializer_list<FormatArg>) { return pattern; }

std::string FormatFloat(const std::string&, long double value) { return std::to_string(static_cast<double>(value)); }

}  // namespace rt
