/*
 * Builds an exercise on the new price of a computer after a percentage discount. The price and
 * rate are drawn and shown in the question and on a picture. They then become the right answer and
 * three distractors: the discount added instead of subtracted, the rate subtracted as euros, and
 * the discount alone. The explanation works through one percent of the old price.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"
#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::euro;

void L_computer_01_08_click(Oefening& o) {
    const int variant = o.variant(3);
    o.goedepositie = 0;

    o.reseed();
    // Prices are whole hundreds of euros from 1000 up, so prijs / 100 and prijs * k / 100 are
    // exact.
    const int prijs = o.trek(90, 0) * 100 + 1000;

    // 10, 20 and 25 % are left out; 50 % would make the discount equal to the new price.
    int k = 0;
    do {
        o.reseed();
        // k is a multiple of 5 starting at 5; the loop redraws the excluded rates.
        k = o.trek(13, 0) * 5 + 5;
    } while (k == 10 || k == 20 || k == 25 || k == 50);

    const QString prijstekst = tekst::eurosDuizend(prijs);
    // Example: prijs 2300 and k 15 give korting 345, so the four answers are 1955, 2645, 2285 and
    // 345.
    const int korting = prijs * k / 100;

    o.vraagtekst[2] = variant == 1 ? "Een meneer koopt een computer" : "Een mevrouw koopt een computer";
    o.vraagtekst[3] = "van " + prijstekst + ".";
    // Variant 2 names a saleswoman and the others a salesman; only variant 1 makes the buyer a
    // man.
    o.vraagtekst[4] = QLatin1String(variant == 2 ? "De verkoopster geeft" : "De verkoper geeft") + " " +
                      tekst::getal(k) + " % korting.";
    o.vraagtekst[6] = "Hoeveel kost de computer nu?";

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("computer.bmp"));
    pic.lineStep(0, 1770, 5500, 30, paletteColor(8), platform::Box::Filled);
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(8.25);
    pic.setCurrent(2500, 1100);
    pic.print("oude prijs:");
    pic.setCurrent(2500, 1300);
    pic.print(prijstekst);
    pic.setCurrent(2500, 1500);
    pic.print(tekst::str(k) + " % korting");

    o.antwoord1 = tekst::eurosDuizend(prijs - korting);
    o.antwoord2 = tekst::eurosDuizend(prijs + korting);
    o.antwoord3 = tekst::eurosDuizend(prijs - k);
    o.antwoord4 = tekst::eurosDuizend(korting);

    // Each variant words the wrong-answer texts differently; fouttekstN responds to the mistake
    // behind antwoordN.
    switch (variant) {
    case 1:
        o.fouttekst2[1] = "Je hebt de korting bij de oude";
        o.fouttekst2[2] = "prijs opgeteld.";
        o.fouttekst3[1] = "Je hebt de procenten niet in euro's";
        o.fouttekst3[2] = "omgerekend.";
        o.fouttekst4[1] = "Je hebt alleen de korting berekend.";
        break;
    case 2:
        o.fouttekst2[1] = "Volgens jouw antwoord zou de prijs";
        o.fouttekst2[2] = "van de computer nu hoger geworden zijn.";
        o.fouttekst3[1] = "Je hebt de korting niet in euro's omgerekend.";
        o.fouttekst4[1] = "Je hebt de korting berekend, maar nu moet";
        o.fouttekst4[2] = "je de nieuwe prijs nog uitrekenen.";
        break;
    default:
        o.fouttekst2[1] = "Je moet de korting niet bij de oude prijs";
        o.fouttekst2[2] = "optellen, maar ervan af trekken. ";
        o.fouttekst3[1] = "Je moet niet vergeten de procenten in euro's";
        o.fouttekst3[2] = "om te rekenen.";
        o.fouttekst4[1] = "Jouw antwoord is alleen de korting. De nieuwe";
        o.fouttekst4[2] = "prijs wordt gevraagd.";
        break;
    }

    // One percent of the old price, 23 in the example, times k gives the discount that is shown.
    const QString eenProcent = tekst::euros(prijs / 100);
    const QString kortingTekst = tekst::eurosDuizend(korting);
    o.uitlegtekst[1] = "1 % van de oude prijs is " + eenProcent + ",";
    o.uitlegtekst[2] =
        "dus " + tekst::str(k) + " % is " + tekst::str(k) + " x " + eenProcent + " = " + kortingTekst + ".";
    o.uitlegtekst[3] = "De klant krijgt " + kortingTekst + " korting, zodat de";
    o.uitlegtekst[4] =
        "nieuwe prijs wordt: " + euro() + tekst::duizend(prijs) + " - " + o.antwoord4 + " = " + o.antwoord1;
}
