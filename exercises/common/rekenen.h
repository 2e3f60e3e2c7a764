#pragma once

#include "platform/numbers.h"

#include <cstdint>
#include <numeric>

// The rounding and whole-number rules generators compute with.
namespace reken {

// The integer part of x, plus 1 when the rest is 0.5 or more (halves up, also below zero
// in the runtime's sense: -2.5 gives -2).
inline double halfOmhoog(double x) {
    return platform::roundHalfUp(x);
}
inline std::int64_t halfOmhoogGeheel(double x) {
    return static_cast<std::int64_t>(platform::roundHalfUp(x));
}
// To the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4): how
// the runtime turns a number into a whole one.
inline std::int64_t halfEven(double x) {
    return platform::roundHalfEven(x);
}
// The largest whole number not above x.
inline std::int64_t geheel(double x) {
    return static_cast<std::int64_t>(platform::integerPart(x));
}
// Greatest common divisor; 1 when either is 0, as trial division finds none.
inline std::int64_t ggd(std::int64_t a, std::int64_t b) {
    const std::int64_t g = std::gcd(a, b);
    return g == 0 ? 1 : g;
}

} // namespace reken
