#pragma once
// The number text forms of the record fields, and the rounding rules.
//
// Records keep numbers as text. Two written forms occur and every reader takes both:
//  - the short form ("0.5", "-0.3", "3"): a value converted to text with no blank
//    and a zero before the point;
//  - the Str form (" .5", "-.5", " 3"): a leading blank for zero and positive values
//    and no zero before the point.
// Readers use Val: lenient, stops at the first character that is not part of a number.
// So the writers never use an exponent: very small and very large values are written
// out in full ("0.0000000000044", "100000000000000000000").
// Nothing here depends on the C locale.

#include <QString>

namespace orv {

// Lenient read: leading blanks skipped, optional sign, digits and one ".", stops at
// anything else; "" or non-numeric text is 0. "1,5" reads as 1, "$45" as 0.
double Val(QStringView text);

// Short form of a single-precision value (7 significant digits): "0.5", "-0.3", "3".
QString KurzText(float v);
// Short form of a double value (15 significant digits).
QString KurzTextD(double v);

// Str form of a single-precision value: " .5", "-.5", " 3".
QString StrText(float v);
// Str form of a double value (15 significant digits).
QString StrTextD(double v);

// Rounds to the given number of decimals, halves to the even neighbour (2.5 -> 2).
double Runden(double v, int dezimalen = 0);
// Whole number by the same rule (the rounding of a value converted to an integer). A
// value beyond the range of long long (2^63 and more, infinity, NaN) gives 0.
long long GanzRunden(double v);
// The same, false (and ergebnis untouched) for a value beyond the range, so a caller
// can take it as unknown.
bool GanzRundenImBereich(double v, long long &ergebnis);

// Three-digit number text ("000" format): 5 -> "005", 1000 -> "1000".
QString Dreistellig(long long n);

// Grid snap: the nearest multiple of the step (halves to even), the quotient taken in
// double precision and the result kept in single precision. snap(1.05, 0.3) is 0.9.
// The step must be positive; a zero step returns the value.
float RasterFang(float wert, float raster);
// Grid snap followed by rounding to one decimal (insertions and moves).
float RasterFangEinDezimal(float wert, float raster);

} // namespace orv
