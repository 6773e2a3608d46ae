/*
 * Turns sieve diameters into millimetre or Phi text and converts the field's text between the two,
 * both ways through base-10 logarithms; the calculation's centimetres become millimetres by a
 * factor of 10 first.
 */
#include "calculator/SieveDiameterText.h"

#include <cmath>

#include "physics/CheckedMath.h"
#include "runtime/MathFunctions.h"
#include "runtime/NumberText.h"

namespace calculator {
namespace {

long double PhiOfMillimetres(long double mm)
{
    // Phi as -log10(mm)/log10(2): 0.25 mm gives -(-0.602)/0.301 = 2, and 1 mm gives 0.
    return physics::Guarded<long double>([mm] { return -std::log10(mm) / std::log10(2.0L); });
}

std::string PhiText(long double phi) { return rt::FormatFixed(phi, 7, 3); }

}  // namespace

// A Ds of 0.025 cm shows as 0.25 mm, or with asPhi as 2.000.
std::string SieveFieldText(long double DsCm, bool asPhi)
{
    if (rt::IsZero(DsCm))
        return std::string();
    if (!asPhi)
        return rt::FormatGeneral(10 * DsCm, 5, 2);
    // A sieve diameter is never negative; there is no Phi value for one.
    if (DsCm < 0)
        return std::string();
    return PhiText(PhiOfMillimetres(10 * DsCm));
}

std::string MillimetresToPhiText(const std::string& millimetres)
{
    return PhiText(PhiOfMillimetres(rt::StrToFloat(millimetres)));
}

std::string PhiToMillimetresText(const std::string& phi)
{
    const long double x = rt::StrToFloat(phi);
    // The inverse, mm = 10^(-Phi·log10 2): Phi 2 gives 10^(-0.602) = 0.25 mm.
    const long double mm = rt::Power(10, -x * std::log10(2.0L));
    return rt::FormatGeneral(mm, 7, 2);
}

}  // namespace calculator
