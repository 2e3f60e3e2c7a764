/*
 * Builds a written multiplication exercise. The first factor has hundreds, tens and units digits
 * that all differ, the second has two digits, and both are drawn in columns in the picture. The
 * product and three near misses become the four answers. The explanation walks through the units
 * step and its carry, then replays the full column layout as script commands whose digit strings
 * come from kolomcijfers.
 */
#include "exercises/written/written.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// A number's digits for the worked columns: each followed by two blanks, or with two blanks
// only between them.
QString kolomcijfers(const QString& cijfers, bool naLaatste) {
    // Example: "615" gives "6  1  5" without blanks after the last digit, and "6  1  5  " with
    // them.
    QString t;
    for (qsizetype i = 0; i < cijfers.size(); ++i) {
        t += cijfers[i];
        if (naLaatste || i + 1 < cijfers.size()) t += QStringLiteral("  ");
    }
    return t;
}

} // namespace

void M_maal_12_02_click(Oefening& o) {
    const int variant = o.variant(3);

    int a = 0, b = 0, ah = 0, at = 0, au = 0, bt = 0, bu = 0;
    for (;;) {
        o.reseed();
        a = o.trek(900, 100);
        au = a % 10;
        at = a / 10 % 10;
        ah = a / 100;
        b = o.trek(90, 10);
        bu = b % 10;
        bt = b / 10;
        // Redraws until a's three digits differ from one another and b's units digit is neither
        // zero nor equal to its tens digit.
        if (at != au && ah != au && ah != at && bu != 0 && bt != bu) break;
    }
    const int p = a * b;

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(2));
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(12);
    const auto cijfer = [&pic](int x, int y, int c) {
        pic.setCurrent(x, y);
        pic.print(getal(c));
    };
    // a goes on the top row and b on the row below, one digit every 300 twips, so both units share
    // the column at x 2600; the filled strip drawn after them is the rule under the sum.
    cijfer(2000, 200, ah);
    cijfer(2300, 200, at);
    cijfer(2600, 200, au);
    cijfer(2300, 500, bt);
    cijfer(2600, 500, bu);
    pic.lineStep(1900, 840, 1000, 20, pic.foreColor(), platform::Box::Filled);
    pic.setCurrent(3000, 500);
    pic.print("x");

    o.reseed();
    // Each wrong answer moves p by a fixed step either way: a draw of 0 gives p - 10, p - 100 or p
    // - 50, and a draw of 1 gives p + 10, p + 100 or p + 50.
    const int antwoord[4] = {p, o.trek(2, 0) * 20 + (p - 10), o.trek(2, 0) * 200 + (p - 100),
                             o.trek(2, 0) * 100 + (p - 50)};
    for (int i = 0; i < 4; ++i)
        o.antwoord(i + 1) = tekst::puntVoorLaatsteDrie(antwoord[i]);

    o.vraagtekst[2] = "Hiernaast zie je twee";
    o.vraagtekst[3] = "getallen onder elkaar";
    o.vraagtekst[4] = "staan.";
    o.vraagtekst[6] = "Bereken de uitkomst.";

    const int eenheden = bu * au;
    // p's units digit equals that of bu x au: with 7 x 8 = 56 the product ends in 6 and 5 is
    // carried.
    const QChar U = o.antwoord1.back();
    o.uitlegtekst[1] = "Je moet de twee getallen vermenigvuldigen.";
    if (eenheden >= 10) {
        const QString C = getal(eenheden / 10);
        o.uitlegtekst[2] =
            "Begin met de eenheden, dus" + str(bu) + " x" + str(au) + " = " + U + " en " + C + " onthouden.";
        o.uitlegtekst[3] = "Daarna doe je" + str(bu) + " x" + str(at) + " met daarbij " + C +
                           " optellen, enzovoort." + QString(41, QLatin1Char(' '));
    } else {
        o.uitlegtekst[2] = "Begin met de eenheden, dus" + str(bu) + " x" + str(au) + " = " + U + ".";
        o.uitlegtekst[3] = "Dan doe je" + str(bu) + " x" + str(at) + ", enzovoort.";
    }
    o.uitlegtekst[4] = "Hierboven zie je hoe de hele vermenigvuldiging";
    o.uitlegtekst[5] = "uitgevoerd moet worden.";

    // The partial products and the product, their units under the units of the question.
    const QString p1 = getal(a * bu), p2 = getal(a * bt) + "0", product = getal(p);
    // Example: 123 x 45 gives p1 "615" (three long, printed at 2060), p2 "4920" (four long, at
    // 1820) and product "5535" (four long, so the rule from 1600 and the digits from 1800).
    o.uitlegscript = {
        p1.size() == 3 ? "PRINT_2060_900_14_12_" + kolomcijfers(p1, false)
                       : "PRINT_1820_900_14_12_" + kolomcijfers(p1, true),
        (p2.size() == 4 ? "PRINT_1820_1200_14_12_" : "PRINT_1580_1200_14_12_") + kolomcijfers(p2, true),
        product.size() == 4 ? "LINE_1600_1540_1320_20_14_BF_0" : "LINE_1300_1540_1620_20_14_BF_0",
        (product.size() == 4 ? "PRINT_1800_1600_14_12_" : "PRINT_1580_1600_14_12_") +
            kolomcijfers(product, false)};

    if (variant == 1) {
        o.hulptekst1 = {"Je moet vermenigvuldigen."};
        o.hulptekst2 = {"Als je gaat vermenigvuldigen, begin dan", "met de eenheden."};
    } else {
        o.hulptekst1 = {"Je moet vermenigvuldigen..."};
        o.hulptekst2 = {"Bij vermenigvuldigen moet je bij de", "eenheden beginnen."};
    }
}
