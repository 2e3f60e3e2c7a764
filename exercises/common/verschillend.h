#pragma once

#include "exercises/oefening.h"

#include <QString>
#include <initializer_list>
#include <iterator>
#include <type_traits>

// Every exercise offers four different answers. Generators compare them as the texts the
// buttons show or, where equal numbers make equal texts, as the numbers they come from.

// An answer text as its button shows it and as answers are compared: with a blank in front,
// unless it starts with one. So "5" and " 5" are the same answer.
inline QString metSpatie(QString antwoord) {
    if (!antwoord.startsWith(QLatin1Char(' '))) antwoord.prepend(QLatin1Char(' '));
    return antwoord;
}

// True when two answers look the same on their buttons; other values compare as they are.
template <typename T> constexpr bool zelfdeAntwoord(const T& a, const T& b) {
    if constexpr (std::is_convertible_v<const T&, QString>)
        return metSpatie(a) == metSpatie(b);
    else
        return a == b;
}

// True when no two of the values are equal; texts compared as their buttons show them.
template <typename Reeks> constexpr bool allemaalVerschillend(const Reeks& waarden) {
    const auto einde = std::end(waarden);
    for (auto i = std::begin(waarden); i != einde; ++i)
        for (auto j = std::next(i); j != einde; ++j)
            if (zelfdeAntwoord(*i, *j)) return false;
    return true;
}
// The values written out: allemaalVerschillend({a, b, c, d}).
template <typename T> constexpr bool allemaalVerschillend(std::initializer_list<T> waarden) {
    return allemaalVerschillend<std::initializer_list<T>>(waarden);
}

// True when no two of the four answers look the same on their buttons.
inline bool vierVerschillend(const Opgave& o) {
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (zelfdeAntwoord(o.antwoord(i), o.antwoord(j))) return false;
    return true;
}
