/*
 * Timed exercise: reduce z/m, built as a times f over a + 1 times f; the variant sets the factor's
 * range and the time limit. Because a and a + 1 share no divisor, f is their greatest common
 * divisor and a/(a+1) is the answer, as the explanation states.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekenen::printOp;
using tekst::breuk;
using tekst::getal;
using tekst::str;

namespace {

// x + 1 or x - 1 with equal chance.
int eenErnaast(Oefening& o, int x) {
    return x + 1 - 2 * o.trek(2, 0);
}

} // namespace

void M_snel_03_03_click(Oefening& o) {
    const int variant = o.variant(2);

    o.reseed();
    const int f = variant == 1 ? o.trek(5, 2) : o.trek(6, 7);
    o.tijdslimiet = variant == 1 ? 8 : 15;

    o.reseed();
    const int a = o.trek(10, 2);
    const int z = a * f, m = (a + 1) * f;

    o.vraagtekst[2] = "Geef snel antwoord.";
    o.vraagtekst[4] = "Je hebt niet veel tijd!";

    auto& pic = o.plaatje;
    tekenen::snelbord(pic, 14, {{700, 500, QStringLiteral("Vereenvoudig: ")}});
    const QString teller = getal(z);
    // The x moves left as the numerator gets more digits, so it ends near the slash at 3500.
    printOp(pic, teller.size() == 1 ? 3300 : teller.size() == 2 ? 3150 : 2960, 400, teller);
    pic.setFontSize(20);
    printOp(pic, 3500, 450, QStringLiteral("/"));
    pic.setFontSize(14);
    printOp(pic, 3650, 620, getal(m));

    o.reseed();
    // A wrong answer whose numerator equals its denominator is drawn again.
    int teller2 = 0, noemer3 = 0, teller4 = 0;
    // a + 1 is rejected, so teller2 always ends as a - 1.
    do
        teller2 = eenErnaast(o, a);
    while (teller2 == a + 1);
    // a is rejected, so noemer3 always ends as a + 2.
    do
        noemer3 = a + 2 * o.trek(2, 0);
    while (noemer3 == a);
    do
        teller4 = eenErnaast(o, a);
    while (teller4 == noemer3);
    // For f 3 and a 4: 12/15 reduces to 4/5; the wrong answers are 3/5, 4/6, and 3/6 or 5/6.
    o.antwoord1 = breuk(a, a + 1);
    o.antwoord2 = breuk(teller2, a + 1);
    o.antwoord3 = breuk(a, noemer3);
    o.antwoord4 = breuk(teller4, noemer3);

    o.uitlegtekst = {"De teller kun je delen door" + str(f) + " en de",
                     "noemer ook. Dat getal" + str(f) + " is het grootste getal",
                     "waar je de teller en de noemer door kunt delen.",
                     "De teller wordt dus" + str(z) + " :" + str(f) + " =" + str(a) + " en de",
                     "noemer wordt" + str(m) + " :" + str(f) + " =" + str(a + 1) + ". De breuk wordt dus " +
                         o.antwoord1 + "."};
}
