/*
 * Builds a timed division by a one-decimal divisor 0,d, whose answer is ten times the whole
 * quotient; variant 2 adds a zero to the dividend. The wrong answers move that answer by a factor
 * of ten, and all four answers then get thousands points.
 */
#include "exercises/mental/mental.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;

void L_delen_1_09_06_click(Oefening& o) {
    const int variant = o.variant(2);
    o.tijdslimiet = 15;

    int d = 0, deeltal = 0;
    QString deeltalTekst, delerTekst;
    for (;;) {
        o.reseed();
        d = o.trek(8, 2);
        const int p = o.trek(8, 2) * d;
        deeltalTekst = str(p);
        // The dividend must be at least 10 and must not end in 0. For example, d = 4 and p = 28
        // ask 28 : 0,4 with answer 70, or 280 : 0,4 = 700 in variant 2.
        if (deeltalTekst.endsWith(QLatin1Char('0')) || p < 10) continue;
        deeltal = p;
        if (variant == 2) {
            deeltalTekst += QLatin1Char('0');
            deeltal = 10 * p;
        }
        break;
    }
    // The quotient comes from the whole numbers, never from a text read back.
    o.antwoord1 = str(deeltal / d) + "0";
    delerTekst = " 0," + tekst::getal(d);
    o.antwoord2 = o.antwoord1.chopped(1);
    o.antwoord3 = o.antwoord1 + "0";
    o.reseed();
    const bool laag = o.rnd() < 0.5f;
    if (variant == 1)
        o.antwoord4 = laag ? " 0," + o.antwoord1.left(2).trimmed() : o.antwoord1 + "00";
    else
        o.antwoord4 = laag ? o.antwoord1.left(2) : o.antwoord1 + "00";

    o.vraagtekst[2] = "Kijk hiernaast.";
    o.vraagtekst[4] = "Je hebt weinig tijd!";

    auto& pic = o.plaatje;
    tekenen::snelbord(pic, 14, {{1200, 300, "Bereken"}, {1800, 700, deeltalTekst + " :" + delerTekst}});

    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = tekst::puntVoorLaatsteDrie(o.antwoord(i).trimmed());

    // delerTekst.right(1) is the digit d, since d has a single digit.
    o.uitlegtekst = {"Je kunt het beste het deeltal en de deler met 10",
                     "vermenigvuldigen. Je krijgt dan mooie ronde getallen.",
                     "Dan wordt het dus " + tekst::puntVoorLaatsteDrie(10 * deeltal) + " : " +
                         delerTekst.right(1) + " = " + o.antwoord1 + "."};
}
