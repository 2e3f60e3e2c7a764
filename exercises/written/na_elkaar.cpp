/*
 * Builds an exercise with three numbers worked from left to right: a - b + c in variant 1 and a -
 * b - c otherwise. The wrong answers model working right to left, using only the first two
 * numbers, and using only the last two, and each is matched by a fouttekst. somregel::toon draws
 * the sum, and its end position later places the answer behind the "=" in the explanation.
 */
#include "exercises/written/written.h"

#include "exercises/common/tekst.h"
#include "exercises/written/somregel.h"

using tekst::getal;
using tekst::str;

void L_na_elkaar_12_01_click(Oefening& o) {
    const int variant = o.variant(2);

    int a = 0, b = 0, c = 0;
    int antwoord[4] = {};
    for (;;) {
        o.reseed();
        a = o.trek(900, 100);
        b = o.trek(90, 10);
        c = o.trek(90, 10);
        // Example, variant 1: 250 - 35 + 40 = 255, against 250 - 75 = 175, 250 - 35 = 215 and 35 +
        // 40 = 75; 215 and 255 end alike, so the draw stays.
        antwoord[0] = variant == 1 ? a - b + c : a - b - c;
        antwoord[1] = variant == 1 ? a - (b + c) : a - (b - c);
        antwoord[2] = a - b;
        // Only a c of whole tens lets the first two numbers end like the answer.
        if (str(antwoord[2]).back() != str(antwoord[0]).back()) continue;
        antwoord[3] = variant == 1 ? b + c : b - c;
        // Every answer must be above 10 and no two may be alike, or the numbers are drawn again.
        if (antwoord[0] <= 10 || antwoord[1] <= 10 || antwoord[2] <= 10 || antwoord[3] <= 10) continue;
        if (antwoord[0] == antwoord[1] || antwoord[0] == antwoord[2] || antwoord[0] == antwoord[3] ||
            antwoord[1] == antwoord[2] || antwoord[1] == antwoord[3] || antwoord[2] == antwoord[3])
            continue;
        break;
    }
    for (int i = 0; i < 4; ++i)
        o.antwoord(i + 1) = getal(antwoord[i]);

    const double eind = somregel::toon(o, 1, 14, 24, 450, 800,
                                       str(a) + " -" + str(b) + (variant == 1 ? " +" : " -") + str(c) + " =");
    o.vraagtekst[2] = "Hiernaast zie je een som";
    o.vraagtekst[3] = "met drie getallen.";
    o.vraagtekst[5] = "Bereken de uitkomst.";

    // Uses antwoord1 and antwoord3, so it must follow the loop that fills the answers.
    o.uitlegtekst = {"Als je meer dan twee getallen moet", "aftrekken of optellen, dan moet je dat",
                     "van links naar rechts doen. Dus eerst doe",
                     "je " + str(a) + " - " + getal(b) + " = " + o.antwoord3 + " en dan doe",
                     "je ten slotte " + o.antwoord3 + (variant == 1 ? " + " : " - ") + getal(c) + " = " +
                         o.antwoord1 + "."};
    if (variant == 1) {
        o.fouttekst2 = {"Heb je soms eerst de laatste twee getallen", "bij elkaar opgeteld?",
                        "Je moet bij de eerste twee getallen beginnen."};
        o.fouttekst3 = {"Zou het kunnen zijn dat je alleen de eerste",
                        "twee getallen van elkaar hebt afgetrokken?",
                        "Je moet ook nog iets met het derde getal", "doen!"};
        o.fouttekst4 = {"Heb je soms alleen iets gedaan met de", "laatste twee getallen?",
                        "Het eerste getal moet je ook gebruiken!"};
    } else {
        o.fouttekst2 = {"Heb je soms eerst de laatste twee getallen", "van elkaar afgetrokken?",
                        "Je moet bij de eerste twee getallen beginnen."};
        o.fouttekst3 = {"Je hebt zeker alleen iets met die eerste twee", "getallen gedaan?",
                        "Je moet ook het derde getal gebruiken."};
        o.fouttekst4 = {"Je hebt zeker alleen iets gedaan met de", "laatste twee getallen?",
                        "Ook het eerste getal moet je ook gebruiken!"};
    }
    // The answer goes at x 4000 unless the "=" reaches further; eind comes from toon above.
    o.uitlegscript[1] = somregel::antwoordAchterIs(4000, eind, 800, 15, 24, o.antwoord1);
}
