/*
 * Builds a timed multiplication f x g, where f lies just below or above a round ten a and g ends
 * in 5, so the product splits into a x g and b x g. Three close wrong answers are drawn and
 * formatted together with the product, and the explanation retells the split.
 */
#include "exercises/mental/mental.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;

void L_keer_09_02_click(Oefening& o) {
    const int variant = o.variant(2);
    o.tijdslimiet = 20;

    o.reseed();
    const int a = o.trek(8, 0) * 10 + 20;
    const int b = o.trek(2, 1);
    // Variant 1 subtracts b and variant 2 adds it. For example, a = 40, b = 2 and g = 25 give 38 x
    // 25 = 1000 - 50 = 950.
    const int f = variant == 1 ? a - b : a + b;
    o.reseed();
    const int g = o.trek(9, 0) * 10 + 15;
    const int product = f * g;

    // Close wrong answers, most of them ending in the right digit, so only the sum itself
    // tells them apart. Compared as numbers: their texts differ exactly when they do.
    int fout[3] = {};
    for (;;) {
        int zelfdeEinde = 0;
        bool positief = true;
        for (int i = 0; i < 3; ++i) {
            const int omhoog = o.trek(100, 0);
            fout[i] = product + omhoog - o.trek(200, 0);
            if (fout[i] % 10 == product % 10) ++zelfdeEinde;
            positief = positief && fout[i] >= 1;
        }
        if (zelfdeEinde >= 2 && positief && allemaalVerschillend({product, fout[0], fout[1], fout[2]})) break;
    }
    // Values above 999 get a thousands point; smaller ones are shown as str gives them.
    const auto vorm = [](int waarde) {
        return waarde > 999 ? tekst::puntVoorLaatsteDrie(waarde) : str(waarde);
    };
    o.antwoord1 = vorm(product);
    for (int i = 0; i < 3; ++i)
        o.antwoord(i + 2) = vorm(fout[i]);

    o.vraagtekst[2] = "Geef snel antwoord.";
    o.vraagtekst[4] = "Je hebt niet veel tijd!";

    auto& pic = o.plaatje;
    tekenen::snelbord(pic, 20, {{500, 300, "Hoeveel is:" + str(f) + " x" + str(g) + "?"}});

    o.uitlegtekst = {
        "Bij deze som moet je het een beetje handig aanpakken.",
        "Als je goed kijkt, zie je dat je het eerste getal kunt schrijven",
        "als" + str(a) + (variant == 1 ? " -" : " +") + str(b) + ". Dan kun je de vermenigvuldiging in twee",
        "stappen doen: eerst" + str(a) + " x" + str(g) + " = " + tekst::puntVoorLaatsteDrie(a * g) +
            " en dan" + str(b) + " x" + str(g) + " =" + str(b * g) + ".",
        (variant == 1 ? QStringLiteral("Die twee uitkomsten trek je van elkaar af. Antwoord: ")
                      : QStringLiteral("Die twee uitkomsten moet je nog optellen. Antwoord: ")) +
            o.antwoord1 + "."};
}
