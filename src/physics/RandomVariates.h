#pragma once
// Random draws from the distributions the population windows offer, built on
// the runtime's uniform generator U (0 <= U < 1). Logarithms take 1 - U, so
// U = 0 is harmless. Parameters are in the units of the variable drawn.
#include "physics/MyTypes.h"

// Location + Scale (-ln(1 - U))^(1/Shape). Shape = 0 raises "Floating point division by zero".
double RandomWeibull(double Scale, double Location, double Shape);
// Low + U (High - Low).
double RandomUniform(double Low, double High);
// Box-Muller, cosine half: two draws.
double RandomNormal(double Mean, double StdDev);
// Log-normal variable of the given mean and standard deviation (of the
// variable itself, not of its logarithm); two draws. Mean = 0 raises an arithmetic error.
double RandomLogNormal(double Mean, double StdDev);
// Location - Mean ln(1 - U).
double RandomExponential(double Mean, double Location);

// The same draws without the guard and its error flags' tests, for loops that
// test the flags once per block of draws: the same values and generator
// state when no error flag is raised; a draw the ones above refuse raises a
// flag (or an error) here. They neither clear nor test the flags.
double RandomWeibullUnchecked(double Scale, double Location, double Shape);
double RandomUniformUnchecked(double Low, double High);
double RandomNormalUnchecked(double Mean, double StdDev);
double RandomLogNormalUnchecked(double Mean, double StdDev);
double RandomExponentialUnchecked(double Mean, double Location);

// Draw from an empirical distribution: Cum holds cumulative probabilities in
// ascending order, Values the variable at those probabilities; the result is
// interpolated linearly between neighbouring rows. Draws outside
// Cum[0]..Cum[last] are redrawn. A table that cannot give a value raises
// rt::Error with a message saying what is wrong with it.
long double RandomFromCumulativeTable(const TDoubleDynArray& Cum, const TDoubleDynArray& Values);

// The same for many draws from one table: the table is checked once, when
// made (raising the same errors), and each draw finds its rows by binary
// search. The same values as RandomFromCumulativeTable for the same
// generator state.
class CumulativeTable {
public:
    CumulativeTable(TDoubleDynArray Cum, TDoubleDynArray Values);
    long double Draw() const;
    // Draw() without the guard, as the unchecked draws above.
    long double DrawUnchecked() const;

private:
    TDoubleDynArray cum_;
    TDoubleDynArray values_;
};
