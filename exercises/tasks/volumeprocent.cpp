/*
 * Builds a multiple-choice exercise on the millilitres of alcohol in several glasses of a drink
 * chosen by the variant. The drink's table row sets the ranges of the alcohol percentage and the
 * glass size, and where that percentage is printed on the bottle label in the picture. A draw is
 * kept only when the alcohol is a whole number of mL and all four answers, 10 mL apart around it,
 * are positive.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

struct Drank {
    const char* naam;
    int procentAantal, procentVan; // v = trek(aantal, van)
    int glasStap, glasVan;         // g = trek(3, 0) x stap + van
    double x, y;                   // where the percentage goes on the bottle's label
};

// Indexed by variant; entry 0 is empty and unused.
constexpr Drank dranken[4] = {{},
                              {"jenever", 30, 20, 10, 30, 660, 1600},
                              {"wijn", 10, 8, 10, 40, 2440, 1200},
                              {"bier", 9, 2, 100, 100, 3920, 1500}};

} // namespace

void Z_volumeprocent_00_17_click(Oefening& o) {
    const int variant = o.variant(3);
    const Drank& drank = dranken[variant];
    const QString naam = QLatin1String(drank.naam);
    int v = 0, g = 0, n = 0, alcohol = 0, p = 0;
    for (;;) {
        o.reseed();
        v = o.trek(drank.procentAantal, drank.procentVan);
        g = o.trek(3, 0) * drank.glasStap + drank.glasVan;
        n = o.trek(6, 2);
        // Whole millilitres of alcohol only.
        if (n * g * v % 100 != 0) continue;
        alcohol = n * g * v / 100;
        o.antwoord1 = getal(alcohol);
        o.reseed();
        p = o.trek(4, 1);
        o.goedepositie = static_cast<qint16>(p);
        bool positief = alcohol > 0;
        for (int k = 1; k <= 4; ++k)
            positief = positief && alcohol + (k - p) * 10 > 0;
        if (positief) break;
    }
    const int totaal = n * g;

    o.vraagtekst = {"Iemand drinkt" + str(n) + " glazen " + naam + ".",
                    "Op de fles staat vermeld:" + str(v) + " vol.%.",
                    "Elk glas bevat" + str(g) + " mL.",
                    " ",
                    "Hoeveel mL alcohol krijgt deze persoon",
                    "binnen?"};

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("volumeprocent.bmp"));
    pic.setCurrent(drank.x, drank.y);
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(8.25);
    pic.print(str(v) + " vol.%");

    const QString totaalTekst = tekst::puntVoorLaatsteDrie(totaal);
    // The percentage as a fraction: 12 gives 0,12.
    const QString fractie = tekst::vasteDecimalen(v, 2);
    o.uitlegtekst = {"In" + str(n) + " glazen zit in totaal" + str(n) + " x" + str(g) + " = " + totaalTekst +
                         " mL " + naam + ".",
                     "Hiervan is" + str(v) + " % alcohol. Om het aantal mL alcohol te",
                     "berekenen moet je dus nog " + fractie + " x " + totaalTekst + " doen.",
                     "De uitkomst daarvan is " + getal(alcohol) + ".",
                     "De persoon krijgt dus " + getal(alcohol) + " mL alcohol binnen."};

    o.hulptekst1 = {"Eerste stap: bereken het aantal mL " + naam + "..."};
    o.hulptekst2 = {"Tweede stap: bekijk hoeveel % daarvan uit alcohol bestaat..."};

    // These assignments overwrite the antwoord1 set in the loop; the right amount lands on button
    // p.
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = getal(alcohol + (k - p) * 10);
}
