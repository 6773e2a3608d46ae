#pragma once
// The main window's own messages about a grain and its water.
namespace grains {

// A sphere beyond the range of the settling law.
extern const char* const kOutOfRange;      // "Particle diameter is out of range!!!"
// A spheroid, disc or rod whose short axis exceeds its long axis.
extern const char* const kShortAxisOverLong;  // "Short axis > Long axis!!!"
// An ellipsoid whose axes are not in the order of their names.
extern const char* const kInterAxisOverLong;   // "Inter axis > Long axis!!!"
extern const char* const kShortAxisOverInter;  // "Short axis > Inter axis!!!"
// A natural grain whose fitted shape factor lies outside 0.813 to 1, where
// its law gives no velocity (it would settle upwards).
extern const char* const kNaturalGrainOutOfRange;
// A grain no heavier than the water: it does not settle, no law applies.
extern const char* const kGrainNotHeavier;  // "Grain density <= Water density!!!"
// The names a diameter, velocity or axis goes by in the messages below.
extern const char* const kDiameterName;  // "Particle diameter"
extern const char* const kVelocityName;  // "Settling velocity"
extern const char* const kLongAxisName;   // "Long axis"
extern const char* const kInterAxisName;  // "Inter axis"
extern const char* const kShortAxisName;  // "Short axis"
// Water whose equations give a density or viscosity that no water has.
extern const char* const kWaterDensityNotPositive;    // "Water density must be greater than 0!!!"
extern const char* const kWaterViscosityNotPositive;  // "Water viscosity must be greater than 0!!!"
// Water computed outside the range its equations were fitted for (Water.h).
extern const char* const kWaterOutOfRange;

}  // namespace grains
