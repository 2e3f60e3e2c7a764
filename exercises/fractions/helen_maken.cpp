/*
 * Builds the exercise W + t/n + ./n = W+1, which asks for the numerator d = n - t that completes
 * t/n to one. The right answer goes in slot g, and the four answers are consecutive numbers around
 * it. The explanation script writes d where the dot stood.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/fractions/breuken.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekenen::cijfers;
using tekenen::printOp;
using tekst::getal;
using tekst::str;

void L_helen_maken_03_03_click(Oefening& o) {
    const int variant = o.variant(2);

    int W = 0, n = 0, t = 0, g = 0;
    for (;;) {
        o.reseed();
        W = o.trek(19, 1);
        n = o.trek(18, 2);
        t = o.trek(18, 1);
        // t runs from 1 to 18 and is redrawn unless it is below n, so t/n is proper.
        if (t >= n) continue;
        o.reseed();
        g = o.trek(4, 1);
        // g may not exceed d, so the lowest answer, d - g + 1, is at least 1. For example, d = 3
        // and g = 2 give the answers 2, 3, 4, 5, with 3 in second place.
        if (n - t >= g) break;
    }
    const int d = n - t;
    o.goedepositie = static_cast<qint16>(g);
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = getal(d - g + i);

    auto& pic = o.plaatje;
    const QColor geel = paletteColor(14);
    pic.setBackColor(paletteColor(2));
    pic.setForeColor(geel);
    pic.setFontSize(21);
    // The whole part moves 250 left per digit.
    printOp(pic, 1000 - 250 * cijfers(W), 800, str(W));
    printOp(pic, 1800, 800, QStringLiteral("+"));
    printOp(pic, 2420, 470, QStringLiteral("."));
    printOp(pic, 2900, 800, "=" + str(W + 1));
    pic.setFontSize(12);
    printOp(pic, 1380 - 100 * cijfers(t), 660, str(t));
    pic.lineStep(1250, 1000, 350, 20, geel, platform::Box::Filled);
    printOp(pic, 1380 - 100 * cijfers(n), 1100, str(n));
    pic.lineStep(2300, 1000, 350, 20, geel, platform::Box::Filled);
    pic.setFontSize(12);
    printOp(pic, 2450 - 100 * cijfers(n), 1100, str(n));

    o.vraagtekst[2] = "Hiernaast zie je hoe een";
    o.vraagtekst[3] = "breuk aangevuld wordt tot";
    o.vraagtekst[4] = "een heel getal.";
    o.vraagtekst[6] = "Welk getal moet er op de stip staan?";

    o.uitlegtekst = {"Met het breukgedeelte van het eerste getal moet",
                     "precies " + tekst::een() + " hele erbij gemaakt worden.",
                     "Je moet dus " + tekst::breuk(t, n) + " aanvullen tot 1.",
                     "Dan heb je dus nog " + tekst::breuk(d, n) + " nodig."};

    if (variant == 1) {
        o.fouttekst2 = {"Vul het breukgedeelte van het eerste getal aan ", "tot een hele."};
        o.fouttekst3 = {"Het breukgedeelte van het eerste getal moet je", "aanvullen tot een hele."};
        o.fouttekst4 = {"Vul het breukdeel van het eerste getal aan tot", "een hele."};
    } else {
        o.fouttekst2 = {"Vul het breukgedeelte van het eerste getal aan", "tot een heel getal."};
        o.fouttekst3 = {"Het breukgedeelte van het eerste getal moet je", "aanvullen tot een heel getal."};
        o.fouttekst4 = {"Vul het breukdeel van het eerste getal aan tot", "een heel getal."};
    }

    // The first line prints at the dot's position. The second writes d above the second bar,
    // further left when d has two digits (d is at most 18).
    o.uitlegscript = {QStringLiteral("PRINT_2420_470_2_20_.."),
                      breuken::print(d < 10 ? 2370 : 2290, 630, 15, 12, getal(d))};
}
