/*
 * Builds a multiple-choice exercise on the date by which library books must be returned, from a
 * loan date and a loan term of variant + 2 weeks. The loan month and day are drawn and the term in
 * days is added; a sum past the month's end moves into the next month. The right date goes into
 * answer 1, and three other days of the return month go into answers 2 to 4. The picture shows the
 * loan card. Whether the return falls in the next month decides the explanation and the second
 * hint.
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

// Januari to oktober; februari always has 28 days.
constexpr int dagenIn[10] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31};

} // namespace

void L_boeken_06_04_click(Oefening& o) {
    const int variant = o.variant(3);
    const int w = variant + 2;

    int m = 0, d = 0, e = 0, terugmaand = 0;
    do {
        o.reseed();
        m = o.trek(10, 1);
        d = o.trek(15, 1);
        // For example, month 2, day 10 and three weeks give e = 31, which is past that month's 28
        // days, so the return is day 3 of the next month.
        e = 7 * w + d;
        terugmaand = m;
        if (e > dagenIn[m - 1]) {
            e -= dagenIn[m - 1];
            terugmaand = m + 1;
        }
        o.reseed();
        // The first of the month would leave no earlier day in it for the wrong answers.
    } while (e == 1);
    const QString maandnaam = tijdtekst::maand(terugmaand);
    const auto datum = [&](int dag) { return str(dag) + " " + maandnaam; };
    o.antwoord1 = datum(e);

    // Wrong days stay inside the return month: after the right one early in the month, before
    // it late in the month, otherwise on either side.
    for (int k = 1; k <= 3; ++k) {
        // For days 2 to 4 the wrong answers are the three days after, and for days 26 and up the
        // three days before, so every wrong day stays between 2 and 28 and exists in any month.
        int fout = 0;
        // In the middle of the month, the term 2 x k x trek(2, 0) turns e - k into e + k when the
        // draw is 1.
        if (e <= 4)
            fout = e + k;
        else if (e >= 26)
            fout = e - k;
        else
            fout = e - k + 2 * k * o.trek(2, 0);
        o.antwoord(k + 1) = datum(fout);
    }

    o.reseed();
    // Whether the pupil in the question is a girl or a boy is left to chance; this picks the
    // question text and the pronoun in the explanation.
    const bool meisje = o.rnd() <= 0.5f;

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.lineStep(500, 50, 4250, 1900, paletteColor(15), Box::Filled);
    for (int i = 0; i <= 5; ++i)
        pic.lineStep(1000, 300 + 300 * i, 3200, 0, paletteColor(12));
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(10);
    pic.setBold(false);
    const QString uitleenmaand = tijdtekst::maand(m);
    tekenen::printOp(pic, 1000, 690, "UITGELEEND:");
    tekenen::printOp(pic, 1300, 990, str(d) + " " + uitleenmaand + " " + getal(2000 + variant));
    tekenen::printOp(pic, 1300, 1290, " uitleentermijn:" + str(w) + " " + "weken");

    if (meisje)
        o.vraagtekst = {"Een meisje neemt een paar",
                        "boeken mee van de bibliotheek.",
                        "Hiernaast zie je het kaartje",
                        "dat in de bibliotheek voor haar",
                        "ingevuld is.",
                        "Op welke datum moet zij de boeken",
                        "weer ingeleverd hebben?"};
    else
        o.vraagtekst = {"Een jongen neemt een paar",
                        "boeken mee van de bibliotheek.",
                        "Hiernaast zie je het kaartje",
                        "dat in de bibliotheek voor hem",
                        "ingevuld is.",
                        "Op welke datum moet hij ze",
                        "weer ingeleverd hebben?"};

    // True exactly when the loan term runs past the end of the loan month.
    const bool volgendeMaand = terugmaand != m;
    const QString meegegeven = "Op" + str(d) + " " + uitleenmaand + " worden de boeken meegegeven.";
    // The days left in the loan month plus e days in the next one make up the 7 x w days.
    if (volgendeMaand)
        o.uitlegtekst = {meegegeven, "Die" + str(w) + " weken hebben" + str(7 * w) + " dagen. Tot het",
                         "einde van de maand duurt het nog" + str(dagenIn[m - 1] - d) + " dagen.",
                         "De volgende " + getal(e) + " dagen zitten dus in de", "volgende maand."};
    else
        o.uitlegtekst = {
            meegegeven, "Dus na" + str(w) + " weken (" + getal(7 * w) + " dagen) is het" + o.antwoord1 + ".",
            QString(meisje ? "Zij" : "Hij") + " moet de boeken dus dezelfde maand nog terugbrengen."};

    switch (variant) {
    case 1:
        // Only the first line of the first hint changes; the second hint depends on whether the
        // return falls in the next month.
        o.hulptekst1[1] = "Hoeveel dagen mag het uitlenen duren?";
        o.hulptekst2 = {"Ga na hoeveel dagen het uitlenen mag duren",
                        volgendeMaand ? "en bedenk hoeveel dagen er in die maand zitten."
                                      : "en tel dat aantal op bij de datum van uitlenen..."};
        break;
    case 2:
        o.hulptekst1[1] = "Je moet van de weken eerst dagen maken...";
        o.hulptekst2 = {"Je moet van de weken eerst dagen maken en dan",
                        volgendeMaand ? "kijken hoeveel dagen er in die maand zitten."
                                      : "dat aantal optellen bij de datum van uitlenen."};
        break;
    default:
        o.hulptekst1[1] = "Heb je de uitleentermijn wel in dagen omgezet?";
        if (volgendeMaand)
            o.hulptekst2 = {"Ga na hoeveel dagen het uitlenen mag duren en",
                            "bekijk hoeveel dagen er in die maand zitten."};
        else
            o.hulptekst2 = {"Ga na hoeveel dagen het uitlenen mag duren",
                            "en tel dat aantal op bij de datum van uitlenen..."};
        break;
    }
}
