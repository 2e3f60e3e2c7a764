/*
 * Builds a compound-interest exercise for the calculator. A deposit, a rate and a number of years
 * are drawn. Four amounts are computed: compound, simple interest, one year off, and one near the
 * right answer. The draw repeats until they differ and the last is not negative. The picture shows
 * the yearly factor as a tip, which the explanation reuses.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using tekst::getal;
using tekst::str;
using tekst::teken;

void Z_spaargeld_00_11_click(Oefening& o) {
    const int variant = o.variant(2);
    float inleg = 0, p = 0;
    int n = 0;
    int bedrag[5] = {};
    for (;;) {
        o.reseed();
        // The deposit is a whole number of thousands or of hundreds, chosen at random.
        inleg = static_cast<float>(o.rnd() > 0.5f ? o.trek(7, 0) * 1000 + 1000 : o.trek(7, 0) * 100 + 100);
        o.reseed();
        p = static_cast<float>(o.trek(7, 3));
        n = o.trek(5, 4);
        // The factor in single precision, the power and the product in double.
        const float factor = (100.0f + p) / 100.0f;
        // Rounds down to whole euros: inleg 1000, p 5, n 4 gives 1,05^4 × 1000 ≈ 1215,5, so 1215.
        // Changing the float or double steps can move a result lying close to a whole euro by one.
        const auto samengesteld = [&](int jaren) {
            return static_cast<int>(std::floor(std::pow(static_cast<double>(factor), jaren) * inleg));
        };
        bedrag[1] = samengesteld(n);
        // Simple interest, the same amount added each year: 0,05 × 4 × 1000 + 1000 = 1200.
        const float enkelvoudig = p / 100.0f * static_cast<float>(n) * inleg + inleg;
        bedrag[2] = static_cast<int>(std::floor(enkelvoudig));
        // One year too many in variant 1 (1,05^5 × 1000 gives 1276) and one too few in variant 2,
        // as fouttekst3 says.
        bedrag[3] = samengesteld(variant == 1 ? n + 1 : n - 1);
        // A near miss around the right amount, the "rekenfoutje" of fouttekst4.
        bedrag[4] = bedrag[1] - 200 + o.trek(400, 0);
        if (allemaalVerschillend({bedrag[1], bedrag[2], bedrag[3], bedrag[4]}) && bedrag[4] >= 0) break;
    }
    // The amounts stay below a million, so one thousands point is all they get.
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = tekst::eurosDuizend(bedrag[i]);

    // The deposit is whole by construction, so the cast loses nothing.
    const QString b = tekst::eurosDuizend(static_cast<int>(inleg));
    // The factor a year: 1,05 for 5 %.
    const QString f = tekst::vasteDecimalen(100 + static_cast<int>(p), 2);
    o.vraagtekst[2] = "Op een dag zet je " + b + " op de bank.";
    o.vraagtekst[3] = "De rente is " + getal(static_cast<int>(p)) + "% per jaar. ";
    o.vraagtekst[4] = "Hoe groot is dit bedrag (ongeveer)";
    o.vraagtekst[5] = "geworden na" + str(n) + " jaar?";
    o.vraagtekst[7] = "Kijk hiernaast voor de tip...";

    auto& pic = o.plaatje;
    pic.setForeColor(paletteColor(variant == 1 ? 14 : 9));
    pic.setBackColor(paletteColor(variant == 1 ? 0 : 15));
    pic.setFontSize(20);
    pic.setCurrent(700, 400);
    pic.print("Tip: ");
    pic.setCurrent(1000, 900);
    pic.setFontSize(15);
    pic.print("na " + teken(233) + teken(233) + "n jaar is het bedrag");
    pic.setCurrent(1000, 1300);
    pic.print("geworden: " + f + " x " + b);

    o.antwoordmodus = "REKENMACHINE";

    o.uitlegtekst = {"Na een jaar is het bedrag " + f + " x zo groot geworden.",
                     "Weer een jaar later is het weer " + f + " x zo groot, dus in",
                     "vergelijking met het begin is het al (" + f + ")" + teken(178) + " zo groot geworden.",
                     "Het spaarbedrag wordt dus uiteindelijk " + f + " tot de",
                     "macht" + str(n) + " keer zo groot. Het goede antwoord",
                     "is " + o.antwoord1 + "."};

    // fouttekst2 to 4 match bedrag 2 to 4: simple interest, the wrong number of years, a near
    // miss.
    if (variant == 1) {
        o.fouttekst2 = {"Ben je er soms van uit gegaan dat er", "elk jaar even veel euro's bijkomen?",
                        "Probeer een ander antwoord."};
        o.fouttekst3 = {"Heb je soms een jaartje te", "veel rente gerekend?", "Denk nog eens goed na."};
        o.fouttekst4 = {"Heb je soms een rekenfoutje gemaakt?", "Kies een ander antwoord..."};
    } else {
        o.fouttekst2 = {"Denk jij soms dat er elk jaar even veel", "euro's bijkomen?",
                        "Kies een ander antwoord."};
        o.fouttekst3 = {"Je hebt een jaar te", "weinig rente gerekend.", "Probeer het nog een keer."};
        o.fouttekst4 = {"Rekenfoutje gemaakt?"};
    }
}
