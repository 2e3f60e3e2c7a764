/*
 * Builds a timed quick-percentage exercise. Each variant fixes a row of rijen, which sets the
 * percentage p and three pairs of wrong options; one option from each pair is chosen at random.
 * The board asks what percentage m is of deler * m, where deler = 100 / p, so the share is always
 * 1/deler. The exercise sets tijdslimiet to 12.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

struct Keuze {
    const char* eerste;
    const char* tweede;
};

struct Rij {
    int pEerste, pTweede; // equal where the percentage is not drawn
    Keuze fout[3];        // antwoord2 to antwoord4
};

// Every p here divides 100, and no wrong option in a row equals either of that row's percentages.
const Rij rijen[4] = {
    {1, 25, {{" 2 %", " 50 %"}, {" 5 %", " 75 %"}, {" 10 %", " 100 %"}}},
    {2, 50, {{" 1 %", " 25 %"}, {" 5 %", " 75 %"}, {" 10 %", " 100 %"}}},
    {5, 1, {{" 75 %", " 25 %"}, {" 2 %", " 50 %"}, {" 10 %", " 100 %"}}},
    {10, 10, {{" 1 %", " 25 %"}, {" 2 %", " 50 %"}, {" 5 %", " 75 %"}}},
};

} // namespace

void L_snel_01_08_click(Oefening& o) {
    const int variant = o.variant(4);
    o.reseed();

    const Rij& rij = rijen[variant - 1];
    // The percentage takes its first value above one half, the wrong answers below it.
    const int p = rij.pEerste == rij.pTweede ? rij.pEerste : (o.rnd() > 0.5f ? rij.pEerste : rij.pTweede);
    o.antwoord1 = tekst::str(p) + " %";
    for (int i = 0; i < 3; ++i) {
        const Keuze& k = rij.fout[i];
        o.antwoord(i + 2) = QLatin1String(o.rnd() < 0.5f ? k.eerste : k.tweede);
    }

    const int m = o.trek(8, 2);
    // p = 25 and m = 5 give deler 4 and geheel 20, so the board asks about 5 of 20 and the share
    // is 1/4.
    const int deler = 100 / p;
    const int geheel = deler * m;
    const QString breuk = "1/" + tekst::getal(deler);

    o.vraagtekst[2] = "Kijk hiernaast.";
    o.vraagtekst[4] = "Je hebt niet zo veel tijd!";

    auto& pic = o.plaatje;
    tekenen::snelbord(pic, 14,
                      {{1000, 500, "Hoeveel % is" + tekst::str(m) + " van" + tekst::str(geheel) + "?"}});

    o.uitlegtekst[1] = tekst::getal(m) + " is het " + breuk + " deel van" + tekst::str(geheel) + ", want" +
                       tekst::str(m) + " /" + tekst::str(geheel) + " =" + breuk + ".";
    o.uitlegtekst[2] = "Het " + breuk + " deel is hetzelfde als" + tekst::str(p) + " %.";
    o.uitlegtekst[3] = "Het juiste antwoord is " + o.antwoord1 + ".";

    o.tijdslimiet = 12;
}
