/*
 * Builds the exercise on the perimeter of a rectangle whose length l is in metres and width b in
 * centimetres. Variant 1 shows the answers in cm, variant 2 in m. The wrong answers are half the
 * perimeter, the perimeter without conversion, and both mistakes at once. The box's shape is
 * picked from the ratio l : b, and the explanation converts to the variant's unit.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;

namespace {

// A length in centimetres as the answer shows it: in cm with a thousands point, or in metres
// with a decimal comma and no trailing zeros (1480 cm is 14,8 m).
QString antwoordtekst(int cm, int variant) {
    // Variant 2 divides by 100 for display; both texts start with a blank.
    return variant == 1 ? " " + tekst::duizend(cm) + " cm" : " " + tekst::decimaal(cm, 2) + " m";
}

struct Rechthoek {
    double x, y, breed, hoog; // the filled box
    double lengteY, breedteX; // where the labels stand
};

// The longer the rectangle against its width, the flatter the box; its size follows no further.
Rechthoek vorm(int q) {
    // q is 100 · l / b; 1..6 is the squarest box, 7..20 a flatter one, anything else the flattest.
    if (q >= 1 && q <= 6) return {1500, 400, 2300, 1300, 1800, 800};
    if (q >= 7 && q <= 20) return {1300, 500, 2700, 1100, 1700, 600};
    return {1100, 600, 3100, 900, 1600, 400};
}

} // namespace

void B_rechthoek_07_12_click(Oefening& o) {
    const int variant = o.variant(2);

    int l = 0, b = 0;
    for (;;) {
        o.reseed();
        l = o.trek(8, 2);
        // b is a multiple of 10 starting at 10.
        b = 10 + 10 * o.trek(9, 0);
        // Example: l = 7, b = 40 gives 1480, 740, 94 and 47, shown in m as "14,8", "7,4", "0,94"
        // and "0,47".
        const int waarden[4] = {2 * (100 * l + b), 100 * l + b, 2 * l + 2 * b, l + b};
        for (int i = 0; i < 4; ++i)
            o.antwoord(i + 1) = antwoordtekst(waarden[i], variant);
        if (vierVerschillend(o)) break;
    }

    o.vraagtekst = {"Hiernaast zie je een",
                    "langwerpige rechthoek met",
                    "bepaalde afmetingen.",
                    " ",
                    "Bereken de omtrek van deze",
                    "rechthoek.",
                    " "};

    auto& pic = o.plaatje;
    // With l = 7 and b = 40, q is 17, which picks the middle shape.
    const Rechthoek r = vorm(100 * l / b);
    // Colour 14 for variant 1, 15 for variant 2.
    const QColor kleur = paletteColor(variant + 13);
    pic.setBackColor(paletteColor(1));
    pic.setFontSize(11);
    pic.setBold(true);
    pic.lineStep(r.x, r.y, r.breed, r.hoog, kleur, platform::Box::Filled);
    pic.setForeColor(kleur);
    tekenen::printOp(pic, 2550, r.lengteY, getal(l) + " m");
    tekenen::printOp(pic, r.breedteX, 900, getal(b) + " cm");

    o.uitlegtekst[1] = "Voordat je alle zijden bij elkaar gaat optellen,";
    o.uitlegtekst[2] = "moet je ervoor zorgen dat de eenheden gelijk zijn.";
    if (variant == 1) {
        o.uitlegtekst[3] = "Reken in dit geval de lengte om in cm.";
        // Writing "00" after l shows the length in cm: 7 becomes 700.
        o.uitlegtekst[4] =
            "De omtrek wordt dan 2 x " + getal(l) + "00 + 2 x " + getal(b) + " =" + o.antwoord1 + ".";
        o.fouttekst2 = {"Je hebt maar de helft van de omtrek berekend..."};
        o.fouttekst3 = {"Je had eerst de eenheden gelijk moeten maken."};
        o.fouttekst4 = {"Je hebt twee dingen niet goed gedaan. Je hebt maar",
                        "de helft van de omtrek berekend en je had eerst",
                        "de eenheden gelijk moeten maken."};
    } else {
        o.uitlegtekst[3] = "Reken in dit geval de breedte om in m.";
        o.uitlegtekst[4] =
            "De omtrek wordt dan 2 x " + getal(l) + " + 2 x 0," + getal(b) + " =" + o.antwoord1 + ".";
        o.fouttekst2 = {"Je hebt wel de lengte en de breedte opgeteld,",
                        "maar dat is maar de helft van de omtrek."};
        o.fouttekst3 = {"Eerst moet je de eenheden aan elkaar gelijk", "maken."};
        o.fouttekst4 = {"Je moet eerst de eenheden gelijk maken en",
                        "daarna niet de halve, maar de hele omtrek", "berekenen..."};
    }
}
