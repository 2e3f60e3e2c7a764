#pragma once

#include "platform/numbers.h"

#include <QString>
#include <concepts>
#include <cstdint>

// The one vocabulary generators write their texts with. Every number comes in two forms: with
// the leading blank a non-negative number carries (`str`), and trimmed (`getal`). A double is
// written to 15 significant digits, a float to 7, as the runtime writes single precision, so a
// sum computed in float never shows its binary tail ("1.1", not "1.10000002384186").
namespace tekst {

// A character by its single-byte code (128 euro, 178 superscript two, 189 one half ...).
inline QString teken(int code) {
    return platform::charFromCode(code);
}

// The word "één", written with e-acute twice.
inline QString een() {
    return teken(233) + teken(233) + QLatin1String("n");
}

inline QString euro() {
    return teken(128);
}

// " 12", "-3", " .5", " 1.5": with the leading blank of a non-negative number.
template <std::integral T> QString str(T v) {
    const auto w = static_cast<std::int64_t>(v);
    return w < 0 ? QString::number(w) : QLatin1Char(' ') + QString::number(w);
}
inline QString str(double v) {
    return platform::numberText(v, platform::Precision::Double);
}
inline QString str(float v) {
    return platform::numberText(v, platform::Precision::Single);
}

// "12", "-3", ".5": the number alone.
template <std::integral T> QString getal(T v) {
    return QString::number(static_cast<std::int64_t>(v));
}
inline QString getal(double v) {
    return platform::plainText(v, platform::Precision::Double);
}
inline QString getal(float v) {
    return platform::plainText(v, platform::Precision::Single);
}

// With a decimal comma: "2,5" and " 2,5". A number between -1 and 1 keeps the runtime's
// missing 0 (",5"), as a text built from its digits would show it.
template <typename T> QString komma(T v) {
    return platform::decimalComma(getal(v));
}
template <typename T> QString kommaStr(T v) {
    return platform::decimalComma(str(v));
}
// With the leading blank and a decimal comma, a single's whole part and fraction each written
// as a single is: the fraction keeps every digit it holds on its own, so 1.44 gives
// " 1,4400001" where kommaStr gives " 1,44", and 2.5 gives " 2,5"; a whole number is str's
// (" 3"). For numbers not below 0.
QString kommaStrDelen(float v);

// A point before each group of three digits: "12.000", "1.234.567".
inline QString duizend(std::int64_t v) {
    return platform::thousandsPoints(v);
}
// The same for a number already written: the points go into its whole part, a sign and a blank
// before the digits stay, and so do the decimals after a comma (" 3000" gives " 3.000",
// "9791,1" gives "9.791,1"). A text that is no number stays as it is.
QString duizend(const QString& getal);
// The same with the leading blank: " 12.000".
inline QString duizendStr(std::int64_t v) {
    return v < 0 ? duizend(v) : QLatin1Char(' ') + duizend(v);
}
// One point only, before the last three digits, where a text is built that way: "1234.567",
// "12.000", "999".
QString puntVoorLaatsteDrie(std::int64_t v);
// The same for a number already written as digits (a sign and a blank before them stay); a text
// with anything else in it, such as "0,75", stays as it is.
QString puntVoorLaatsteDrie(const QString& cijfers);
// A point only in a number of four digits, where a text is built that way: 1234 is "1.234",
// -1234 "-1.234"; 999 and 12345 stay without one.
QString puntInVierCijfers(std::int64_t v);

// Money from whole cents, with a decimal comma and always two decimals: "12,50", "0,05",
// "-3,00". The cents stay integers, so no amount is ever a cent off. With punten, a point
// before each group of three whole digits ("9.135,60").
QString centen(std::int64_t centen, bool punten = false);
// An amount in cents with the euro sign, one blank and centen's form: "€ 281,45", "€ 0,72";
// with punten "€ 9.135,60".
QString euroCenten(std::int64_t centen, bool punten = false);
// Money from whole cents as a price is written: whole euros end in ",-" ("945,-"), other
// amounts have two decimals ("262,50", "0,05"). With punten "1.134,-".
QString prijs(std::int64_t centen, bool punten = false);
// The same with the euro sign and one blank: "€ 945,-", "€ 262,50".
QString euroPrijs(std::int64_t centen, bool punten = false);
// A number held exactly as whole units of its last decimal place (1480 with 2 places is 14.8),
// written with a decimal comma and without trailing zeros: "14,8", "15", "0,94". With
// punten, a point before each group of three whole digits ("1.650.000", "33,6").
QString decimaal(std::int64_t waarde, int decimalen, bool punten = false);
// The same number with all its places, trailing zeros too: 1230 with 2 places is "12,30", 5
// with 3 "0,005", -250 with 2 "-2,50". With punten, points as in decimaal ("1.234,500").
QString vasteDecimalen(std::int64_t waarde, int decimalen, bool punten = false);
// vasteDecimalen with a decimal point in place of the comma, as a board of rates shows them:
// 125 with 2 places is "1.25", 50 is "0.50".
QString vasteDecimalenMetPunt(std::int64_t waarde, int decimalen);
// The quotient teller / noemer cut, not rounded, after `decimalen` places, with a decimal
// comma. When the cut drops digits, all places are written and "..." follows: 1000 / 230 is
// "4,34...", 4001 / 1000 "4,00...", -1 / 3 "-0,33...". An exact quotient is written as decimaal
// writes it: 9 / 4 is "2,25", 9 / 2 "4,5", 8 / 2 "4". The noemer is not 0.
QString afgekapt(std::int64_t teller, std::int64_t noemer, int decimalen);
// x rounded half away from zero to `decimalen` places, with a decimal comma and without
// trailing zeros or a bare comma: 532.799 is "532,8", 648.004 "648", 0.125 "0,13", -2.5 "-2,5".
// The halves are those of x as written shortest (1.005 gives "1,01").
QString afgerond(double x, int decimalen);

// Whole euros with the euro sign and one blank: "€ 12". With thousands points: "€ 1.200".
QString euros(std::int64_t euros);
QString eurosDuizend(std::int64_t euros);

// A number with the one-half sign for its half: 37.5 gives "37½", 37 gives "37"; metHalfStr
// with the leading blank (" 37½"). Only whole numbers and halves are meant.
QString metHalf(double v);
QString metHalfStr(double v);

// The number a text starts with, read with a decimal point ("12.5 kg" gives 12.5, "3,5" 3).
inline double leesGetal(QStringView t) {
    return platform::leadingNumber(t);
}

// A fraction as digits and a slash, without blanks: "7/12".
inline QString breuk(std::int64_t teller, std::int64_t noemer) {
    return getal(teller) + QLatin1Char('/') + getal(noemer);
}

} // namespace tekst
