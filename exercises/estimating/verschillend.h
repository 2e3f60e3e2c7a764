#pragma once

#include "exercises/oefening.h"

// True when no two of the four answer texts read the same.
inline bool vierVerschillend(const Opgave& o) {
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (o.antwoord(i) == o.antwoord(j)) return false;
    return true;
}
