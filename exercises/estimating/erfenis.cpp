/*
 * Builds an inheritance exercise: a tax-office letter shows a tax just off a whole number of
 * thousands, and the question adds an item whose price is just off the other way. The four answers
 * are consecutive whole thousands around the rounded remainder. Amounts are drawn in thousands of
 * euros and turned into euros or cents only when written. The draw loop repeats until every answer
 * is at least 1, and the position of the right answer is drawn inside it.
 */
#include "exercises/estimating/estimating.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekenen::printOp;
using tekst::str;

namespace {

const char* const voorwerpen[2][5] = {
    {"videorecorder", "stereotoren", "CD-speler", "televisie", "computer"},
    {"antieke vaas", "zitbank", "antiek meubel", "bromfiets", "antieke vaas"},
};

} // namespace

void M_erfenis_10_07_click(Oefening& o) {
    const int variant = o.variant(2);

    int erfenis = 0, belasting = 0, prijs = 0, positie = 0;
    QString belastingTekst, prijsTekst;
    int waarden[4] = {};
    // The loop is a guard: with these ranges the smallest answer is 2.
    for (bool klaar = false; !klaar;) {
        o.reseed();
        erfenis = o.trek(16, 15);
        const int procent = o.trek(10, 30);
        // Worked example: an inheritance of 20 and a percentage of 35 give 700 / 100 = 7 thousand
        // tax.
        belasting = procent * erfenis / 100; // whole thousands, the fraction dropped
        prijs = o.trek(5, 1);

        // Variant 1 lies the tax just under and the price just over whole thousands; variant 2
        // the other way round. Each amount's offset is drawn before its cents.
        const int richting = variant == 1 ? -1 : 1;
        // Worked example, variant 1 with an offset draw of 10: the tax is 7000 - 15 = 6985 euros,
        // and with prijs 2 the price is 2000 + 15 = 2015 euros.
        const int belastingBedrag = belasting * 1000 + richting * (5 + o.trek(45, 0));
        const int belastingCenten = o.trek(9, 1) * 10;
        const int prijsBedrag = prijs * 1000 - richting * (5 + o.trek(45, 0));
        const int prijsCenten = o.trek(9, 1) * 10;
        // Amounts are passed in cents: 6985 euros and 40 cents become 698540.
        belastingTekst = " " + tekst::centen(100 * belastingBedrag + belastingCenten);
        prijsTekst = tekst::euroCenten(100 * prijsBedrag + prijsCenten, true);

        const int rest = erfenis - belasting - prijs;
        o.reseed();
        positie = o.trek(4, 1);
        o.goedepositie = static_cast<qint16>(positie);
        klaar = true;
        for (int i = 0; i < 4; ++i) {
            // Worked example: rest 8 and positie 3 give 6, 7, 8, 9, so the exact remainder lands
            // in slot positie, the one goedepositie names.
            waarden[i] = rest - positie + 1 + i;
            if (waarden[i] < 1) klaar = false;
        }
    }

    // Drawn after the loop, so it cannot change the amounts the loop has settled on.
    const QString voorwerp = QLatin1String(voorwerpen[variant - 1][o.trek(5, 1) - 1]);
    // The tax and the rounded amounts stand two blanks after the euro sign.
    const QString euro = tekst::euro() + ' ';
    // The rounded tax and price, in whole thousands of euros, as both ways of the explanation use
    // them.
    const QString belastingDuizend = euro + tekst::duizendStr(1000LL * belasting);
    const QString prijsDuizend = euro + tekst::duizendStr(1000LL * prijs);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    pic.setFontSize(12);
    pic.setForeColor(paletteColor(1));
    printOp(pic, 300, 200, "BELASTINGDIENST");
    pic.setFontSize(9);
    pic.setForeColor(paletteColor(0));
    printOp(pic, 300, 600, "Enige tijd geleden heeft U uit een erfenis");
    printOp(pic, 300, 800, "geld ontvangen.");
    printOp(pic, 300, 1000, "U moet hier " + euro + belastingTekst + " belasting over");
    printOp(pic, 300, 1200, "betalen.");
    printOp(pic, 300, 1400, "U wordt geacht dit bedrag binnen 14 dagen");
    pic.setCurrent(300, 1600);
    pic.print("te storten op ons gironummer" + str(o.trek(90000, 10000)) + ".");

    o.vraagtekst = {"Een man krijgt " + tekst::euroPrijs(100000LL * erfenis, true) + " uit een erfenis.",
                    "Hiernaast zie je dat hij",
                    "daar belasting over moet betalen.",
                    "Ook koopt hij nog een " + voorwerp,
                    "van " + prijsTekst + ". Hoeveel geld",
                    "heeft hij dan nog ongeveer over?"};

    o.uitlegtekst = {"Bij beide manieren moet je afronden...",
                     "EERSTE MANIER: trek van het bedrag van de erfenis eerst de",
                     "belasting af (" + belastingDuizend + ") en dan het bedrag van " + prijsDuizend + ".",
                     "TWEEDE MANIER: tel " + belastingDuizend + " en " + prijsDuizend + " op en trek de",
                     "uitkomst van het bedrag van de erfenis af."};

    if (variant == 1) {
        o.hulptekst1[1] = "Rond de bedragen eerst af.";
        o.hulptekst2 = {"Je moet de bedragen eerst afronden en dan", "kijken hoeveel er over blijft."};
    } else {
        o.hulptekst1[1] = "Eerst moet je de bedragen afronden.";
        o.hulptekst2 = {"Je moet eerst de bedragen afronden. Dan zie je",
                        "veel sneller hoeveel er van de erfenis over", "blijft."};
    }

    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = tekst::prijs(100000LL * waarden[i - 1], true);
}
