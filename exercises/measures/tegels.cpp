/*
 * Builds a tiling exercise on a metre grid. It draws a grey a by b rectangle, a right triangle
 * with horizontal side c and height b on its right, and a yellow d by e shed inside the rectangle
 * whose floor is left out. The right area is rectangle plus triangle minus shed. The three wrong
 * answers forget the shed, take the triangle as a c by c square, or take it as a b by c rectangle
 * and also forget the shed; fouttekst2 to 4 explain them in that order. The variant flips the
 * triangle and picks the wording.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

#include <array>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

QString vierkanteMeters(int m2) {
    return getal(m2) + " m" + tekst::teken(178);
}

} // namespace

void Z_tegels_07_12_click(Oefening& o) {
    const int variant = o.variant(2);
    auto& pic = o.plaatje;

    // a by b the rectangle, c the triangle's horizontal side, d by e the shed at (f, g) in it.
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    std::array<int, 4> waarden{};
    for (;;) {
        o.reseed();
        a = o.trek(6, 10);
        b = o.trek(3, 5);
        // c is even, so q = b*c/2 is exact.
        c = o.trek(6, 1) * 2;
        if (a + c > 18) continue;
        d = o.trek(5, 3);
        // The shed is at most half the rectangle in each direction, and with d+f < a and e+g < b
        // it ends inside the rectangle.
        if (2 * d > a) continue;
        e = o.trek(3, 2);
        if (2 * e > b) continue;
        f = o.trek(6, 1);
        if (d + f >= a) continue;
        g = o.trek(6, 1);
        if (e + g >= b) continue;
        const int p = a * b, q = b * c / 2, s = d * e;
        // Example: a=12, b=6, c=4, d=3, e=2 gives p=72, q=12, s=6 and answers 78, 84, 82, 96; a
        // draw with any two equal is rejected.
        waarden = {p + q - s, p + q, p + c * c - s, p + b * c};
        if (allemaalVerschillend(waarden)) break;
    }
    const int p = a * b, q = b * c / 2, t = p + q, s = d * e;
    // Centres the figure on the grid of 20 by 7 cells of 250 by 240; with a+c = 16 the shape
    // starts (21-16)/2 = 2 cells from the left line.
    const int x1 = 180 + 250 * ((21 - a - c) / 2);
    const int y1 = 180 + 240 * ((8 - b) / 2);

    const QColor blauw = paletteColor(1);
    for (int i = 0; i <= 20; ++i)
        pic.lineStep(180 + 250 * i, 0, 0, 2100, blauw);
    for (int j = 0; j <= 7; ++j)
        pic.lineStep(0, 180 + 240 * j, 5500, 0, blauw);

    pic.setDrawWidth(1);
    const QColor grijs = paletteColor(7);
    pic.lineStep(x1, y1, 250 * a, 240 * b, grijs, platform::Box::Filled);
    for (int k = 0; k <= 150; ++k) {
        // 151 filled strips from the rectangle's right edge build the triangle; in variant 1 they
        // grow downwards so the long side is at the bottom, in variant 2 they shrink.
        const double lengte = variant == 1 ? 250.0 * c * k / 150 : 250.0 * c * (150 - k) / 150;
        pic.lineStep(x1 + 250 * a, y1 + 240.0 * b * k / 150, lengte, 0, grijs, platform::Box::Filled);
    }
    pic.lineStep(x1 + 250 * f, y1 + 240 * g, 250 * d, 240 * e, paletteColor(14), platform::Box::Filled);
    for (int m = 1; m <= d - 1; ++m)
        pic.lineStep(x1 + 250 * (f + m), y1 + 240 * g, 0, 240 * e + 10, blauw);
    for (int m = 1; m <= e - 1; ++m)
        pic.lineStep(x1 + 250 * f, y1 + 240 * (g + m), 250 * d + 15, 0, blauw);

    const QString m2 = " m" + tekst::teken(178);
    o.vraagtekst = {"Een bouwterrein (grijs) met een grootste",
                    "lengte van" + str(a + c) + " m en een kleinste",
                    "lengte van" + str(a) + " m wordt betegeld.",
                    "De vloer van de schuur (geel) hoeft niet",
                    "gedaan te worden. ",
                    "Hoeveel" + m2 + " tegels is nodig?",
                    "E" + tekst::teken(233) + "n hokje is 1 bij 1 meter."};

    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = vierkanteMeters(waarden[i - 1]);

    if (variant == 1) {
        o.fouttekst2 = {"Heb je soms vergeten de oppervlakte van de schuur", "ervan af te halen?"};
        o.fouttekst3 = {"Je hebt de oppervlakte van het driehoekige", "stukje niet goed berekend...",
                        "Neem een ander antwoord."};
        o.fouttekst4 = {"Je moet op twee dingen letten: er zit een",
                        "driehoekig stuk in en je moet de oppervlakte", "van de schuur ervan af halen.",
                        "Kies een ander antwoord."};
    } else {
        o.fouttekst2 = {"Heb je aan de schuur gedacht...?"};
        o.fouttekst3 = {"Je hebt wel aan de schuur gedacht, maar niet de",
                        "oppervlakte van het driehoekige stuk goed", "berekend.",
                        "Kies een ander antwoord..."};
        o.fouttekst4 = {"Je hebt je vergist bij het berekenen van de oppervlakte ",
                        "van de driehoek en je hebt de oppervlakte van de", "schuur er niet af gehaald."};
    }

    // Script line along the seam between rectangle and triangle, from (x1+250a, y1) down 240*b.
    o.uitlegscript[1] = "LINE_" + getal(x1 + 250 * a) + "_" + getal(y1) + "_0_" + getal(240 * b) + "_8_BF_2";

    o.uitlegtekst = {
        "Aan de rechter kant zit een driehoek. De oppervlakte",
        "daarvan is " + tekst::teken(189) + " x" + str(c) + " x" + str(b) + " =" + str(q) + m2 +
            ". De oppervlakte van het",
        "lichtgrijze stuk is" + str(b) + " x" + str(a) + " =" + str(p) + m2 + ". Dat is bij elkaar",
        "dus:" + str(p) + " +" + str(q) + " =" + str(t) + m2 + ". De schuur hoeft niet, dus gaat er",
        "af:" + str(d) + " x" + str(e) + " =" + str(s) + m2 + ". Blijft over:" + str(t) + " -" + str(s) +
            " =" + str(t - s) + m2 + " tegels."};
}
