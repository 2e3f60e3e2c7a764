/*
 * Builds the land-yield exercise for a square plot. The plot's perimeter and a price per m² are
 * drawn, and the right answer is side² × price. The three wrong answers are perimeter × price and
 * side × price, each scaled by 100, 10 or 1, and (perimeter / 2)² × price. The draw repeats until
 * all four texts differ. It then draws a for-sale sign, fills the explanation, and picks the error
 * texts by variant.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

#include <array>
#include <cstdint>

using platform::paletteColor;
using tekst::str;

namespace {

// A draw not above 0.33 gives 100, one from 0.34 to 0.67 gives 10, anything else 1. The draw is
// single precision and so are the bounds.
int schaal(float r) {
    // A draw strictly between 0.33 and 0.34 fails both tests and gives 1.
    if (r <= 0.33f) return 100;
    if (r >= 0.34f && r <= 0.67f) return 10;
    return 1;
}

} // namespace

void M_opbrengst_08_12_click(Oefening& o) {
    const int variant = o.variant(2);
    auto& pic = o.plaatje;

    std::int64_t omtrek = 0, prijs = 0;
    std::array<QString, 4> antwoorden;
    for (;;) {
        o.reseed();
        // omtrek is 100 plus a multiple of 4, so omtrek / 4 is exact. A draw of 5 gives 120 m and
        // a side of 30 m.
        omtrek = o.trek(200, 0) * 4 + 100;
        prijs = o.trek(20, 0) * 10 + 50;
        const std::int64_t zijde = omtrek / 4;
        // With side 30 and price 60 this is 900 × 60 = 54000.
        antwoorden[0] = tekst::eurosDuizend(zijde * zijde * prijs);
        o.reseed();
        antwoorden[1] = tekst::eurosDuizend(omtrek * prijs * schaal(o.rnd()));
        antwoorden[2] = tekst::eurosDuizend(zijde * prijs * schaal(o.rnd()));
        // Halving instead of quartering: (120 / 2)² × 60 = 216000.
        antwoorden[3] = tekst::eurosDuizend((omtrek / 2) * (omtrek / 2) * prijs);
        // On equal texts everything is drawn again, the scale factors included.
        if (allemaalVerschillend(antwoorden)) break;
    }
    // Recomputed from the final omtrek, because the loop's zijde is scoped to its body.
    const std::int64_t zijde = omtrek / 4;
    const QString m2 = " m" + tekst::teken(178);
    const QString perM2 = tekst::euros(prijs) + " per" + m2;

    o.vraagtekst[1] = "De omtrek van een vierkant stuk";
    o.vraagtekst[2] = "land is" + str(omtrek) + " m.";
    o.vraagtekst[3] = "Het land wordt verkocht";
    o.vraagtekst[4] = "voor " + perM2 + ".";
    o.vraagtekst[6] = "Hoe groot is de opbrengst?";

    pic.setBackColor(paletteColor(1));
    pic.lineStep(700, 100, 4100, 1800, paletteColor(0), platform::Box::Filled);
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(20);
    pic.setUnderline(true);
    tekenen::printOp(pic, 1000, 200, "TE KOOP");
    pic.setUnderline(false);
    pic.setForeColor(paletteColor(15));
    pic.setFontSize(15);
    tekenen::printOp(pic, 1000, 700, "bouwgrond voor een");
    tekenen::printOp(pic, 1000, 1000, "prijs van");
    pic.setForeColor(paletteColor(12));
    tekenen::printOp(pic, 2400, 1400, perM2);
    pic.setDrawWidth(3);
    pic.lineStep(2700, 1900, 100, 300, paletteColor(0), platform::Box::Filled);
    pic.setDrawWidth(1);

    // antwoorden[0] is the right answer, so antwoord1 is right; fouttekst2..4 explain answers 2..4
    // in the order they were built.
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = antwoorden[i - 1];

    const QString oppervlakte = tekst::duizend(zijde * zijde);
    // The last line quotes antwoord1, so the answers must be filled before this.
    o.uitlegtekst = {
        "De omtrek van het stuk land is" + str(omtrek) + " m.",
        "Dan is de lengte van elke zijde" + str(omtrek) + " / 4 =" + str(zijde) + " m,",
        "want het stuk land is vierkant.",
        "Dan is de oppervlakte" + str(zijde) + " x" + str(zijde) + " = " + oppervlakte + m2 + " en de",
        "opbrengst dus " + oppervlakte + " x " + tekst::euros(prijs) + " = " + o.antwoord1 + "."};

    if (variant == 1) {
        o.fouttekst2 = {"Heb je soms de omtrek voor de oppervlakte aangezien?"};
        o.fouttekst3 = {"Je hebt vergeten de lengte van een zijde", "in het kwadraat te zetten."};
        o.fouttekst4 = {"Heb je soms de omtrek eerst door 2 gedeeld", "in plaats van door 4...?"};
    } else {
        o.fouttekst2 = {"Je hebt de omtrek verward met de oppervlakte."};
        o.fouttekst3 = {"Je had moeten kwadrateren..."};
        o.fouttekst4 = {"Je had de omtrek door 4 moeten delen in plaats", "van door 2."};
    }
}
