/*
 * Builds the reverse scale exercise: given a real path length in km and its map length k cm, find
 * the scale. It draws k and c = m k as in the length exercise, so the right scale is 1 : 1000 c
 * and the real length is 0.01 k c km. The loop rejects lengths whose text is too long or that fall
 * outside the accepted range. The distractors are the scale off by powers of ten.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"
#include "exercises/percentages/fietspad.h"

using fietspad::Stuk;

namespace {

// Five two-stretch path shapes, chosen by variant - 1.
const Stuk paden[5][2] = {
    {{1800, 650, 700, 300}, {2500, 950, 700, 600}},
    {{2650, 600, -1000, 500}, {1650, 1100, -800, 500}},
    {{1700, 975, -700, 400}, {1000, 1375, -200, 220}},
    {{3000, 1650, -200, -950}, {2800, 700, -950, 0, true}},
    {{3000, 1650, -650, -300}, {2350, 1350, 600, -600}},
};

} // namespace

void M_fietspad_2_02_16_click(Oefening& o) {
    const int variant = o.variant(5);

    int k = 0, c = 0;
    float l = 0;
    QString km;
    // Only lengths under 10 km with at most two decimals, and not exactly 1 km.
    do {
        // Each attempt reseeds first; l is exactly 1 whenever k c = 100, for example with k = 5
        // and m = 4.
        o.reseed();
        k = o.trek(10, 3);
        const int m = o.trek(10, 1);
        c = m * k;
        // Example: k = 4 and c = 12 give 0.48 km, which is 48000 cm on a 1 : 12000 map.
        l = static_cast<float>(k * c * 0.01);
        // The fraction keeps every digit the single holds: 1,44 comes out as 1,4400001 and
        // is refused.
        km = tekst::kommaStrDelen(l);
    } while (km.size() > 6 || tekst::leesGetal(km) >= 10 || l < 0.01f || l == 1);

    o.vraagtekst[1] = "Op de kaart zie je een fietspad";
    o.vraagtekst[2] = "dat in werkelijkheid een lengte";
    o.vraagtekst[3] = "heeft van" + km + " km.";
    o.vraagtekst[4] = "Op de kaart is het fietspad" + tekst::str(k) + " cm";
    o.vraagtekst[5] = "lang.";
    o.vraagtekst[6] = "In welke schaal is de fietskaart gemaakt?";

    auto& pic = o.plaatje;
    fietspad::kaart(pic);
    fietspad::legenda(pic);
    fietspad::pad(pic, paden[variant - 1]);

    // Right answer: 1 cm on the map is 1000 c cm in reality; the other answers use c times 10, 100
    // and 10000.
    o.antwoord1 = "1 : " + tekst::duizend(c * 1000LL);
    o.antwoord2 = "1 : " + tekst::duizend(c * 10LL);
    o.antwoord3 = "1 : " + tekst::duizend(c * 100LL);
    o.antwoord4 = "1 : " + tekst::duizend(c * 10000LL);

    // The explanation converts km to cm, giving 1000 k c, and divides by k to reach 1000 c.
    const QString afstand = tekst::duizendStr(1000LL * k * c);
    o.uitlegtekst[1] = "Je maakt van " + km + " kilometer eerst centimeters.";
    o.uitlegtekst[2] = "Dat is" + afstand + " cm (want 1 km is 100.000 cm).";
    o.uitlegtekst[3] = "Dan weet je dat" + tekst::str(k) + " cm in werkelijkheid een afstand";
    o.uitlegtekst[4] = "van" + afstand + " cm is. E" + tekst::teken(233) + "n cm is dus" + afstand + " :" +
                       tekst::str(k) + " = " + tekst::duizend(c * 1000LL) + " cm";
    o.uitlegtekst[5] = "in werkelijkheid.";

    // Odd variants use the first wording of the three wrong-answer texts.
    if (variant % 2 == 1) {
        o.fouttekst2[1] = "Maak van de meters nog centimeters...";
        o.fouttekst3[1] = "Reken eerst om van kilometer naar centimeter.";
        o.fouttekst3[2] = "Neem een ander antwoord.";
        o.fouttekst4[1] = "Je hebt de omrekening van kilometer";
        o.fouttekst4[2] = "naar centimeter niet goed gedaan.";
    } else {
        o.fouttekst2[1] = "Je hebt vergeten van meters nog";
        o.fouttekst2[2] = "centimeters te maken...";
        o.fouttekst2[3] = "Kies een ander antwoord.";
        o.fouttekst3[1] = "Je moet eerst van kilometer naar";
        o.fouttekst3[2] = "centimeter.";
        o.fouttekst3[3] = "Probeer 't nog eens...";
        o.fouttekst4[1] = "Je hebt niet goed omgerekend van kilometer naar";
        o.fouttekst4[2] = "centimeter...";
    }
}
