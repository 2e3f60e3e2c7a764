/*
 * Builds a circle exercise that asks, from a given radius, for the circumference in variant 1 or
 * the area in variant 2. Values are whole hundredths, 628r for 2 x 3,14 x r and 314r² for 3,14 x
 * r², formatted with two decimals. Answer 2 comes from a wrong factor, answer 3 is the other
 * quantity and answer 4 is the diameter, all in the unit asked for. Passes repeat until the four
 * answers differ.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;
using tekst::teken;

void B_cirkel_1_00_13_click(Oefening& o) {
    const int variant = o.variant(2);
    const QString eenheid = variant == 1 ? QStringLiteral(" cm") : " cm" + teken(178);
    int r = 0;
    for (;;) {
        o.reseed();
        // Variant 2 draws only even radii.
        r = variant == 1 ? o.trek(14, 2) : 2 + 2 * o.trek(7, 0);
        const int d = 2 * r;
        // r = 2 makes omtrek and oppervlakte both 1256, so answers 1 and 3 match and that pass is
        // redrawn.
        const int omtrek = 628 * r;
        const int oppervlakte = 314 * r * r;
        int fout = 0;
        if (variant == 1) {
            o.reseed();
            // Between 0.4 and 0.41 the draw falls to the last case, as the ranges leave it.
            const float x = o.rnd();
            // Half the circumference, 314r, matches 3,14 x r without the factor 2; the other cases
            // take 2 or 4 times the circumference.
            fout = x <= 0.4f ? omtrek / 2 : (x >= 0.41f && x <= 0.7f) ? 2 * omtrek : 4 * omtrek;
        } else {
            // The area is taken double or half; 314r² is always even, so the half is exact.
            fout = o.rnd() <= 0.5f ? 2 * oppervlakte : oppervlakte / 2;
        }
        o.antwoord1 = tekst::decimaal(variant == 1 ? omtrek : oppervlakte, 2, true) + eenheid;
        o.antwoord2 = tekst::decimaal(fout, 2, true) + eenheid;
        o.antwoord3 = tekst::decimaal(variant == 1 ? oppervlakte : omtrek, 2, true) + eenheid;
        // The diameter also gets the unit asked for, so in variant 2 it reads in square
        // centimetres.
        o.antwoord4 = getal(d) + eenheid;
        if (vierVerschillend(o)) break;
    }

    o.vraagtekst[2] = "Een cirkel heeft een straal";
    o.vraagtekst[3] = "van" + str(r) + " cm.";
    o.vraagtekst[5] = variant == 1 ? "Hoe groot is de omtrek?" : "Hoe groot is de oppervlakte?";

    auto& pic = o.plaatje;
    pic.setDrawStyle(0);
    pic.setBackColor(paletteColor(1));
    pic.circle(2500, 1000, 700, paletteColor(15));
    pic.setCurrent(2450, 700);
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(10);
    pic.print(str(r) + " cm");
    pic.line(2500, 1000, 3200, 1000, paletteColor(14));
    pic.setCurrent(3100, 880);
    pic.setForeColor(paletteColor(14));
    pic.print(">");

    o.uitlegtekst = {"De cirkel heeft een straal van" + str(r) + " cm.",
                     variant == 1 ? "Als je de omtrek wilt weten, moet je deze formule"
                                  : "Als je de oppervlakte wilt weten, moet je deze formule",
                     variant == 1 ? "toepassen: omtrek = 2 x 3,14 x" + str(r) + "."
                                  : "toepassen: oppervlakte = 3,14 x" + str(r) + teken(178) + " = 3,14 x" +
                                        str(r) + " x" + str(r) + ".",
                     "De uitkomst hiervan is: " + o.antwoord1 + "."};

    if (variant == 1) {
        o.fouttekst2 = {"Je hebt niet de goede formule voor de omtrek", "gebruikt."};
        o.fouttekst3 = {"Je hebt de oppervlakte berekend, in plaats van", "de omtrek.",
                        "Kies een ander antwoord."};
        o.fouttekst4 = {"Je hebt zeker de middellijn berekend...",
                        "Kijk goed in de opgave wat je moet doen."};
    } else {
        o.fouttekst2 = {"Je hebt niet de goede formule voor de", "oppervlakte gebruikt."};
        o.fouttekst3 = {"Je hebt de omtrek berekend in plaats van de", "de oppervlakte.",
                        "Kies een ander antwoord."};
        o.fouttekst4 = {"Heb je soms de middellijn berekend?", "Lees de som nog eens goed!"};
    }
}
