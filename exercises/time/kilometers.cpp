/*
 * Builds an odometer exercise: a reading near a round yearly distance is shown, and the learner
 * divides it by 12 (variant 1, per month) or by 52 (variant 2, per week). A loop redraws the
 * monthly or weekly figure until the round total divides evenly by the other period and by the
 * wrong divisor and all four answers differ. The answers are then formatted with afstand, and the
 * counter and texts are drawn from the same values.
 */
#include "exercises/time/time.h"

#include "exercises/common/kilometerteller.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

QString afstand(int km) {
    return tekst::puntVoorLaatsteDrie(km);
}

} // namespace

void M_kilometers_06_04_click(Oefening& o) {
    const int variant = o.variant(2);
    // Months or weeks in a year, and the wrong count of them that answer 4 divides by.
    const int perJaar = variant == 1 ? 12 : 52;
    const int anderePeriode = variant == 1 ? 52 : 12;
    const int fouteDeler = variant == 1 ? 10 : 48;

    o.reseed();
    int a = 0, totaal = 0, rond = 0;
    int antwoord[4] = {};
    for (;;) {
        // Variant 1 draws 500 to 8300 in steps of 100, variant 2 draws 100 to 1550 in steps of 50;
        // rond is the exact yearly total, and totaal moves it 1 to 9 km below or above so that it
        // rounds back to rond.
        a = variant == 1 ? o.trek(79, 0) * 100 + 500 : o.trek(30, 0) * 50 + 100;
        rond = perJaar * a;
        totaal = o.rnd() < 0.5f ? rond - 1 - o.trek(9, 0) : rond + 1 + o.trek(9, 0);
        // The figures for the other period and for the wrong year must be whole.
        if (rond % anderePeriode != 0) continue;
        antwoord[0] = a;
        antwoord[1] = rond / anderePeriode;
        // Answer 3 is the result of rounding the wrong way: 100 more when the reading lies above
        // the round total, 100 less when it lies below.
        antwoord[2] = totaal > rond ? a + 100 : a - 100;
        if (rond % fouteDeler != 0) continue;
        antwoord[3] = rond / fouteDeler;
        // Example, variant 1 with a = 1300: rond is 15600 and the answers are 1300, 300 (15600 /
        // 52), 1200 or 1400, and 1560 (15600 / 10); all differ, so the loop ends. Variant 2 with a
        // = 300 gives 1300 and 325 in the same way.
        if (allemaalVerschillend(antwoord)) break;
    }
    for (int i = 0; i < 4; ++i)
        o.antwoord(i + 1) = afstand(antwoord[i]) + " km";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.setFontSize(30);
    const Kilometerteller teller{QRectF(850, 550, 3300, 900),
                                 paletteColor(14),
                                 5,
                                 QRectF(900, 600, 600, 800),
                                 650,
                                 paletteColor(0),
                                 QColor()};
    teller.tekenLeeg(pic);
    pic.setForeColor(paletteColor(15));
    teller.stand(pic, tekst::getal(totaal), QPointF(100, 0), paletteColor(15), true);

    const bool maand = variant == 1;
    o.vraagtekst = {"Iemand rijdt met zijn auto per",
                    "jaar een afstand die je hiernaast",
                    "op de kilometerteller",
                    "weergegeven ziet.",
                    "Hoeveel rijdt deze persoon",
                    maand ? QStringLiteral("gemiddeld ongeveer per maand?")
                          : QStringLiteral("gemiddeld ongeveer per week? ")};

    // The explanation names both the reading and the round total it lies next to before the
    // division is done.
    o.uitlegtekst = {"Het getal " + afstand(totaal) + " ligt vlak bij het", "getal " + afstand(rond) + ".",
                     maand ? QStringLiteral("Dit getal moet je delen door twaalf, want een")
                           : QStringLiteral("Dit getal moet je delen door 52, want een"),
                     maand ? QStringLiteral("jaar heeft twaalf maanden.")
                           : QStringLiteral("jaar heeft 52 weken."),
                     "Zo kom je op " + o.antwoord1 + (maand ? " per maand." : " per week.")};

    o.fouttekst2 = {maand ? QStringLiteral("Je hebt het voor een week berekend in plaats")
                          : QStringLiteral("Je hebt het voor een maand berekend in plaats"),
                    maand ? QStringLiteral("van voor een maand!") : QStringLiteral("van voor een week!")};
    o.fouttekst3 = {"Je hebt niet goed afgerond. Waar ligt het", "getal het dichtst bij?"};
    o.fouttekst4 = {"Je antwoord zou goed geweest zijn, als een",
                    maand ? QStringLiteral("jaar tien maanden had!") : QStringLiteral("jaar 48 weken had!"),
                    "Denk nog eens goed na...."};
}
