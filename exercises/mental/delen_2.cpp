/*
 * Builds a timed division exercise in four forms: a dividend split into a thousands part and a
 * small part (variant 1), a divisor 0,d (variant 2), a divisor 10 x d (variant 3), or a dividend
 * just below a round hundred (variant 4). The loop draws until the numbers divide evenly in the
 * way the form needs. The answers are then made from the whole quotient by moving the comma or
 * appending zeros, and all of them pass through tekst::duizend. The explanation retells the
 * shortcut with the same values.
 */
#include "exercises/mental/mental.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;

namespace {

// A product of the divisor and a digit from 2 to 9 that is at least 10 and does not end in 0.
bool trekProduct(Oefening& o, int d, int& product) {
    product = o.trek(8, 2) * d;
    return product >= 10 && product % 10 != 0;
}

} // namespace

void M_delen_2_09_06_click(Oefening& o) {
    const int variant = o.variant(4);
    o.tijdslimiet = variant == 1 ? 10 : 15;

    int d = 0, p1 = 0, p2 = 0, deeltal = 0, quotient = 0, honderd = 0;
    bool groot = false, tienvoud = false;
    for (;;) {
        o.reseed();
        d = o.trek(8, 2);
        if (variant == 1 || variant == 3) {
            if (!trekProduct(o, d, p1) || !trekProduct(o, d, p2)) continue;
            groot = o.rnd() >= 0.5f;
            // p1 and p2 are both multiples of d and p2 is below 100, so the two parts divide
            // separately: d = 7, p1 = 56 and p2 = 21 give 56021 : 7 = 8000 + 3 = 8003.
            deeltal = p1 * (groot ? 10000 : 1000) + p2;
        } else if (variant == 2) {
            if (!trekProduct(o, d, p1)) continue;
            tienvoud = o.rnd() >= 0.5f;
            // For example, d = 7 and p1 = 21 ask 21 : 0,7 with answer maal(1) = 30; with tienvoud
            // the question is 210 : 0,7 = 300.
            deeltal = tienvoud ? 10 * p1 : p1;
        } else {
            honderd = o.trek(9, 0) * 100 + 100;
            // deeltal is divisible by d only when honderd is. For example, d = 4, honderd = 800
            // and one d below give 796 : 4 = 199.
            deeltal = honderd - o.trek(2, 1) * d;
            // Only a whole quotient of three digits is taken.
            if (deeltal % d != 0 || deeltal / d < 100 || deeltal / d > 999) continue;
        }
        break;
    }
    quotient = deeltal / d;
    const QString q = tekst::getal(quotient);
    QString deler = str(d);
    // The quotient with the comma k places to the left, and k places to the right.
    const auto gedeeld = [quotient](int k) { return tekst::vasteDecimalen(quotient, k); };
    const auto maal = [quotient](int k) {
        std::int64_t w = quotient;
        while (k-- > 0)
            w *= 10;
        return tekst::getal(w);
    };

    switch (variant) {
    case 1:
        o.antwoord1 = q;
        // Each wrong answer shifts the correct one by 10, 100 or 1000, in a direction picked by
        // its own coin.
        o.antwoord2 = o.rnd() < 0.5f ? gedeeld(1) : maal(1);
        o.antwoord3 = o.rnd() < 0.5f ? gedeeld(2) : maal(2);
        o.antwoord4 = o.rnd() < 0.5f ? gedeeld(3) : maal(3);
        break;
    case 2: {
        o.antwoord1 = maal(1);
        deler = " " + tekst::vasteDecimalen(d, 1);
        o.antwoord2 = q;
        o.antwoord3 = maal(2);
        const bool laag = o.rnd() < 0.5f;
        if (!tienvoud)
            o.antwoord4 = laag ? "0," + q.left(1) : maal(3);
        else
            o.antwoord4 = laag ? q.left(1) : maal(3);
        break;
    }
    case 3:
        // With the divisor 10 x d, the answer is the quotient with one decimal, for example 56021
        // : 70 = 800,3.
        o.antwoord1 = gedeeld(1);
        deler = str(10 * d);
        o.antwoord2 = o.rnd() < 0.5f ? q : gedeeld(2);
        o.antwoord3 = o.rnd() < 0.5f ? maal(1) : gedeeld(3);
        o.antwoord4 = maal(2);
        break;
    default: {
        o.antwoord1 = q;
        // antwoord2 lies below the quotient and antwoord3 above it. antwoord4 is at least 6 away,
        // on a side picked by a coin.
        o.antwoord2 = tekst::getal(quotient - 1 - o.trek(5, 0));
        o.antwoord3 = tekst::getal(quotient + 1 + o.trek(5, 0));
        const bool lager = o.rnd() < 0.5f;
        o.antwoord4 = tekst::getal(lager ? quotient - 6 - o.trek(5, 0) : quotient + 6 + o.trek(5, 0));
        break;
    }
    }
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = tekst::duizend(o.antwoord(i));

    auto& pic = o.plaatje;
    tekenen::snelbord(
        pic, 12, {{1200, 600, "Hoeveel is " + tekst::puntVoorLaatsteDrie(deeltal) + " :" + deler + " ?"}});

    o.vraagtekst[2] = "Kijk hiernaast...";
    o.vraagtekst[4] = "Je hebt niet veel tijd!";

    const QString antwoord = o.antwoord1;
    // The first part of the dividend, its thousands.
    const int duizendtal = groot ? 10000 : 1000;
    switch (variant) {
    case 1:
        o.uitlegtekst = {"Bij deze som moet je eerst het deeltal splitsen en",
                         "dan pas delen. Dus je doet eerst" + tekst::duizendStr(p1 * duizendtal) + " :" +
                             str(d) + " =" + tekst::duizendStr(p1 / d * duizendtal),
                         "en daarna nog" + str(p2) + " :" + str(d) + " =" + str(p2 / d) + ".",
                         "Samen is dat " + antwoord + "."};
        break;
    case 2:
        o.uitlegtekst = {"Je kunt het beste het deeltal en de deler met 10",
                         "vermenigvuldigen. Je krijgt dan mooie ronde getallen.",
                         "Dan wordt het dus " + tekst::puntVoorLaatsteDrie(tekst::getal(deeltal) + "0") +
                             " : " + tekst::getal(d) + " = " + antwoord + "."};
        break;
    case 3: {
        // eerste is the thousands part divided by d, for example 56000 : 7 = 8000. The text then
        // divides the whole quotient by 10, because the divisor shown is 10 x d.
        const QString eerste = tekst::puntVoorLaatsteDrie(str(p1 * (groot ? 10000 : 1000) / d));
        o.uitlegtekst = {"Splits het deeltal eerst in twee stukken en deel het",
                         "eerste stuk door" + str(d) + ", dus" + tekst::duizendStr(p1 * duizendtal) + " :" +
                             str(d) + " =" + eerste + " en",
                         "daarna" + str(p2) + " :" + str(d) + " =" + str(p2 / d) + ". Samen is dat " +
                             tekst::puntVoorLaatsteDrie(quotient) + ".",
                         "Nu moet je dit nog door 10 delen, want uiteindelijk moest",
                         "je niet door" + str(d) + " delen, maar door" + deler + ".",
                         "Het goed antwoord is dus: " + antwoord + "."};
        break;
    }
    default: {
        // rest is the amount taken off the hundred, a multiple of d, so rest / d is whole: 800 -
        // 796 = 4 and 4 : 4 = 1.
        const int rest = honderd - deeltal;
        o.uitlegtekst = {"Kijk goed naar het deeltal. Dat ligt heel dicht bij" + str(honderd) + ".",
                         "Dit kun je makkelijk delen door" + str(d) + ", uitkomst:" + str(honderd / d) + ".",
                         "Je hebt dan echter" + str(rest) + " te veel gedeeld,",
                         "dat moet er weer af. Dus" + str(rest) + " :" + str(d) + " =" + str(rest / d) + ".",
                         "De uitkomst is dus " + antwoord + "."};
        break;
    }
    }
}
