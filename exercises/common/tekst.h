#pragma once

#include "platform/numbers.h"

#include <QString>

// Text pieces that many exercises build their sentences from.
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

// A number without the leading blank ("12", "-3", ",5" is not done here: ".5").
inline QString getal(double v) {
    return platform::plainText(v);
}

// A number without the leading blank and with a decimal comma ("2,5").
inline QString komma(double v) {
    return platform::decimalComma(platform::plainText(v));
}

// A whole number with a thousands point ("12.000").
inline QString duizend(std::int64_t v) {
    return platform::thousandsPoints(v);
}

} // namespace tekst
