#pragma once
// Texts of the sieve-diameter field, in millimetres or on the Phi scale
// (Phi = -log2 of the diameter in mm).
#include <string>

namespace calculator {

// The field's text for a sieve diameter Ds in cm: empty when Ds is zero
// (no sieve value); otherwise the Phi value with 3 decimals when asPhi,
// else the diameter in mm with 5 significant digits.
std::string SieveFieldText(long double DsCm, bool asPhi);

// Converts the displayed text of the field when the unit changes:
// millimetres to a Phi value with 3 decimals, and a Phi value back to
// millimetres with 7 significant digits. Raise the runtime's conversion or
// arithmetic error for a text that is no number or a diameter not above 0.
std::string MillimetresToPhiText(const std::string& millimetres);
std::string PhiToMillimetresText(const std::string& phi);

}  // namespace calculator
