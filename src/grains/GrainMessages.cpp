/*
 * Defines the message texts that the grain and population checks return or compare against.
 * CheckSphereSizes matches kOutOfRange by its content to rename the refused size, so that text and
 * the comparison must stay in step. The names of sizes and axes are joined to fixed endings such
 * as " must be greater than 0!!!".
 */
#include "grains/GrainMessages.h"

namespace grains {

const char* const kOutOfRange = "Particle diameter is out of range!!!";
const char* const kShortAxisOverLong = "Short axis > Long axis!!!";
const char* const kInterAxisOverLong = "Inter axis > Long axis!!!";
const char* const kShortAxisOverInter = "Short axis > Inter axis!!!";
// The range written in this text is the one NaturalGrainAccepted tests with its two limits; the
// two must agree.
const char* const kNaturalGrainOutOfRange =
    "Natural grain out of range: its shape factor lies outside 0.813 to 1!!!";
const char* const kGrainNotHeavier = "Grain density <= Water density!!!";
const char* const kDiameterName = "Particle diameter";
const char* const kVelocityName = "Settling velocity";
const char* const kLongAxisName = "Long axis";
const char* const kInterAxisName = "Inter axis";
const char* const kShortAxisName = "Short axis";
const char* const kWaterDensityNotPositive = "Water density must be greater than 0!!!";
const char* const kWaterViscosityNotPositive = "Water viscosity must be greater than 0!!!";
const char* const kWaterOutOfRange =
    "the water lies outside the range its equations were fitted for (0 to 40 degrees Celsius, salinity 0 to "
    "42 g/kg)";

}  // namespace grains
