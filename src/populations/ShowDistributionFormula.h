#pragma once
// The "Distribution" command of both population windows.

namespace populations {

// Opens a fresh formula window for the distribution at distributionIndex of
// a population window's list (0 Uniform, 1 Normal, 2 Log normal,
// 3 Exponential, 4 Weibull, 5 Empirical, -1 none). Only Uniform, Normal,
// Exponential and Weibull have a picture; the window is freed in any case.
void ShowDistributionFormula(int distributionIndex);

}  // namespace populations
