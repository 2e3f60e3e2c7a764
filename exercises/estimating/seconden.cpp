/*
 * Builds a relay-race question: three different names and three times are printed, with the times
 * in one of three orders. The answers are four consecutive whole totals, and the right one stands
 * at goedepositie. The hundredths of the first two times add up to about one second. The third
 * time's decimals add almost nothing or almost one more, so the rounded total is the sum of the
 * whole seconds plus the variant.
 */
#include "exercises/estimating/estimating.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekenen::printOp;
using tekst::getal;
using tekst::str;

namespace {

// "Petra" stands twice; names are compared as texts, so she is never listed twice.
const char* const namen[20] = {"Carel",  "Petra", "Achmed", "Saboen", "Irsaidi", "Thomas", "Magda",
                               "Zoran",  "Jerzy", "Carla",  "Harrie", "Jan",     "Jannie", "Joris",
                               "Joanni", "Loes",  "Lisa",   "Zayla",  "Petra",   "Joyce"};

QString trekNaam(Oefening& o) {
    return QLatin1String(namen[o.trek(20, 1) - 1]);
}

} // namespace

void M_seconden_10_06_click(Oefening& o) {
    const int variant = o.variant(2);

    o.reseed();
    const QString naam1 = trekNaam(o);
    QString naam2;
    // The loops end because the list holds 19 different names.
    do
        naam2 = trekNaam(o);
    while (naam2 == naam1);
    QString naam3;
    do
        naam3 = trekNaam(o);
    while (naam3 == naam2 || naam3 == naam1);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(7));
    // The black box goes down first, 100 twips right of and 100 above the yellow box of the same
    // size, so it shows only along the yellow box's top and right edges.
    pic.lineStep(500, 100, 4500, 1600, paletteColor(0), platform::Box::Filled);
    pic.lineStep(400, 200, 4500, 1600, paletteColor(14), platform::Box::Filled);

    // The hundredths of A and B add up to about one second; C adds a few thousandths
    // (variant 1) or most of a second (variant 2).
    o.reseed();
    const int secA = o.trek(10, 10);
    // Worked: honderdstenA takes the odd values 11 to 79, and honderdstenB is 94 - honderdstenA
    // plus 0 to 12, so the two sum to 94 to 106. With 31 and an extra 5, B gets 68 and the pair
    // makes 0.99 s.
    const int honderdstenA = o.trek(35, 0) * 2 + 11;
    const int secB = o.trek(10, 10);
    const int honderdstenB = 94 - honderdstenA + o.trek(13, 0);
    const int secC = o.trek(3, 7);
    const QString tijdA = tekst::vasteDecimalen(100 * secA + honderdstenA, 2);
    const QString tijdB = tekst::vasteDecimalen(100 * secB + honderdstenB, 2);
    // secC is 7 to 9; variant 1 adds 1 to 9 thousandths and variant 2 adds 8 or 9 tenths.
    const QString tijdC = variant == 1 ? tekst::vasteDecimalen(1000 * secC + o.trek(9, 1), 3)
                                       : tekst::vasteDecimalen(10 * secC + o.trek(2, 8), 1);
    const int totaal = secC + secA + secB + variant;

    o.reseed();
    const int positie = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(positie);

    o.reseed();
    // The three rows rotate C, A and B, so only the times move between names; the names keep their
    // order.
    const int volgorde = o.trek(3, 1);
    const QString rijen[3][3] = {{tijdC, tijdA, tijdB}, {tijdB, tijdC, tijdA}, {tijdA, tijdB, tijdC}};

    pic.setBold(true);
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(15);
    printOp(pic, 1300, 350, "UITSLAG:");
    pic.setFontSize(12);
    printOp(pic, 1800, 700, naam1);
    printOp(pic, 1800, 1000, naam2);
    printOp(pic, 1800, 1300, naam3);
    for (int rij = 0; rij < 3; ++rij)
        printOp(pic, 3000, 700 + 300 * rij, rijen[volgorde - 1][rij] + " sec.");

    o.vraagtekst[1] = "Bij een estafetteloop op school";
    o.vraagtekst[2] = "worden de tijden van leerlingen";
    o.vraagtekst[3] = "opgeteld.";
    o.vraagtekst[5] = "Welke totaaltijd maakten zij";
    o.vraagtekst[6] = "totaal ongeveer?";

    o.uitlegtekst = {"Als je goed naar de getallen kijkt, zie je dat",
                     "datgene wat achter de komma staat samen", "ongeveer gelijk is aan" + str(variant) + ".",
                     "Tel daarbij nog de getallen op die voor de",
                     "komma staan. Dan kom je op" + str(totaal) + " seconden."};

    if (variant == 1) {
        o.fouttekst2 = {"Heb je wel gekeken naar de cijfers achter", "de komma?"};
        o.fouttekst3 = {"Probeer een ander antwoord, maar kijk eerst",
                        "naar wat er achter de komma staat...."};
        o.fouttekst4 = {"Kijk nog eens goed naar de getallen en kies", "dan een ander antwoord."};
    } else {
        o.fouttekst2 = {"Je moet vooral naar de cijfers achter de komma", "kijken."};
        o.fouttekst3 = {"Kies een ander antwoord. Kijk goed naar", "wat er achter de komma staat...."};
        o.fouttekst4 = {"Bekijk vooral de cijfers achter de", "komma en en denk nog eens goed na."};
    }

    // Answer i is totaal - positie + i, so answer positie reads totaal. With totaal 40 and positie
    // 3 the answers are 38, 39, 40 and 41.
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = getal(totaal - positie + i) + " sec.";
}
