/*
 * Builds a line-segment exercise: AC is cut into m equal parts, B sits after j of them, and one of
 * AB and AC is given while the other is asked. Odd variants give AB and ask AC, even ones the
 * reverse, and the variant also sets m. The loop draws j and m without a common factor and a part
 * length u, so both lengths are whole multiples of u. The picture, the worked explanation and four
 * consecutive-number choices are then filled from those values.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/fractions/breuken.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekenen::printOp;
using tekst::getal;
using tekst::str;

void L_stukken_03_14_click(Oefening& o) {
    const int variant = o.variant(14);
    const bool ABgegeven = variant % 2 == 1;

    int m = 0, u = 0, j = 0;
    // Redraws until j and m share no factor, so j/m is already in lowest terms; with m = 6, a draw
    // of j = 4 is rejected.
    do {
        o.reseed();
        // m rises with the variant: variants 1 and 2 give 4, variants 13 and 14 give 10.
        m = (variant + 1) / 2 + 3;
        o.reseed();
        u = o.trek(8, 2);
        j = o.trek(m - 2, 2);
    } while (reken::ggd(j, m) > 1);
    // With m = 5, j = 2 and u = 3 this gives AC = 15 and AB = 6.
    const int AC = m * u, AB = j * u;
    const int R = ABgegeven ? AC : AB;

    o.reseed();
    const int g = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(g);

    o.vraagtekst[2] = "Kijk hiernaast...";
    o.vraagtekst[3] = ABgegeven ? "Gegeven is dat het stuk AB" : "Gegeven is dat het stuk AC";
    o.vraagtekst[4] = "een lengte heeft van" + str(ABgegeven ? AB : AC) + ".";
    o.vraagtekst[6] = ABgegeven ? "Hoe lang is het stuk AC?" : "Hoe lang is het stuk AB?";

    auto& pic = o.plaatje;
    const QColor rood = paletteColor(12);
    pic.setBackColor(paletteColor(15));
    pic.setDrawWidth(2);
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(15);
    printOp(pic, 400, 1000, QStringLiteral("A"));
    printOp(pic, 4600, 1000, QStringLiteral("C"));
    // B is placed j/m of the way along the same 4200-unit span the ticks use, shifted 100 units
    // left like the A and C labels.
    printOp(pic, 400 + 4200.0 * j / m, 1000, QStringLiteral("B"));
    pic.lineStep(500, 900, 4200, 0, rood);
    // Draws m + 1 ticks: one at each end and one at each division between.
    for (int i = 0; i <= m; ++i)
        pic.lineStep(500 + 4200.0 * i / m, 800, 0, 200, rood);

    const QString deel = str(j) + "/" + getal(m);
    o.uitlegtekst[1] = "Het stuk AB is het" + deel + " deel van AC.";
    if (ABgegeven) {
        o.uitlegtekst[2] =
            "Dan is 1/" + getal(m) + " van AC gelijk aan" + str(AB) + "/" + getal(j) + " =" + str(u) + ".";
        o.uitlegtekst[3] = "Het hele stuk is dus" + str(m) + " x" + str(u) + " =" + str(AC) + ".";
        o.hulptekst1 = {"Eerst: beschouw AB/AC als een breuk..."};
        o.hulptekst2 = {"Eerst: beschouw AB/AC als een breuk.",
                        "Dan: bekijk de waarde van een stuk tussen twee strepen..."};
    } else {
        o.uitlegtekst[2] =
            "Het hele stuk AC is" + str(AC) + ", dus AB is het" + deel + " deel van" + str(AC) + ".";
        o.uitlegtekst[3] = "AB =" + deel + " x" + str(AC) + " =" + str(AB) + ".";
        o.hulptekst1 = {"Eerste stap: beschouw AB/AC als een breuk..."};
        o.hulptekst2 = {"Eerste stap: beschouw AB/AC als een breuk.",
                        "Tweede stap: bekijk de waarde van een stuk tussen", "twee strepen..."};
    }

    // Choice i shows R + i - g, so position g holds R; with g = 3 and R = 15 the choices read 13,
    // 14, 15, 16.
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = str(R + i - g);
}
