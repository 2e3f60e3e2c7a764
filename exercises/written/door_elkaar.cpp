/*
 * Builds an order-of-operations exercise on a + b x c - d. The right answer does the
 * multiplication first, and the distractors come from other groupings or from a value near the
 * right one. Draws repeat from a fresh reseed until the three distractors are positive, all four
 * values differ and none exceeds 999. The sum is shown through somregel::toon, whose returned
 * position later places the answer in the explanation script.
 */
#include "exercises/written/written.h"

#include "exercises/common/tekst.h"
#include "exercises/written/somregel.h"

#include <algorithm>

using tekst::getal;
using tekst::str;

void L_door_elkaar_12_02_click(Oefening& o) {
    const int variant = o.variant(3);

    int a = 0, b = 0, c = 0, d = 0;
    int antwoord[4] = {};
    for (;;) {
        o.reseed();
        a = o.trek(90, 10);
        b = o.trek(8, 2);
        c = o.trek(9, 10);
        d = (a + 1) - o.trek(a, 0);
        // antwoord[0] is the right value. [1] and [2] add a and b first, with and without brackets
        // around c - d. [3] shifts the right value by a drawn amount less 5.
        antwoord[0] = a + b * c - d;
        antwoord[1] = (a + b) * (c - d);
        antwoord[2] = (a + b) * c - d;
        antwoord[3] = antwoord[0] - 5 + o.trek(11, 0);
        if (antwoord[1] <= 0 || antwoord[2] <= 0 || antwoord[3] <= 0) continue;
        // All six pairs are compared, so the four offered answers are always distinct.
        if (antwoord[0] == antwoord[1] || antwoord[0] == antwoord[2] || antwoord[0] == antwoord[3] ||
            antwoord[1] == antwoord[2] || antwoord[1] == antwoord[3] || antwoord[2] == antwoord[3])
            continue;
        // The 999 limit also covers the right answer, which the positivity test above leaves out.
        if (std::max({antwoord[0], antwoord[1], antwoord[2], antwoord[3]}) > 999) continue;
        break;
    }
    for (int i = 0; i < 4; ++i)
        o.antwoord(i + 1) = getal(antwoord[i]);

    const double eind = somregel::toon(
        o, 0, 12, 15, 1500, 800, getal(a) + " + " + getal(b) + " x " + getal(c) + " - " + getal(d) + " =");
    o.vraagtekst[2] = "Maak de som die hiernaast";
    o.vraagtekst[3] = "staat.";

    // Built from character code 243 through tekst::teken; used in the explanation and in the
    // variant 2 hints.
    const QString voor = "v" + tekst::teken(243) + tekst::teken(243) + "r";
    o.uitlegtekst = {"Vermenigvuldigen en delen gaan altijd",
                     voor + " optellen en aftrekken. Optellen en aftrekken",
                     "doe je in de volgorde zoals die in de som staat.",
                     "Hier doe je eerst " + getal(b) + " x " + getal(c) + " =" + str(b * c) +
                         ". Daar tel je " + getal(a) + " bij op,",
                     "dan heb je" + str(a + b * c) + ". Tot slot trek je er " + getal(d) +
                         " van af, uitkomst: " + o.antwoord1 + "."};
    switch (variant) {
    case 1:
        o.hulptekst1 = {"Heb je de bewerkingen wel in de juiste volgorde", "gedaan?"};
        o.hulptekst2 = {"Let op de volgorde: je moet eerst de", "vermenigvuldiging doen."};
        break;
    case 2:
        o.hulptekst1 = {"Bedenk wat " + voor + " gaat: optellen", "of aftrekken of vermenigvuldigen...."};
        o.hulptekst2 = {"Als er geen haakjes in de som staan, dan gaat",
                        "vermenigvuldigen " + voor + " alles..."};
        break;
    default:
        o.hulptekst1 = {"Ga na wat je eerst moet doen..."};
        o.hulptekst2 = {"Als je moet kiezen tussen vermenigvuldigen en",
                        "optellen of aftrekken, moet je eerst vermenigvuldigen."};
        break;
    }
    // The x coordinate depends on whether d, the last number of the shown sum, is below 10. eind
    // is the value toon returned above.
    o.uitlegscript[1] = somregel::antwoordAchterIs(d < 10 ? 3620 : 3680, eind, 800, 15, 15, o.antwoord1);
}
