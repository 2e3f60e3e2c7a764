/*
 * Builds a multiple-choice exercise on the energy in one slice of bread. A loaf weight in grams,
 * its energy in kJ per kg and a number of slices are drawn, and the right energy per slice goes on
 * a randomly drawn button, with the other answers 20 kJ apart. The whole set is redrawn until
 * every answer has three digits. The variant picks the bread name shown in the advert picture and
 * which hint texts are used, and the explanation recomputes the slice weight from the same loaf
 * and slice count.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

#include <cstdint>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// Indexed by variant; the empty entry 0 lets the variants count from 1.
const char* const broodsoort[] = {"",          "tijger",    "volkoren", "mout",      "tarwe",   "driekoren",
                                  "vierkoren", "vijfkoren", "maanzaad", "sesamzaad", "lijnzaad"};

} // namespace

void M_voeding_1_00_19_click(Oefening& o) {
    const int variant = o.variant(10);
    int e = 0, g = 0, n = 0, r = 0;
    int waarde[5] = {};
    for (;;) {
        o.reseed();
        e = o.trek(40, 0) * 100 + 10000;
        g = o.trek(10, 0) * 100 + 500;
        n = o.trek(10, 10);
        // e x (g / 1000) / n, halves up, in whole numbers so that an exact half is one.
        const std::int64_t teller = static_cast<std::int64_t>(e) * g, noemer = 1000LL * n;
        // Adding half the denominator before dividing rounds halves up: e = 12000, g = 800 and n =
        // 15 give 9600000 / 15000 = 640 kJ.
        r = static_cast<int>((2 * teller + noemer) / (2 * noemer));
        o.reseed();
        o.goedepositie = static_cast<qint16>(o.trek(4, 1));
        bool binnen = true;
        for (int k = 1; k <= 4; ++k) {
            // The answers step by 20 kJ, with the right one at goedepositie; if any answer falls
            // below 100 or above 999, all values are redrawn.
            waarde[k] = r + (k - o.goedepositie) * 20;
            binnen = binnen && waarde[k] >= 100 && waarde[k] <= 999;
        }
        if (binnen) break;
    }
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = getal(waarde[k]) + " kJ";

    // The loaf weight and the energy per kg get a thousands point, as used in both the picture and
    // the explanation.
    const QString gram = tekst::puntVoorLaatsteDrie(g);
    const QString kJkg = tekst::puntVoorLaatsteDrie(e);
    const QString brood = QLatin1String(broodsoort[variant]);

    o.vraagtekst = {"Je hebt een brood van " + gram + " gram.",
                    "Van dit brood snijd je" + str(n) + " boterhammen.",
                    "Alle boterhammen zijn even dik.",
                    "Hiernaast zie je hoeveel energie in",
                    "dit soort brood zit.",
                    "Hoeveel energie zit er in elk",
                    "zo'n snee?"};

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    pic.setCurrent(500, 300);
    pic.setForeColor(paletteColor(12));
    pic.setFontSize(15);
    pic.print("IN DE RECLAME:");
    pic.setCurrent(600, 800);
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(18);
    pic.setItalic(true);
    pic.print(brood + "brood (" + gram + " g)");
    pic.setCurrent(500, 1500);
    pic.setForeColor(paletteColor(12));
    pic.setFontSize(9);
    pic.setItalic(false);
    pic.print("met een voedingswaarde van " + kJkg + " kJ per kg.");

    // The slice in tenths of a gram, halves up on the second decimal. With at most 19 slices a
    // quotient that is not whole never rounds to a whole number of grams, and the answers
    // keep every slice below 100 g.
    const int tienden = (20 * g + n) / (2 * n);
    const QString snee = tekst::decimaal(tienden, 1);
    // The same tenths, read with four decimals, give the slice in kg: 800 g in 15 slices gives
    // 533, so 53,3 g and 0,0533 kg.
    const QString kg = tekst::decimaal(tienden, 4);
    const QString een = tekst::een();
    o.uitlegtekst = {"Elke snee brood is " + gram + " /" + str(n) + " = " + snee + " g = " + kg + " kg,",
                     "want 1 g = 0,001 kg.",
                     "1 kg brood heeft " + kJkg + " kJ energie, dus " + een + " snee brood",
                     "heeft " + kg + " x " + kJkg + " = " + o.antwoord(o.goedepositie) + " energie."};

    if (variant == 1) {
        o.hulptekst1 = {"Eerste stap: bereken het gewicht van " + een + " snee..."};
        o.hulptekst2 = {"Eerste stap: bereken het gewicht van " + een + " snee.",
                        "Tweede stap: reken dat gewicht om in kg...",
                        "Derde stap: vermenigvuldig dat aantal kg met het", "aantal kJ per kg..."};
    } else {
        o.hulptekst1 = {"Eerste stap: bereken het gewicht van " + een + " sneetje."};
        o.hulptekst2 = {o.hulptekst1[1], "Tweede stap: reken dat om in kg...",
                        "Derde stap: vermenigvuldig dat gewicht (in kg) met het", "aantal kJ per kg..."};
    }
}
