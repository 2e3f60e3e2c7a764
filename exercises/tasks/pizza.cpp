/*
 * Builds an exercise on how many pizza slices fit in a whole pizza. A slice count n and radius r
 * are drawn, and the arc and perimeter are rounded to whole cm. A draw is kept only when perimeter
 * ÷ arc lies near a whole number. The four answers are n and its neighbours around a drawn right
 * position, shown over a background picture labelled with the lengths.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

void M_pizza_00_13_click(Oefening& o) {
    const int variant = o.variant(3);
    int n = 0, r = 0, boog = 0, omtrek = 0;
    double q = 0;
    for (;;) {
        o.reseed();
        // The variant passes 5, 8 or 11 as trek's second argument for the slice count.
        n = o.trek(3, variant == 1 ? 5 : variant == 2 ? 8 : 11);
        r = o.trek(11, 10);
        // 6.28 x r / n and 6.28 x r, halves up, in whole hundredths so no binary fraction
        // tips a rounding.
        boog = (628 * r + 50 * n) / (100 * n);
        // For r = 15 and n = 6: boog = (9420 + 300) / 600 = 16 and omtrek = 9470 / 100 = 94.
        omtrek = (628 * r + 50) / 100;
        q = static_cast<double>(omtrek) / static_cast<double>(boog);
        const double f = q - std::floor(q);
        // Keeps the draw only when q's fraction is at most 0,19 or from 0,81 to 0,99. 94 / 16 =
        // 5,875 passes, while r = 12, n = 6 gives 75 / 13 ≈ 5,77 and is drawn again.
        if ((f >= 0 && f <= 0.19) || (f >= 0.81 && f <= 0.99)) break;
    }
    // The right position g is drawn from a fresh seed after the loop.
    o.reseed();
    const int g = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(g);
    const QString s = getal(boog), c = getal(omtrek);

    o.vraagtekst = {"Een stukje pizza heeft",
                    "rechte zijden van " + getal(r) + " cm.",
                    "De lengte van de ronde kant",
                    "is " + s + " cm.",
                    "Hoeveel van deze stukken",
                    "gaan er ongeveer uit zo'n hele",
                    "pizza?"};

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("pizza.bmp"));
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(10);
    pic.setCurrent(400, 900);
    pic.print(s + " cm");
    pic.setCurrent(3000, 100);
    pic.print(getal(r) + " cm");
    pic.setCurrent(3000, 1450);
    pic.print(getal(r) + " cm");
    pic.setForeColor(paletteColor(12));
    pic.setCurrent(3500, 1750);
    pic.setFontSize(10);
    // Index 0 is unused, and the variant picks the name.
    static const char* const naam[] = {"", "PIZZA KORVANE", "PIZZA GASPARO", "PIZZA ZOZIDEV"};
    pic.print(QLatin1String(naam[variant]));

    // "ongeveer" is written only when the perimeter is not a whole multiple of the arc.
    const QString ongeveer = omtrek % boog != 0 ? QStringLiteral("ongeveer ") : QStringLiteral(" ");
    o.uitlegtekst = {"De omtrek van de pizza is 2 x 3,14 x " + getal(r) + " = (ongeveer) " + c + " cm.",
                     "De ronde kant van de pizzapunt is " + s + " lang. Dat is",
                     ongeveer + "het 1/" + getal(n) + " deel van de omtrek,",
                     "want " + c + "/" + s + " = " + ongeveer + str(n) + "."};

    if (variant == 3) {
        o.hulptekst1 = {"Reken eerst de omtrek van de pizza uit."};
        o.hulptekst2 = {"Bereken eerst de omtrek van de hele pizza.",
                        "Kijk dan hoeveel keer het ronde stuk in de", "omtrek past."};
    } else {
        o.hulptekst1 = {"Bereken eerst de omtrek van de pizza..."};
        if (variant == 1)
            o.hulptekst2 = {"Reken eerst de omtrek van de hele pizza uit",
                            "en kijk dan hoeveel keer het ronde stuk in de omtrek", "gaat."};
        else
            o.hulptekst2 = {"Reken eerst de omtrek van de hele pizza uit",
                            "en kijk dan hoe vaak het ronde stuk in de omtrek", "past..."};
    }

    // Answers run n − g + 1 to n − g + 4, so position g holds n; n = 6, g = 2 gives 5, 6, 7, 8.
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = str(n - g + k);
}
