#pragma once
// Numbers to text and text to numbers, with the user's decimal separator.
//
// General format, precision P, exponent digits E: the value rounded to P
// significant digits, trailing zeros and a trailing separator dropped; plain
// notation when 0.0001 <= |x| < 10^P, otherwise one digit, the separator and
// the other digits if any, "E", "-" only for a negative exponent, and at
// least E exponent digits. Fixed format, precision P, D decimals: rounded to
// D decimals with at least one digit before the separator; the general format
// (precision P, 2 exponent digits) when the integer part has more than P digits.
//
// Rounding goes from the exact binary value to the nearest decimal, ties away
// from zero; the notation is chosen after rounding (0.0000999996 at precision 5
// is "0.0001"); the fixed format first rounds to P significant digits, then to
// D decimals. A result that is zero has no minus sign. At most 18 significant
// digits are shown (P is clamped to 1..18, D to 0..18). Infinities and NaN
// read "INF", "-INF" and "NAN".
#include <string>

namespace rt {

// The decimal separator every conversion uses.
char DecimalSeparator();
void SetDecimalSeparator(char separator);
// Reads the separator from the user's locale (LC_ALL / LC_NUMERIC / LANG) and
// leaves the C library's numeric locale at "C". The conversions here never
// depend on the C library's locale.
void InitDecimalSeparatorFromLocale();

// smallestPlainExponent: the smallest power of ten written in plain notation
// (0.0001 by default; the colour-scale labels write down to 0.00001).
std::string FormatGeneral(long double value, int precision, int exponentDigits, int smallestPlainExponent = -4);
// Appends FormatGeneral(value, precision, exponentDigits), blanks before it
// up to width characters.
void AppendGeneralPadded(std::string& out, long double value, int precision, int exponentDigits, int width);
std::string FormatFixed(long double value, int precision, int decimals);
// The plain number-to-text conversion: general format with precision 15.
std::string FloatToStr(long double value);
std::string IntToStr(long long value);

// Reads a real: optional sign, digits with the current decimal separator,
// optional exponent (E or e, optional sign, digits). Digits may stand on
// either side of the separator alone ("1," and ",5" under ","), so a number
// being typed reads as one; blanks before and after are ignored. Anything
// else, also a value beyond the range of the 10-byte real, throws
// ConvertError "'<text>' is not a valid floating point value".
long double StrToFloat(const std::string& text);
// Reads an integer: optional sign and digits only, blanks before and after
// ignored. Anything else, also a value outside the int range, throws
// ConvertError "''<text>'' is not a valid integer value".
int StrToInt(const std::string& text);

}  // namespace rt
