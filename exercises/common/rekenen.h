#pragma once

#include "platform/numbers.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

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
// Greatest common divisor of the sizes of a and b; 1 when there is none above 1 (also when
// either is 0, as trial division finds none). Binary and inline: the fraction exercises'
// redraw loops call it hundreds of times per exercise.
template <std::integral T> constexpr T ggd(T a, T b) {
    using U = std::make_unsigned_t<T>;
    U x = a < 0 ? U(0) - U(a) : U(a);
    U y = b < 0 ? U(0) - U(b) : U(b);
    if (x == 0 || y == 0) return 1;
    const int gemeen = std::countr_zero(U(x | y));
    x >>= std::countr_zero(x);
    do {
        y >>= std::countr_zero(y);
        if (x > y) std::swap(x, y);
        y -= x;
    } while (y != 0);
    return static_cast<T>(x << gemeen);
}

} // namespace reken
