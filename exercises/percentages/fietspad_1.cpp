/*
 * Builds an exercise asking the real length of a path that is k cm long on a map with scale 1 :
 * 1000 c. c is a multiple of k, so the distractor that divides instead of multiplies comes out
 * whole. The lengths are computed in 64-bit before they are printed.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"
#include "exercises/percentages/fietspad.h"
#include "platform/numbers.h"
#include "platform/palette.h"

using fietspad::Stuk;
using platform::paletteColor;

namespace {

// Five path shapes of three stretches each, chosen by variant - 1.
const Stuk paden[5][3] = {
    {{1800, 650, 500, 400}, {2300, 1050, 200, -100}, {2500, 950, 700, 600}},
    {{1700, 975, 300, 400}, {2000, 1375, -1000, 0, true}, {1000, 1375, -200, 220}},
    {{2650, 600, -500, 0, true}, {2150, 600, -500, 500}, {1650, 1100, -800, 500}},
    {{3000, 1650, -800, -350}, {2200, 1300, 600, -600}, {2800, 700, -950, 0, true}},
    {{3000, 1650, -300, -300}, {2700, 1350, -350, 0, true}, {2350, 1350, 600, -600}},
};

} // namespace

void L_fietspad_1_02_16_click(Oefening& o) {
    const int variant = o.variant(5);

    o.reseed();
    int k = 0, c = 0;
    // With k = 10 dividing gives the same number as multiplying.
    do {
        k = o.trek(10, 3);
        const int m = o.trek(10, 1);
        // Setting c = m k makes 1000 c / k = 1000 m exact.
        c = m * k;
    } while (c * 1000 / k == 10 * k * c);
    // Example: k = 4 and m = 3 give c = 12 and the scale 1 : 12000.
    const QString schaal = tekst::duizendStr(1000LL * c);

    o.vraagtekst[1] = "Op de kaart zie je een";
    o.vraagtekst[2] = "fietspad dat een totale lengte";
    o.vraagtekst[3] = "heeft van " + tekst::str(k) + " cm.";
    o.vraagtekst[4] = "De schaal is 1 :" + schaal;
    o.vraagtekst[5] = "Hoe lang is het fietspad in";
    o.vraagtekst[6] = "werkelijkheid?";

    auto& pic = o.plaatje;
    fietspad::kaart(pic);
    pic.setFontSize(10);
    pic.setForeColor(paletteColor(9));
    pic.setItalic(true);
    pic.setCurrent(4100, 300);
    pic.print("schaal");
    pic.setCurrent(4100, 500);
    pic.print("1 :" + schaal);
    fietspad::legenda(pic);
    fietspad::pad(pic, paden[variant - 1]);

    // The real length is k times the scale in cm: 4 x 12000 = 48000 cm, which is 10 k c = 480 m.
    const QString cm = tekst::duizend(1000LL * k * c);
    o.antwoord1 = tekst::duizend(10LL * k * c) + " m";
    // In the example the distractors are 3000 m and 3000 cm, both from dividing, and 48000
    // labelled as metres.
    o.antwoord2 = tekst::duizend(1000LL * c / k) + " m";
    o.antwoord3 = tekst::duizend(1000LL * c / k) + " cm";
    o.antwoord4 = cm + " m";

    o.uitlegtekst[1] = "De schaal is 1 :" + schaal + ", dat wil zeggen:";
    o.uitlegtekst[2] = "1 cm op de kaart is in werkelijkheid " + schaal + " cm.";
    o.uitlegtekst[3] = "Het fietspad is" + tekst::str(k) + " cm lang, dus in het echt";
    o.uitlegtekst[4] = "heeft het fietspad een lengte van";
    o.uitlegtekst[5] = tekst::getal(k) + " x" + schaal + " =" + cm + " cm, ofwel " + o.antwoord1 + ".";

    // Odd variants use the first wording; fouttekst2 to 4 respond to antwoord2 to 4.
    if (variant % 2 == 1) {
        o.fouttekst2[1] = "Je hebt gedeeld en er bovendien ook zomaar";
        o.fouttekst2[2] = "meters van gemaakt...";
        o.fouttekst3[1] = "Je hebt gedeeld in plaats van";
        o.fouttekst3[2] = "van vermenigvuldigd.";
        o.fouttekst4[1] = "Het gekozen getal is niet het aantal meters, maar het";
        o.fouttekst4[2] = "aantal cm.";
        o.fouttekst4[3] = "Reken dus nog even om...";
    } else {
        o.fouttekst2[1] = "Je hebt gedeeld. Ook heb je er meters";
        o.fouttekst2[2] = "van gemaakt...";
        o.fouttekst3[1] = "Je hebt gedeeld. Je had moeten vermenigvuldigen.";
        o.fouttekst4[1] = "Je hebt niet het aantal meters, maar het";
        o.fouttekst4[2] = "aantal cm gekozen.";
        o.fouttekst4[3] = "Je moet nog omrekenen.";
    }
}
