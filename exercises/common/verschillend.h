#pragma once

#include "exercises/oefening.h"

#include <initializer_list>
#include <iterator>

// Every exercise offers four different answers. Generators compare them as the texts the
// buttons show or, where equal numbers make equal texts, as the numbers they come from.

// True when no two of the values are equal.
template <typename Reeks> constexpr bool allemaalVerschillend(const Reeks& waarden) {
    const auto einde = std::end(waarden);
    for (auto i = std::begin(waarden); i != einde; ++i)
        for (auto j = std::next(i); j != einde; ++j)
            if (*i == *j) return false;
    return true;
}
// The values written out: allemaalVerschillend({a, b, c, d}).
template <typename T> constexpr bool allemaalVerschillend(std::initializer_list<T> waarden) {
    return allemaalVerschillend<std::initializer_list<T>>(waarden);
}

// True when no two of the four answer texts read the same.
inline bool vierVerschillend(const Opgave& o) {
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (o.antwoord(i) == o.antwoord(j)) return false;
    return true;
}
