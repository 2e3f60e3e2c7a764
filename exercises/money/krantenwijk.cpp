/*
 * Builds one multiple-choice exercise about a paper round. Six daily hour counts and an hourly
 * wage are drawn, and the days with their hours are printed into the picture. The week's pay is
 * the right answer, and the three wrong answers miss it by one, two or three half hours. The
 * variant picks a girl or a boy for the wording only; the numbers are drawn the same way for both.
 */
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/money/money.h"

#include "platform/palette.h"

using platform::paletteColor;
using tekst::metHalfStr;

namespace {

// Row k of the picture shows dagen[k] beside halveUren[k], so both arrays need the same six
// entries in the same order.
const char* const dagen[6] = {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};

// Money with a leading blank: " € 6,50".
QString loon(int centen) {
    return ' ' + tekst::euroCenten(centen);
}

} // namespace

void L_krantenwijk_05_07_click(Oefening& o) {
    const int variant = o.variant(2);
    const bool meisje = variant == 1;

    // Hours are counted in halves, so every sum and product stays whole.
    o.reseed();
    int halveUren[6];
    for (int& h : halveUren)
        h = o.trek(4, 0) + 2;
    // Wages are multiples of 10 cents from 200 up, so halven * uurloon is always even and the pay
    // computed below halves without losing a cent.
    const int uurloon = o.trek(50, 0) * 10 + 200;

    o.vraagtekst = {meisje ? "Een meisje doet de hele week" : "Een jongen doet de hele week",
                    "een krantenwijk. Aan het eind",
                    meisje ? "heeft zij een zeker aantal" : "heeft hij een zeker aantal",
                    "uren gewerkt.",
                    "Hiernaast zie je een overzicht.",
                    "Het uurloon bedraagt" + loon(uurloon) + " per uur.",
                    meisje ? "Hoeveel heeft ze die week verdiend?" : "Hoeveel heeft hij die week verdiend?"};

    auto& pic = o.plaatje;
    pic.setFontSize(10);
    pic.setBold(false);
    pic.setForeColor(paletteColor(1));
    // The rows lie 200 apart from y = 400, with the day name at x 800, the hours at 2300 and the
    // word "uur" at 3000.
    for (int k = 0; k < 6; ++k)
        tekenen::printOp(pic, 800, 400 + 200 * k, QLatin1String(dagen[k]));
    for (int k = 0; k < 6; ++k)
        tekenen::printOp(pic, 3000, 400 + 200 * k, QStringLiteral("uur"));
    pic.setForeColor(paletteColor(0));
    for (int k = 0; k < 6; ++k)
        tekenen::printOp(pic, 2300, 400 + 200 * k, metHalfStr(halveUren[k] / 2.0));

    int totaal = 0;
    for (int h : halveUren)
        totaal += h;
    const auto verdiend = [&](int halven) { return loon(halven * uurloon / 2); };
    o.antwoord1 = verdiend(totaal);
    // The offsets are ±1, ±2 and ±3 halves, so no two choices coincide. Example: a total of 17
    // halves at 250 cents gives 17 * 250 / 2 = 2125, which is € 21,25; a wrong total of 16 halves
    // gives € 20,00.
    o.antwoord2 = verdiend(totaal - 1 + 2 * o.trek(2, 0));
    o.antwoord3 = verdiend(totaal - 2 + 4 * o.trek(2, 0));
    o.antwoord4 = verdiend(totaal - 3 + 6 * o.trek(2, 0));

    const QString uren = metHalfStr(totaal / 2.0);
    o.uitlegtekst = {"Eerst moet je de uren bij elkaar optellen. Dat zijn",
                     "er in totaal" + uren + ". Dit aantal uren moet je nog",
                     "vermenigvuldigen met het uurloon.",
                     "Dus:" + uren + " x" + loon(uurloon) + " = " + o.antwoord1 + "."};

    if (meisje) {
        o.hulptekst1 = {"Tel eerst alle uren van de hele week op."};
        o.hulptekst2 = {"Bereken eerst het totale aantal uren en ", "vermenigvuldig dat aantal met wat ze",
                        "per uur verdient."};
    } else {
        o.hulptekst1 = {"Bereken eerst het totale aantal uren."};
        o.hulptekst2 = {"Tel eerst alle uren op en vermenigvuldig dat aantal", "met wat hij per uur krijgt."};
    }
}
