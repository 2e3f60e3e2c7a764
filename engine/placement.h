#pragma once

#include "exercises/common/verschillend.h"

#include <QString>
#include <array>

namespace platform {
class Random;
}

// Where the four answer texts go on buttons A to D, and which letter is right.
struct Plaatsing {
    bool geplaatst = false; // false for a goedepositie outside 0 to 4: nothing is placed
    QString goedeletter;
    std::array<QString, 5> tekst; // captions of buttons 1 to 4
};

// Puts a blank in front of every answer text that does not start with one (metSpatie, the rule
// generators check their four different answers by).
void voegSpatiesToe(Opgave& opgave);

// With goedepositie 0 a random position p (1 to 4) puts answers 1 2 3 4 (p = 1), 2 1 4 3,
// 3 4 1 2 or 4 3 2 1 on A to D; with 1 to 4 the answers stand in order and that one is right.
Plaatsing plaatsAntwoorden(const Opgave& opgave, platform::Random& random);

// The answer number shown on button `knop` when the right answer stands on button `goed`
// under the random placement (both 1 to 4).
int antwoordOpKnop(int goed, int knop);
