#include "grains/GrainMessages.h"

namespace grains {

const char* const kOutOfRange = "Particle diameter is out of range!!!";
const char* const kShortAxisOverLong = "Short axis > Long axis!!!";

}  // namespace grains
