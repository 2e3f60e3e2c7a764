/*
 * Builds an odometer question. The variant chooses per month or per week, and a loop draws an
 * average and a reading near a year's distance until all four answers are whole and distinct. The
 * wheels then show that reading. The answers are the average, the year split over the other
 * period, the average moved by 100, and the year split over ten months or 48 weeks.
 */
#include "exercises/estimating/estimating.h"

#include "exercises/common/kilometerteller.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// "1.300 km", "325 km".
QString kilometers(int n) {
    return tekst::puntVoorLaatsteDrie(n) + " km";
}

// Five black wheels, 650 twips apart from x = 900, in a yellow frame.
Kilometerteller teller() {
    Kilometerteller t;
    t.kader = QRectF(850, 550, 3300, 900);
    t.kaderkleur = paletteColor(14);
    t.eersteVak = QRectF(900, 600, 600, 800);
    t.stap = 650;
    t.vakkleur = paletteColor(0);
    return t;
}

} // namespace

void L_schatten_2_10_09_click(Oefening& o) {
    const int variant = o.variant(2);
    const bool perMaand = variant == 1;

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(30);
    const Kilometerteller t = teller();
    t.tekenLeeg(pic);
    for (int i = 0; i <= 4; ++i)
        t.cijfer(pic, i, "0", {140, 0}, paletteColor(14));

    int jaar = 0, stand = 0, gemiddeld = 0;
    for (;;) {
        o.reseed();
        // Monthly averages run from 500 to 8300 in steps of 100, weekly ones from 100 to 1550 in
        // steps of 50. The reading lies 1 to 9 km above or below the year's total.
        gemiddeld = perMaand ? 500 + 100 * o.trek(79, 0) : 100 + 50 * o.trek(30, 0);
        jaar = perMaand ? 12 * gemiddeld : 52 * gemiddeld;
        const bool erboven = o.rnd() >= 0.5f;
        stand = erboven ? jaar + 1 + o.trek(9, 0) : jaar - 1 - o.trek(9, 0);
        // The wrong periods must give whole kilometres too.
        const int anderePeriode = perMaand ? 52 : 12;
        const int teWeinig = perMaand ? 10 : 48;
        // Worked case: a weekly average of 300 gives a year of 15600, and 15600 / 12 = 1300 and
        // 15600 / 48 = 325, so both wrong answers are whole. Only weekly averages that are
        // multiples of 300 pass, and monthly ones that are multiples of 1300.
        if (jaar % anderePeriode != 0 || jaar % teWeinig != 0) continue;
        o.antwoord1 = kilometers(gemiddeld);
        o.antwoord2 = kilometers(jaar / anderePeriode);
        o.antwoord3 = kilometers(erboven ? gemiddeld + 100 : gemiddeld - 100);
        o.antwoord4 = kilometers(jaar / teWeinig);
        if (vierVerschillend(o)) break;
    }

    // The wheels used to roll up from 0 one value at a time; each is shown at its digit.
    int rest = stand;
    // Digits are set from the last wheel, 4, to the first, each time taking rest % 10. Every
    // reading that passes the loop stays below 100000, so five wheels hold it.
    for (int i = 4; i >= 0; --i) {
        t.wis(pic, i);
        t.cijfer(pic, i, tekst::str(rest % 10), {0, 0}, paletteColor(14));
        rest /= 10;
    }

    o.vraagtekst = {"Iemand rijdt met zijn auto per",
                    "jaar een afstand die je hiernaast",
                    "op de kilometerteller",
                    "weergegeven ziet.",
                    "Hoeveel rijdt deze persoon",
                    perMaand ? "gemiddeld ongeveer per maand?" : "gemiddeld ongeveer per week? "};

    o.uitlegtekst = {"Het getal " + tekst::puntVoorLaatsteDrie(stand) + " ligt vlak bij het",
                     "getal " + tekst::puntVoorLaatsteDrie(jaar) + ".",
                     perMaand ? "Dit getal moet je delen door twaalf, want een"
                              : "Dit getal moet je delen door 52, want een",
                     perMaand ? "jaar heeft twaalf maanden." : "jaar heeft 52 weken.",
                     "Zo kom je op " + o.antwoord1 + (perMaand ? " per maand." : " per week.")};

    o.fouttekst2[1] = perMaand ? "Je hebt 't per week uitgerekend." : "Je hebt 't per maand uitgerekend.";
    o.fouttekst3[1] = "Je zit er een beetje naast.";
    o.fouttekst4 = {"Ben jij er soms van uit gegaan dat een jaar",
                    perMaand ? "tien maanden heeft?" : "48 weken heeft?"};
}
