/*
 * Sets up a multiple-choice exercise on what percentage of a family's daily energy one category
 * takes. Four shares summing to 100 are drawn and redrawn until all differ. Each share is shown in
 * the table, times a common factor f, as thousands of kJ, and the variant picks which category is
 * asked about. The choices are consecutive percentages placed by this file's own offset table, and
 * the explanation adds up the energies and divides.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// Four wordings of one energy category, each used in a different text.
struct Soort {
    const char* label;  // in the table
    const char* vraag;  // in the question
    const char* uitleg; // in the explanation
    const char* tip;    // in the hint
};

// Slot 0 is empty so that variants 1 to 4 index directly; the table rows print in this order.
constexpr Soort soorten[5] = {{},
                              {"vervoer", "het vervoer", "'vervoer'", "vervoer"},
                              {"verwarming", "de verwarming", "'verwarming'", "verwarming"},
                              {"voeding", "de voeding", "'voeding'", "voedsel"},
                              {"verlichting", "de verlichting", "'verlichting'", "verlichting"}};

// The answers on A to D around the right percentage R, by the right position: this exercise
// lays them out by its own table, not by the engine's.
constexpr int afstand[5][5] = {{}, {0, 0, 1, 2, 3}, {0, -1, 0, 1, 2}, {0, -2, -1, 0, 1}, {0, -1, -2, -3, 0}};

} // namespace

void L_energie_00_19_click(Oefening& o) {
    const int variant = o.variant(4);
    int P[5] = {};
    int f = 0, R = 0, p = 0;
    for (;;) {
        o.reseed();
        P[1] = o.trek(10, 20);
        P[2] = o.trek(10, 20);
        P[3] = o.trek(10, 10);
        P[4] = 100 - P[1] - P[2] - P[3];
        f = o.trek(8, 2);
        // Repeated shares are redrawn: for example, 30, 25, 15 and 30 repeat 30.
        if (!allemaalVerschillend({P[1], P[2], P[3], P[4]})) continue;
        // P sums to 100, so each share is already its percentage.
        R = P[variant];
        o.reseed();
        p = o.trek(4, 1);
        // Row p of afstand puts R at position p: p 2 gives R-1, R, R+1, R+2 on A to D, and p 4
        // gives R-1, R-2, R-3, R.
        o.goedepositie = static_cast<qint16>(p);
        // Consecutive percentages: the four texts always differ.
        for (int k = 1; k <= 4; ++k)
            o.antwoord(k) = getal(R + afstand[p][k]) + " %";
        break;
    }
    const Soort& soort = soorten[variant];

    o.vraagtekst = {"Van een gezin wordt onderzocht",
                    "hoeveel energie per dag verbruikt",
                    "wordt en van welke soort.",
                    "Hiernaast zie je het resultaat",
                    "van dat onderzoek.",
                    "Hoeveel % maakte " + QLatin1String(soort.vraag),
                    "uit van het geheel?"};

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.setFontSize(12);
    pic.setForeColor(paletteColor(14));
    for (int i = 1; i <= 4; ++i) {
        pic.setCurrent(500, 300 + 400 * (i - 1));
        pic.print(QLatin1String(soorten[i].label));
    }
    pic.setForeColor(paletteColor(15));
    for (int i = 1; i <= 4; ++i) {
        // A share of 28 with f 3 gives 84000 kJ.
        const QString energie = tekst::duizend(1000 * P[i] * f) + " kJ";
        // Two- and three-digit numbers end about level.
        pic.setCurrent(energie.size() == 9 ? 2730 : 2605, 300 + 400 * (i - 1));
        pic.print(energie);
    }

    // Thousands of kJ written out: " 45.000".
    const auto kilojoule = [](int duizenden) { return tekst::duizendStr(1000 * duizenden); };
    // The shares add to 100, so the total is always 100 x f thousand kJ and the quotient is R /
    // 100.
    o.uitlegtekst = {"Tel eerst alle energie" + tekst::teken(235) + "n bij elkaar op:",
                     tekst::duizend(1000 * P[1] * f) + " +" + kilojoule(P[2] * f) + " +" +
                         kilojoule(P[3] * f) + " +" + kilojoule(P[4] * f) + " =" + kilojoule(100 * f) +
                         " kJ.",
                     "Deel nu de energie die bij " + QLatin1String(soort.uitleg) + " hoort door",
                     "die totale energie:" + kilojoule(R * f) + " /" + kilojoule(100 * f) + " = " +
                         tekst::vasteDecimalen(R, 2) + " = " + getal(R) + " %."};

    const QString tip = QLatin1String(soort.tip);
    // Odd and even variants differ only in the wording of the hints.
    if (variant % 2 == 1) {
        o.hulptekst1[1] = "Eerste stap: tel alle soorten energie bij elkaar.";
        o.hulptekst2 = {"Eerste stap: tel alle soorten energie op.",
                        "Tweede stap: deel de energie van '" + tip + "' door",
                        "die totale energie en maak er procenten van."};
    } else {
        o.hulptekst1[1] = "Eerste stap: tel alle soorten energie op.";
        o.hulptekst2 = {"Eerste stap: tel alle soorten energie op.",
                        "Tweede stap: deel de energie van '" + tip + "' door",
                        "die totale energie. Maak er ook nog procenten van."};
    }
}
