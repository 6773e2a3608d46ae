#pragma once
// Mathematics of the runtime that the physics and the windows rely on.
namespace rt {

// Base to the power Exponent, in extended precision:
// - an integral exponent is computed by repeated multiplication for any sign
//   of the base (exponent 0 gives 1, a negative exponent the reciprocal;
//   0 to a negative integral power raises the division-by-zero error);
// - otherwise a zero base gives 0 and a negative base raises the
//   invalid-operation error;
// - a positive base to a real exponent goes through rt::PowerOfPositive
//   (ExpLog.h): within one unit in the last place, most often the nearest.
long double Power(long double base, long double exponent);

// True when |x| <= 1E-16.
bool IsZero(long double x);

}  // namespace rt
