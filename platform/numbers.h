#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// The number and character rules the exercise texts are written with.
namespace platform {

enum class Precision { Single, Double };

// Number to text: a blank before a number that is not negative, "-" before a negative one,
// no decimal point for whole numbers, a point as decimal separator, no trailing zeros, no 0
// before the point between -1 and 1 (" .45"), 7 significant digits for Single and 15 for
// Double. Numbers too large or too small for that are written in exponent form (" 1E+15").
QString numberText(double value, Precision precision = Precision::Double);

// numberText without the leading blank of a non-negative number ("12", "-3", ".5").
QString plainText(double value, Precision precision = Precision::Double);

// Like numberText, but never in exponent form: all digits are written out in plain decimals
// (" 12345678", " .00001234"), still to the same number of significant digits.
QString plainDigitsText(double value, Precision precision = Precision::Double);

// The leading number of a text, with a point as decimal separator: blanks are skipped,
// reading stops at the first character that cannot continue the number ("12.000" is 12,
// "3,5" is 3, "abc" is 0).
double leadingNumber(QStringView text);

// A point before each group of three digits of a whole number ("12000" -> "12.000",
// "-1234567" -> "-1.234.567"). Text that is not plain digits (after an optional sign and
// blank) is returned unchanged.
QString thousandsPoints(const QString& digits);
QString thousandsPoints(std::int64_t value);

// The point of a number text replaced by a comma ("2.5" -> "2,5").
QString decimalComma(const QString& text);

// The integer part of x, plus 1 when x minus its integer part is 0.5 or more.
double roundHalfUp(double x);

// To the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t roundHalfEven(double x);

// The integer part in the runtime's sense: the largest whole number not above x.
inline double integerPart(double x);

// Pattern formatting with the Dutch decimal comma: "0.####", "0.00", "###0.00" and their like.
// "0" stands for a digit that is always written, "#" for one written only when needed; the
// value is rounded half away from zero to the places the pattern has.
QString formatPattern(double value, QStringView pattern);

// The character of a single-byte Windows-1252 code (128 is the euro sign, 233 e-acute).
QString charFromCode(int code);

} // namespace platform

#include <cmath>
inline double platform::integerPart(double x) {
    return std::floor(x);
}
