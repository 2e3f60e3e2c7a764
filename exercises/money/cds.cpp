/*
 * Builds the CD offer exercise below the CD sale picture. Every third CD costs half price, and the
 * pupil works out what a buyer of n CDs pays. Variant 1 draws a count that is a whole number of
 * threes; variant 2 draws one that leaves one or two over. The price per CD is even, so half the
 * price is whole euros.
 */
#include "exercises/money/cdstapels.h"
#include "exercises/money/money.h"

#include "exercises/common/tekst.h"

using tekst::euros;
using tekst::getal;

void M_CDs_05_07_click(Oefening& o) {
    const int variant = o.variant(2);

    cdUitverkoop(o, 10);

    o.reseed();
    int n = 0;
    if (variant == 1) {
        // A count from 6 to 18 in steps of 3, so every CD falls in a full three.
        n = o.trek(5, 0) * 3 + 6;
    } else {
        const int drietallen = o.trek(5, 0);
        // A count from 7 to 20 that is never a multiple of 3, so n / 3 below must drop the one or
        // two left over.
        n = drietallen * 3 + 7 + o.trek(2, 0);
    }
    // An even price from 4 to 20 euros, so h = p / 2 loses nothing.
    const int p = o.trek(9, 0) * 2 + 4;
    const int g = n / 3;
    const int h = p / 2;
    const int korting = g * h;
    const int zonder = n * p;
    const int t = zonder - korting;

    o.antwoord1 = euros(t);
    o.antwoord2 = euros(zonder);
    o.antwoord3 = euros(zonder + korting);
    // n is at least 6, so g is at least 2 and the discount exceeds one half price, which keeps all
    // four answers different. For example, n = 11 and p = 8 give g = 3, a discount of 12 and a
    // total of 76, with 88, 100 and 84 as wrong answers.
    o.antwoord4 = euros(zonder - h);

    o.vraagtekst = {"Er zijn CD's in de aanbieding.", "Ze kosten " + euros(p) + " per stuk.",
                    "Maar bij elk drietal CD's heb", "je er " + tekst::een() + " voor de halve prijs.",
                    "Een meneer koopt " + getal(n) + " CD's."};
    o.vraagtekst[7] = "Hoeveel moet hij betalen?";

    o.uitlegtekst = {
        "Als elke CD even veel zou kosten, zou hij " + getal(n) + " x " + euros(p) + " = " + euros(zonder),
        "moeten betalen. Maar in " + getal(n) + " zitten " + getal(g) + " hele drietallen.",
        "Die meneer krijgt dus nog een korting van " + getal(g) + " x " + euros(h) + " = " + euros(korting),
        "Hij moet dus betalen: " + euros(zonder) + " - " + euros(korting) + " = " + euros(t) + "."};

    const QString een = tekst::een();
    if (variant == 1) {
        o.fouttekst2 = {"Die meneer krijgt nog korting!"};
        o.fouttekst3 = {"Je hebt waarschijnlijk wel de korting uitgerekend,",
                        "maar die moet je niet optellen..."};
        o.fouttekst4 = {"Zo laat je die meneer te veel betalen, want",
                        "je hebt maar " + een + " CD voor de halve", "prijs gerekend.",
                        "Bekijk de vraag nog eens goed!"};
    } else {
        o.fouttekst2 = {"Je hebt vergeten dat die meneer nog", "korting krijgt."};
        o.fouttekst3 = {"Je hebt elke derde CD juist duurder gemaakt in", "plaats van goedkoper..."};
        o.fouttekst4 = {"Je hebt maar " + een + " CD voor de helft", "gerekend.",
                        "Kijk nog eens goed naar de vraag."};
    }
}
