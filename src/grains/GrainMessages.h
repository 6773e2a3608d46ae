#pragma once
// The main window's own messages about a grain.
namespace grains {

// A sphere beyond the range of the settling law.
extern const char* const kOutOfRange;      // "Particle diameter is out of range!!!"
// A spheroid, disc or rod whose short axis exceeds its long axis.
extern const char* const kShortAxisOverLong;  // "Short axis > Long axis!!!"

}  // namespace grains
