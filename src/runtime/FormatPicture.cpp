// FormatFloat of Format.h: picture formats.
#include "Format.h"

#include "NumberText.h"

namespace rt {

std::string FormatFloat(const std::string&, long double value) { return FloatToStr(value); }

}  // namespace rt
