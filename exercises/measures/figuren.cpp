/*
 * Builds the exercise asking which of four figures on a squared grid has the smallest or largest
 * area. trekFiguren draws cell sizes for a right triangle, a trapezoid, a rectangle and a 4 by 5
 * block with a corner taken off, storing twice each area. The click handler redraws these with a
 * position p until figure p is strictly extreme. teken then paints figures, numbers, grid and
 * border.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

struct Figuren {
    // Sizes in grid cells. o1 and o2 pick one of four orientations, s2 is the trapezoid's short
    // side, and a by e is the corner taken off the fixed 4 by 5 block.
    int h1 = 0, w1 = 0, o1 = 0;
    int h2 = 0, w2 = 0, s2 = 0, o2 = 0;
    int h3 = 0, w3 = 0;
    int a = 0, e = 0;
    // Twice each area, so the halves stay whole numbers.
    int dubbel[4] = {};
};

Figuren trekFiguren(Oefening& o) {
    Figuren f;
    f.h1 = o.trek(2, 4);
    f.w1 = o.trek(2, 3);
    f.o1 = o.trek(4, 1);
    f.h2 = o.trek(2, 4);
    f.w2 = o.trek(2, 3);
    f.s2 = o.trek(f.w2 - 1, 1);
    f.o2 = o.trek(4, 1);
    f.h3 = o.trek(2, 3);
    f.w3 = o.trek(3, 2);
    f.a = o.trek(2, 2);
    f.e = o.trek(2, 3);
    f.dubbel[0] = f.h1 * f.w1;
    // This is h2 × (w2 + s2) in another form, twice (long + short) / 2 × height: h2 4, w2 3, s2 1
    // gives 8 + 8 = 16, an area of 8.
    f.dubbel[1] = 2 * f.s2 * f.h2 + f.h2 * (f.w2 - f.s2);
    f.dubbel[2] = 2 * f.w3 * f.h3;
    // The 20 cells of the 4 by 5 block minus the a by e corner: a 2, e 3 gives 2 × 14 = 28.
    f.dubbel[3] = 2 * (4 * 5 - f.a * f.e);
    return f;
}

// Lower left corner of a figure of the given size, centred on its base column.
QPointF hoek(int basis, int breedte, int hoogte) {
    // Each figure is centred in a slot 4 cells wide and 5 high, with the half cell rounded down by
    // the cast. For example, basis 6, width 3 and height 4 give column 6, row 1 and corner (1604,
    // 1640).
    const int c = static_cast<int>(basis + (4 - breedte) / 2.0);
    const int r = static_cast<int>(1 + (5 - hoogte) / 2.0);
    return {170.0 + 239 * c, 1890.0 - 250 * r};
}

// A figure with horizontal top and bottom filled with horizontal lines 10 twips apart: each line
// starts at the left or right edge and runs `lengte(k)` to the right (or left) at height k.
template <typename Lengte>
void gestreept(platform::Picture& pic, QPointF hoek, double hoogte, double breedte, bool rechts,
               const QColor& kleur, Lengte lengte) {
    const double x = hoek.x() + (rechts ? breedte : 0);
    for (int k = 0; k <= hoogte; k += 10) {
        const double d = lengte(k);
        pic.lineStep(x, hoek.y() - k, rechts ? -d : d, 0, kleur);
    }
}

void teken(platform::Picture& pic, const Figuren& f) {
    pic.setDrawWidth(1);

    // The triangle: its right angle bottom left (1), bottom right (2), top left (3), top right (4).
    // B x k / H is worked out as k x (w / h) x 0.956, with 0.956 for 239 / 250.
    const double b1 = 239 * f.w1;
    gestreept(pic, hoek(1, f.w1, f.h1), 250 * f.h1, b1, f.o1 == 2 || f.o1 == 4, paletteColor(12), [&](int k) {
        // With w1 3, h1 4 and k 500, smal = 500 × 0.75 × 0.956 = 358.5 of b1 717. At the top, k
        // 1000 makes smal equal b1, so orientations 1 and 2 end in a point while 3 and 4 end at
        // full width.
        const double smal = k * (double(f.w1) / f.h1) * 0.956;
        return f.o1 <= 2 ? b1 - smal : smal;
    });

    // The trapezoid, its long side at the bottom (1, 2) or the top (3, 4).
    const double b2 = 239 * f.w2, s2 = 239 * f.s2;
    gestreept(pic, hoek(6, f.w2, f.h2), 250 * f.h2, b2, f.o2 == 2 || f.o2 == 4, paletteColor(8), [&](int k) {
        // schuin grows from 0 to 239 × (w2 - s2) at the top, so the stripes shrink from b2 to s2
        // or grow from s2 to b2.
        const double schuin = k * (double(f.w2 - f.s2) / f.h2) * 0.956;
        return f.o2 <= 2 ? b2 - schuin : s2 + schuin;
    });

    const QPointF h3 = hoek(11, f.w3, f.h3);
    pic.lineStep(h3.x(), h3.y(), 239 * f.w3, -250 * f.h3, paletteColor(2), platform::Box::Filled);
    const QPointF h4 = hoek(16, 4, 5);
    pic.lineStep(h4.x(), h4.y(), 956, -1250, paletteColor(13), platform::Box::Filled);
    // The a by e corner is painted over the 4 by 5 block in palette colour 15, leaving the area
    // dubbel[3] counts.
    pic.lineStep(h4.x(), h4.y(), 239 * f.a, -250 * f.e, paletteColor(15), platform::Box::Filled);

    pic.setForeColor(paletteColor(0));
    const double labelX[4] = {700, 1900, 3100, 4300};
    for (int i = 0; i < 4; ++i)
        tekenen::printOp(pic, labelX[i], 1660, tekst::getal(i + 1));

    const QColor grijs = paletteColor(7);
    // The grid is drawn after the figures so its lines cross them and the cells can be counted.
    for (int i = 0; i <= 21; ++i)
        pic.line(170 + 239 * i, 140, 170 + 239 * i, 1890, grijs);
    for (int j = 0; j <= 8; ++j)
        pic.line(170, 140 + 250 * j, 5190, 140 + 250 * j, grijs);

    const QColor rand = paletteColor(8);
    pic.line(0, 0, 5400, 120, rand, platform::Box::Filled);
    pic.line(0, 0, 150, 2100, rand, platform::Box::Filled);
    pic.line(0, 1900, 5400, 2100, rand, platform::Box::Filled);
    pic.line(5200, 0, 5450, 2100, rand, platform::Box::Filled);
}

} // namespace

void M_figuren_07_12_click(Oefening& o) {
    const int variant = o.variant(2);

    Figuren f;
    int p = 0;
    for (;;) {
        o.reseed();
        f = trekFiguren(o);
        o.reseed();
        p = o.trek(4, 1);
        // Figure p must be strictly the smallest (variant 1) or the largest (variant 2).
        bool uiterst = true;
        // Doubled areas keep the order of the areas. With dubbel {12, 16, 24, 28} in variant 1, p
        // 1 is kept while p 2 is redrawn, and a tie for the smallest redraws any p.
        for (int i = 0; i < 4; ++i)
            if (i != p - 1)
                uiterst =
                    uiterst && (variant == 1 ? f.dubbel[p - 1] < f.dubbel[i] : f.dubbel[p - 1] > f.dubbel[i]);
        if (uiterst) break;
    }
    o.goedepositie = static_cast<qint16>(p);
    const QString goed = "figuur " + tekst::getal(p);

    o.vraagtekst = {"Hiernaast zie je vier figuren", "van verschillende vorm.", "Welke van deze vier heeft",
                    variant == 1 ? "de KLEINSTE oppervlakte?" : "de GROOTSTE oppervlakte?"};
    o.vraagtekst[6] = "Elk hokje stelt 1 cm" + tekst::teken(178) + " voor.";

    teken(o.plaatje, f);

    const QString cm2 = " cm" + tekst::teken(178);
    QString t[4];
    for (int i = 0; i < 4; ++i)
        t[i] = tekst::metHalf(f.dubbel[i] / 2.0);
    o.uitlegscript[1] = "PRINT_300_100_12_12_" + t[0] + cm2 + "        " + t[1] + cm2 + "         " + t[2] +
                        cm2 + "          " + t[3] + cm2;

    o.uitlegtekst = {"Het goede antwoord op deze vraag vind je door te kijken",
                     variant == 1 ? "welke figuur het kleinste aantal vierkante centimeters"
                                  : "welke figuur het grootste aantal vierkante centimeters",
                     "inneemt. Soms moet je 'spiegelen', d.w.z. bepaalde",
                     "delen verdubbelen. Hierdoor kun je makkelijk de",
                     "de helft uitrekenen. Het juiste antwoord is " + goed + "."};
    if (variant == 1) {
        o.hulptekst1 = {"Probeer het aantal vierkante centimeters van elke", "te tellen."};
        o.hulptekst2 = {"Soms helpt het, als je een deel van een figuur",
                        "verdubbelt. Dan kan je makkelijker daarvan de helft",
                        "uitrekenen en zie je sneller welke figuur het kleinste",
                        "aantal vierkante centimeters heeft."};
    } else {
        o.hulptekst1 = {"Van elke figuur moet je proberen het aantal vierkante", "centimeters te tellen."};
        o.hulptekst2 = {"Het is vaak handig, als je een deel van een figuur",
                        "verdubbelt. Dan kan daarvan de helft uitrekenen en",
                        "zie je sneller welke figuur het grootste aantal", "vierkante centimeters heeft."};
    }

    // The buttons are the figure names in fixed order; goedepositie alone marks figure p as right.
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = "figuur " + tekst::getal(i);
}
