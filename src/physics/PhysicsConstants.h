#pragma once
// Constants of the settling laws, each the extended real nearest to its value.
namespace physics {

constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr long double TwoPi = 6.283185307179586476925286766559005768L;
constexpr long double FourPi = 12.56637061435917295385057353311801154L;
constexpr long double OneThird = 1.0L / 3.0L;
constexpr long double TwoThirds = 2.0L / 3.0L;

// Gravity in cm/s2: the settling laws work in centimetre-gram-second units.
constexpr long double Gravity = 981.0L;

}  // namespace physics
