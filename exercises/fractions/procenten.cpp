/*
 * Asks for a percentage p written as a fraction in lowest terms. Each pass draws p and reduces
 * p/100 by g to a/b. It then builds three wrong fractions with the numerator, the denominator, or
 * both, one off, and starts again unless vierVerschillend accepts the four answers.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/fractions/breuken.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::breuk;
using tekst::getal;

namespace {

// The first value for a draw below one half, else the second.
int eenVan(Oefening& o, int eerste, int tweede) {
    return o.rnd() < 0.5f ? eerste : tweede;
}

} // namespace

void L_procenten_03_14_click(Oefening& o) {
    const int variant = o.variant(2);

    int p = 0, g = 1;
    for (;;) {
        o.reseed();
        p = o.trek(99, 1);
        g = reken::ggd(p, 100);
        // With a gcd of 1 there is nothing to reduce; 50 gives 1/2, for which no numerator a ± 1
        // lies in 1..1, so the loop below would never end.
        if (g == 1 || p == 50) continue;
        const int a = p / g, b = 100 / g;
        o.antwoord1 = breuk(a, b);
        int teller = 0, noemer = 0;
        // The numerator must stay from 1 to b - 1.
        do
            teller = eenVan(o, a + 1, a - 1);
        while (teller < 1 || teller > b - 1);
        o.antwoord2 = breuk(teller, b);
        do
            noemer = eenVan(o, b + 1, b - 1);
        while (noemer <= a || noemer <= 1);
        // For p 35: g 5 and a/b 7/20; the wrong answers are 6/20 or 8/20, 7/19 or 7/21, and a pair
        // such as 6/19.
        o.antwoord3 = breuk(a, noemer);
        do {
            teller = eenVan(o, a - 1, a + 1);
            noemer = eenVan(o, b - 1, b + 1);
        } while (teller < 1 || noemer <= 1 || teller >= noemer);
        o.antwoord4 = breuk(teller, noemer);
        if (vierVerschillend(o)) break;
    }

    o.vraagtekst[2] = "Kijk hiernaast...";
    o.vraagtekst[4] = "Welke breuk moet er";
    o.vraagtekst[5] = "op de stippen staan?";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(20);
    // Only the percentage is shown; the fraction appears in the answers and the explanation.
    tekenen::printOp(pic, 1000, 690, tekst::str(p) + " % =  .. deel");

    o.uitlegtekst = {getal(p) + " % kun je schrijven als " + getal(p) + "/100, want 1 % is 1/100.",
                     "De breuk " + getal(p) + " /100 kun je vereenvoudigen tot " + o.antwoord1,
                     "door de teller en de noemer door " + getal(g) + " te delen.",
                     "Goede antwoord: " + o.antwoord1 + "."};

    if (variant == 1) {
        o.hulptekst1 = {"Eerst: bedenk wat 1 % is.",
                        "Dan: schrijf het percentage als een breuk met noemer 100..."};
        o.hulptekst2 = {"Eerst moet je bedenken wat 1 % is.",
                        "Dan: schrijf het percentage als een breuk met noemer 100.",
                        "En: deel teller en noemer door een zo groot mogelijk getal."};
    } else {
        o.hulptekst1 = {"Bedenk eerst wat 1 % is.",
                        "Schrijf het percentage als een breuk met 100 als noemer."};
        o.hulptekst2 = {"Eerst: bedenk wat 1 % is.",
                        "Dan: schrijf het percentage als een breuk met noemer 100.",
                        "Tenslotte: deel teller en noemer door een zo groot", "mogelijk getal."};
    }
}
