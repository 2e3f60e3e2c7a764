#include "exercises/common/tekst.h"
#include "exercises/tasks/meterstand.h"
#include "exercises/tasks/tasks.h"

#include <cstdint>

using tekst::getal;
using tekst::str;

void Z_gas_2_00_19_click(Oefening& o) {
    const int variant = o.variant(2);
    int a = 0, y = 0, f1 = 0, f2 = 0, p = 0, k = 0, n = 0;
    // The yearly saving in hundred-thousandths of a euro: (1000 D + FD) x p, so that every
    // test on it and on K / E is exact.
    std::int64_t besparing = 0;
    for (;;) {
        o.reseed();
        a = o.trek(900, 1000);
        y = a + 1000 + o.trek(8000, 0);
        if (y > 9999) continue;
        f1 = o.trek(300, 100);
        f2 = o.trek(400, 500);
        p = o.trek(10, 10);
        besparing = (1000LL * (y - a) + (f2 - f1)) * p;
        if (besparing > 100000LL * 1000) continue; // more than 100.000 eurocent
        o.reseed();
        k = o.trek(17, 0) * 500 + 1500;
        n = static_cast<int>(100000LL * k / besparing) + 1;
        o.reseed();
        o.goedepositie = static_cast<qint16>(o.trek(4, 1));
        // A whole K / E is paid back in year K / E itself, not the one after it.
        const bool geheel = 100000LL * k % besparing == 0;
        if (n >= 4 && n <= 15 && !geheel) break;
    }
    const auto jaar = [](int j) { return "in het " + getal(j) + "e jaar"; };
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = jaar(n + (i - o.goedepositie));

    const QString m3 = kubiekeMeter();
    const QString bedrag = tekst::duizend(k);
    o.vraagtekst = {"Een man isoleert zijn huis voor een bedrag",
                    "van " + tekst::eurosDuizend(k) + ". Hiernaast zie je hoeveel " + m3,
                    "gas hij verbruikte.",
                    "Gegeven is dat de prijs van een " + m3,
                    "aardgas" + str(p) + " eurocent is.",
                    "Wanneer heeft hij de kosten van",
                    "de isolatie terugverdiend?"};

    auto& pic = o.plaatje;
    verbruiksbrief(pic, "gasverbruik", tekst::vasteDecimalen(1000LL * y + f2, 3),
                   tekst::vasteDecimalen(1000LL * a + f1, 3), "aardgas", 3300, "Het Gasbedrijf");

    // The litres always have three digits, so they read as thousandths of a cubic metre.
    const QString vorig = meterstand(y, f2);
    const QString nu = meterstand(a, f1);
    const QString bespaard = meterstand(y - a, f2 - f1);
    // E in cents, halves up on the third decimal.
    const std::int64_t perJaarCenten = (besparing + 500) / 1000;
    const QString perJaar = tekst::centen(perJaarCenten);
    // K / E cut, not rounded, after two decimals; "..." when more decimals follow.
    const QString jaren = tekst::afgekapt(100000LL * k, besparing, 2);
    o.uitlegtekst = {"Hij bespaart " + vorig + " - " + nu + " = " + bespaard + " " + m3 + " per jaar.",
                     "Hij bespaart per jaar dus " + bespaard + " x" + str(p) +
                         " eurocent = " + tekst::euroCenten(perJaarCenten) + ".",
                     "De isolatie kostte " + tekst::eurosDuizend(k) + ", dus het duurt ten minste",
                     bedrag + " / " + perJaar + " = " + jaren + " jaar om dat terug te",
                     "verdienen. Het juiste antwoord is dus: " + o.antwoord(o.goedepositie) + "."};

    if (variant == 1) {
        o.hulptekst1 = {"Eerste stap: bereken hoeveel " + m3 + " hij per jaar bespaart."};
        o.hulptekst2 = {"Eerste stap: bereken hoeveel " + m3 + " hij per jaar bespaart.",
                        "Tweede stap: bereken hoeveel euro hij per jaar bespaart.",
                        "Derde stap: deel de isolatiekosten door dat bedrag."};
    } else {
        o.hulptekst1 = {"Bereken eerst hoeveel " + m3 + " hij per jaar bespaart."};
        o.hulptekst2 = {"Eerst: bereken hoeveel " + m3 + " hij per jaar bespaart.",
                        "Vervolgens: bereken hoeveel euro hij per jaar bespaart.",
                        "Dan: deel de isolatiekosten door dat bedrag."};
    }
}
