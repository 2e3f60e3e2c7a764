/*
 * Builds the reverse circle exercise: from a given circumference (variant 1) or area (variant 2),
 * the learner finds the radius. The given value is formatted from whole hundredths. The answers
 * are the radius, the diameter and two results of steps left out or done wrong. Passes repeat
 * until the four answers differ, and the picture marks the radius with a question mark.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;
using tekst::teken;

void L_cirkel_2_00_13_click(Oefening& o) {
    const int variant = o.variant(2);
    int r = 0;
    QString gegeven;
    for (;;) {
        o.reseed();
        r = variant == 1 ? o.trek(14, 2) : 2 + 2 * o.trek(7, 0);
        const int omtrek = 628 * r;
        // Variant 1 gives 628r hundredths and variant 2 gives 314r²; e.g. r = 3 in variant 1 gives
        // 1884, written as 18,84.
        gegeven = tekst::decimaal(variant == 1 ? omtrek : 314 * r * r, 2, true);
        o.antwoord1 = getal(r) + " cm";
        o.antwoord2 = getal(2 * r) + " cm";
        // Variant 1 offers the circumference halved but not divided by 3,14, the step error text 3
        // names; variant 2 offers the circumference itself.
        o.antwoord3 = tekst::decimaal(variant == 1 ? omtrek / 2 : omtrek, 2, true) + " cm";
        if (variant == 1) {
            o.antwoord4 =
                (o.rnd() <= 0.5f ? tekst::komma(static_cast<float>(r) / 2.0f) : getal(4 * r)) + " cm";
        } else {
            o.reseed();
            // Between 0.5 and 0.51 the draw falls to the last case, as the ranges leave it.
            const float x = o.rnd();
            // r is even here, so r*r is a multiple of 4 and both divisions are exact. Example: r =
            // 4 gives 16, 8 or 4, and 4 equals the radius, so that case is redrawn.
            const int kwadraat = r * r;
            o.antwoord4 = getal(x <= 0.5f                    ? kwadraat
                                : (x >= 0.51f && x <= 0.75f) ? kwadraat / 2
                                                             : kwadraat / 4) +
                          " cm";
        }
        if (vierVerschillend(o)) break;
    }

    if (variant == 1) {
        o.vraagtekst[2] = "Een cirkel heeft een omtrek";
        o.vraagtekst[3] = "van " + gegeven + " cm.";
    } else {
        o.vraagtekst[2] = "Een cirkel heeft een oppervlakte";
        o.vraagtekst[3] = "van " + gegeven + " cm" + teken(178) + ".";
    }
    o.vraagtekst[5] = "Hoe groot is de straal?";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.circle(2500, 1000, 700, paletteColor(15));
    pic.setCurrent(2750, 650);
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(15);
    pic.print("?");
    pic.line(2500, 1000, 3200, 1000, paletteColor(14));
    pic.setCurrent(3100, 880);
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(10);
    pic.print(">");

    if (variant == 1) {
        o.uitlegtekst = {"Voor de omtrek van een cirkel gebruik je de formule:",
                         "omtrek = 2 x 3,14 x r. De uitkomst hiervan is " + gegeven + ".",
                         "Om de straal r te vinden moet je de omtrek dus door 2 en",
                         "door 3,14 delen. Dan vind je: r = " + getal(r) + "."};
        o.fouttekst2 = {"Je hebt de middellijn berekend."};
        o.fouttekst3 = {"Je moet nog door 3,14 delen...", "Kies een ander antwoord."};
        o.fouttekst4 = {"Zoek de formule voor de omtrek op..."};
    } else {
        o.uitlegtekst = {"Voor de oppervlakte van een cirkel gebruik je de formule:",
                         "oppervlakte = 3,14 x r" + teken(178) + ". De uitkomst hiervan is " + gegeven + ".",
                         "Deel dit getal eerst door 3,14, dan heb je r" + teken(178) + ". De uitkomst ",
                         "hiervan is:" + str(r * r) + ". Dit getal is het kwadraat van" + str(r) + ".",
                         "De straal is dus " + o.antwoord1 + "."};
        o.fouttekst2 = {"Heb je soms de middellijn berekend?"};
        o.fouttekst3 = {"Je hebt de omtrek berekend...", "Kies een ander antwoord."};
        o.fouttekst4 = {"Je hebt een foute formule gebruikt..."};
    }
}
