#include "exercises/common/tekst.h"
#include "exercises/tasks/meterstand.h"
#include "exercises/tasks/tasks.h"

#include <cstdint>

using tekst::getal;
using tekst::puntVoorLaatsteDrie;

void M_water_2_00_19_click(Oefening& o) {
    const int variant = o.variant(2);
    int x = 0, y = 0, f1 = 0, f2 = 0, heel = 0;
    bool geheel = false;
    QString decimaal;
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
        const std::int64_t tienden = (20 * teller + noemer) / (2 * noemer);
        heel = static_cast<int>(tienden / 10);
        decimaal = geheel ? QString() : "," + getal(tienden % 10);
        if (heel >= 1 && heel <= 30 && heel - (o.goedepositie - 1) >= 1) break;
    }
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = getal(heel + (k - o.goedepositie)) + decimaal + " %";
    const QString goed = getal(heel) + decimaal;

    const QString m3 = kubiekeMeter();
    o.vraagtekst[1] = "In een gezin doet men een jaar lang";
    o.vraagtekst[2] = "heel zuinig met water. Hiernaast zie je";
    o.vraagtekst[3] = "hoeveel water het gezin verbruikte.";
    o.vraagtekst[5] = "Hoeveel % heeft dat gezin dit jaar";
    o.vraagtekst[6] = "op het watergebruik bespaard?";

    auto& pic = o.plaatje;
    verbruiksbrief(pic, "waterverbruik", getal(y) + "," + getal(f1 + f2), getal(x) + "," + getal(f1), "water",
                   2200, "De Gemeentelijke Waterleidingen");

    const QString vorig = puntVoorLaatsteDrie(y) + "," + getal(f1 + f2);
    const QString nu = puntVoorLaatsteDrie(x) + "," + getal(f1);
    // Only a saving of four whole digits gets its thousands point.
    const QString bespaard = " " + puntVoorLaatsteDrie(y - x) + "," + getal(f2);
    QString fractie;
    if (geheel)
        fractie = tekst::centen(heel); // q / 100 with two decimals: 20 gives 0,20, 7 gives 0,07
    else
        fractie = (heel < 10 ? "0,0" : "0,") + getal(heel) + decimaal.mid(1);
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
