/*
 * Builds a train-arrival exercise: the departure time on a board, plus a journey of T hours and Q
 * quarters, plus D minutes of delay, gives the arrival time. Names and destinations are picked by
 * variant, and doortellen carries the summed minutes into hours. The wrong answers drop the delay,
 * move the hour by one or add 10 to 30 minutes. The board, question, explanation and hints are all
 * written from the same drawn values.
 */
#include "exercises/time/time.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/time/tijdtekst.h"
#include "platform/palette.h"

using platform::Box;
using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// By group and variant: girls in variants 1 and 3, boys in 2 and 4.
const char* const reizigers[5][4] = {
    {"Bregje", "Wout", "Anneke", "Bert"},     {"Ineke", "Guus", "Els", "Carel"},
    {"Erica", "Erik", "Dewi", "Sandjai"},     {"Yezmine", "Dalibor", "Adisa", "Hussein"},
    {"Vanessa", "Jordi", "Aruna", "Maarten"},
};

// By row (1 to 3) and variant.
const char* const bestemmingen[3][4] = {
    {"Maastricht", "Middelburg", "Venlo", "Groningen"},
    {"Leeuwarden", "Nijmegen", "Arnhem", "Den Helder"},
    {"Den Bosch", "Den Haag", "Rotterdam", "Utrecht"},
};

struct Tijd {
    int uur, minuut;
};

// Minutes past the hour carried into hours, one step of each size at most; the sums stay below
// six hours, so the minute ends below 60.
Tijd doortellen(int uur, int minuten) {
    // Example: 9:50 plus 2 hours, 3 quarters and 20 minutes is 50 + 235 = 285 minutes past 9; the
    // steps of 5 and 4 hours do not fit, the 4-hour step of 240 does not fit either, so 3 hours
    // takes 180...
    for (int uren = 5; uren >= 1; --uren)
        if (minuten >= 60 * uren) {
            minuten -= 60 * uren;
            uur += uren;
        }
    return {uur, minuten};
}

QString aankomst(int uur, int minuut) {
    return getal(uur) + ":" + tijdtekst::tweeCijfers(minuut) + " uur";
}

} // namespace

void M_trein_06_04_click(Oefening& o) {
    const int variant = o.variant(4);
    const bool meisje = variant % 2 == 1;

    o.reseed();
    const QString reiziger = QLatin1String(reizigers[o.trek(5, 1) - 1][variant - 1]);
    const QString zij = meisje ? QStringLiteral("zij") : QStringLiteral("hij");
    o.reseed();
    const QString bestemming = QLatin1String(bestemmingen[o.trek(3, 1) - 1][variant - 1]);
    o.reseed();
    // T is 1 to 3 hours, Q is 1 or 3 quarters, D is 10, 20 or 30 minutes, H is 6 to 16 and M is 1
    // to 59, so the sum passed to doortellen is at most 314 minutes.
    const int T = o.trek(3, 1);
    const int Q = o.trek(2, 0) * 2 + 1;
    const int D = o.trek(3, 0) * 10 + 10;
    const int H = o.trek(11, 6);
    const int M = o.trek(59, 1);

    // The board pads hour and minute to two digits, while the question writes the hour unpadded,
    // so hours 6 to 9 appear with a leading zero only on the board.
    const QString bordUur = tijdtekst::tweeCijfers(H);
    const QString bordMinuut = tijdtekst::tweeCijfers(M);
    const Tijd juist = doortellen(H, M + 60 * T + 15 * Q + D);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.lineStep(300, 300, 4800, 1400, paletteColor(14), Box::Filled);
    pic.lineStep(400, 400, 4600, 1200, paletteColor(15), Box::Filled);
    pic.lineStep(1300, 300, 100, -300, paletteColor(14), Box::Filled);
    pic.lineStep(3950, 300, 100, -300, paletteColor(14), Box::Filled);
    pic.setDrawWidth(1);
    pic.lineStep(3900, 600, 800, 800, paletteColor(0), Box::Outline);
    pic.lineStep(2000, 600, 1700, 300, paletteColor(0), Box::Outline);
    pic.lineStep(2000, 1100, 1700, 300, paletteColor(0), Box::Outline);
    const auto print = [&](double grootte, int kleur, double x, double y, const QString& tekst) {
        pic.setFontSize(grootte);
        pic.setForeColor(paletteColor(kleur));
        tekenen::printOp(pic, x, y, tekst);
    };
    print(12, 1, 500, 600, "RICHTING");
    print(12, 1, 2150, 600, bestemming);
    print(12, 12, 500, 1100, "VERTREK");
    print(12, 12, 2150, 1100, bordUur + ":" + bordMinuut + " uur");
    print(9, 0, 4000, 600, "perron");
    o.reseed();
    // The platform number, 2 to 9, is only drawn; no answer uses it.
    print(24, 0, 4000, 800, str(o.trek(8, 2)));

    o.vraagtekst = {reiziger + " gaat om" + str(H) + ":" + bordMinuut + " uur per trein",
                    "naar " + bestemming + ". De treinreis zelf duurt",
                    getal(T) + " uur en" + str(Q) + " kwartier.",
                    "De trein heeft echter onderweg",
                    getal(D) + " minuten vertraging.",
                    "Hoe laat komt " + zij + " in " + bestemming + " aan?"};

    // Without the delay 10 to 30 minutes early, an hour off, or 10 to 30 minutes late: the four
    // always differ.
    o.antwoord1 = aankomst(juist.uur, juist.minuut);
    const Tijd zonder = doortellen(H, M + 60 * T + 15 * Q);
    o.antwoord2 = aankomst(zonder.uur, zonder.minuut);
    o.reseed();
    // Answer 3 is one hour earlier or later, with the same minute.
    o.antwoord3 = aankomst(juist.uur - 1 + 2 * o.trek(2, 0), juist.minuut);
    // Answer 4 adds 10, 20 or 30 minutes; since the minute starts below 60, one carry is enough.
    int m = juist.minuut + 10 + 10 * o.trek(3, 0), h = juist.uur;
    if (m >= 60) {
        m -= 60;
        ++h;
    }
    o.antwoord4 = aankomst(h, m);

    // J is the whole journey in minutes: T = 2, Q = 3, D = 20 gives 120 + 45 + 20 = 185, written
    // as 3 hours and 5 minutes.
    const int J = 60 * T + 15 * Q + D;
    o.uitlegtekst = {
        "Je kunt het best eerst de totale reistijd uitrekenen.",
        "De reistijd is" + str(T) + " uur +" + str(Q) + " kwartier +" + str(D) + " minuten.",
        "Dat is dus" + str(60 * T) + " +" + str(15 * Q) + " +" + str(D) + " =" + str(J) + " minuten.",
        "Je kunt ook zeggen: de reistijd is" + str(J / 60) + " uur en" + str(J - 60 * (J / 60)) + " minuten.",
        "Dit tel je op bij " + bordUur + ":" + bordMinuut + " uur, zodat je komt bij " + o.antwoord1 + "."};

    // The hint wording follows the same odd/even split as the traveller's gender.
    if (meisje) {
        o.hulptekst1[1] = "Bereken eerst de reistijd.";
        o.hulptekst2 = {"Reken eerst de totale reistijd uit en vergeet", "daarbij de vertraging niet."};
    } else {
        o.hulptekst1 = {"Om te beginnen moet je eerst de reistijd", "uitrekenen."};
        o.hulptekst2 = {"Je moet eerst de totale reistijd uitrekenen",
                        "en daarbij de vertraging niet vergeten...."};
    }
}
