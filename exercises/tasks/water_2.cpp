/*
 * Builds a multiple-choice exercise on the percentage of water saved, from last year's and this
 * year's usage shown on a letter in the picture. Both amounts are whole m3 plus litres, and the
 * percentage is kept as an exact fraction of integers, then rounded to tenths. The draw repeats
 * until the percentage lies between 1 and 30 and the lowest of the four answers, one whole percent
 * apart, is still at least 1.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/meterstand.h"
#include "exercises/tasks/tasks.h"

#include <cstdint>

using tekst::getal;

void M_water_2_00_19_click(Oefening& o) {
    const int variant = o.variant(2);
    int x = 0, y = 0, f1 = 0, f2 = 0, heel = 0, tiende = 0;
    bool geheel = false;
    for (;;) {
        o.reseed();
        x = o.trek(4000, 1000);
        y = x + 50 + o.trek(4000, 0);
        f1 = o.trek(300, 100);
        f2 = o.trek(300, 100);
        o.reseed();
        o.goedepositie = static_cast<qint16>(o.trek(4, 1));
        // q = 100 x (D + F2 / 1000) / (Y + (F1 + F2) / 1000), as a fraction of whole numbers.
        const std::int64_t teller = 100LL * (1000LL * (y - x) + f2);
        const std::int64_t noemer = 1000LL * y + f1 + f2;
        // A first decimal of 9 would round into the next whole number.
        if (10 * teller / noemer % 10 == 9) continue;
        geheel = teller % noemer == 0;
        // These are tenths of a percent, rounded half up: 12,34 gives 123, so heel is 12 and
        // tiende is 3.
        const std::int64_t tienden = (20 * teller + noemer) / (2 * noemer);
        heel = static_cast<int>(tienden / 10);
        tiende = static_cast<int>(tienden % 10);
        // The right answer's button decides how low the answers reach: on button 4 the lowest is
        // heel - 3.
        if (heel >= 1 && heel <= 30 && heel - (o.goedepositie - 1) >= 1) break;
    }
    // A percentage with q's tenth, even when it is 0, or whole when q is whole: "12,3", "12,0", "12".
    const auto procent = [geheel, tiende](int h) {
        // Every answer shares q's tenth, so the wrong ones differ from the right one only in their
        // whole part.
        return geheel ? getal(h) : tekst::vasteDecimalen(10 * h + tiende, 1);
    };
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = procent(heel + (k - o.goedepositie)) + " %";
    const QString goed = procent(heel);

    const QString m3 = kubiekeMeter();
    o.vraagtekst[1] = "In een gezin doet men een jaar lang";
    o.vraagtekst[2] = "heel zuinig met water. Hiernaast zie je";
    o.vraagtekst[3] = "hoeveel water het gezin verbruikte.";
    o.vraagtekst[5] = "Hoeveel % heeft dat gezin dit jaar";
    o.vraagtekst[6] = "op het watergebruik bespaard?";

    auto& pic = o.plaatje;
    // Last year's amount includes both f1 and f2, and this year's only f1, so the saving carries
    // f2 litres.
    verbruiksbrief(pic, "waterverbruik", tekst::vasteDecimalen(1000LL * y + f1 + f2, 3),
                   tekst::vasteDecimalen(1000LL * x + f1, 3), "water", 2200,
                   "De Gemeentelijke Waterleidingen");

    const QString vorig = meterstand(y, f1 + f2);
    const QString nu = meterstand(x, f1);
    const QString bespaard = " " + meterstand(y - x, f2);
    // q / 100: with two decimals when q is whole (20 gives 0,20, 7 gives 0,07), else with three.
    const QString fractie =
        geheel ? tekst::vasteDecimalen(heel, 2) : tekst::vasteDecimalen(10 * heel + tiende, 3);
    o.uitlegtekst = {"Het gezin bespaarde " + vorig + " - " + nu + " =" + bespaard + " " + m3 + ".",
                     "Vorig jaar verbruikten zij nog " + vorig + " " + m3 + " water.",
                     "Die " + bespaard + " is " + goed + " % van " + vorig + ".",
                     "Kijk maar:" + bespaard + " / " + vorig + " = " + fractie + " =  " + goed + " %."};

    if (variant == 1) {
        o.hulptekst1 = {"Reken eerst het aantal " + m3 + " besparing uit."};
        o.hulptekst2 = {"Eerste stap: reken het aantal " + m3 + " besparing uit.",
                        "Tweede stap: deel dat aantal door wat ze eerst verbruikten",
                        "en maak er procenten van."};
    } else {
        o.hulptekst1 = {"Bereken eerst het aantal " + m3 + " besparing."};
        o.hulptekst2 = {"Eerste stap: bereken het aantal " + m3 + " besparing.",
                        "Tweede stap: deel dat door wat ze eerst verbruikten en maak", "er procenten van."};
    }
}
