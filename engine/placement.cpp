/*
 * Prepares an exercise's answers for the four buttons. voegSpatiesToe adds the leading blanks.
 * plaatsAntwoorden then either draws a random right position and reorders the answers around it,
 * or keeps the order when the exercise fixes the position.
 */
#include "engine/placement.h"

#include "exercises/common/plaatsing.h"
#include "exercises/oefening.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Indexed by position 1 to 4; slot 0 is never read, because only positions 1 to 4 reach it.
const char* const letters[5] = {"", "A", "B", "C", "D"};
} // namespace

void voegSpatiesToe(Opgave& opgave) {
    for (int i = 1; i <= 4; ++i)
        opgave.antwoord(i) = metSpatie(std::move(opgave.antwoord(i)));
}

int antwoordOpKnop(int goed, int knop) {
    return plaatsing::antwoordOp(goed, knop);
}

Plaatsing plaatsAntwoorden(const Opgave& opgave, platform::Random& random) {
    Plaatsing p;
    if (opgave.goedepositie == 0) {
        random.reseed();
        // For a draw of 0.6, floor(2.4) + 1 = 3, so the right answer goes on C; the clamp keeps
        // any draw outside [0, 1) within 1 to 4.
        const int rij = std::clamp(static_cast<int>(std::floor(random.next() * 4.0)) + 1, 1, 4);
        p.geplaatst = true;
        p.goedeletter = QLatin1String(letters[rij]);
        for (int knop = 1; knop <= 4; ++knop)
            p.tekst[knop] = opgave.antwoord(plaatsing::antwoordOp(rij, knop));
    } else if (opgave.goedepositie >= 1 && opgave.goedepositie <= 4) {
        p.geplaatst = true;
        p.goedeletter = QLatin1String(letters[opgave.goedepositie]);
        for (int knop = 1; knop <= 4; ++knop)
            p.tekst[knop] = opgave.antwoord(knop);
    }
    return p;
}
