/*
 * Builds a subtraction of a fraction of litres from an amount with a decimal comma, shown as a
 * drum of oil draining into a bucket. All amounts are whole numbers of quarter litres. kommavorm
 * and breukvorm turn such a count into comma or fraction notation, so the drawn A and B, their
 * difference and the wrong answers need no rounding. The variant picks the oil colour, which
 * answers are written as fractions, and the help-text set.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;

namespace {

// Amounts are counted in quarter litres, so every sum is exact.
QString kommavorm(int kwarten) {
    static const char* const rest[4] = {"", ",25", ",5", ",75"};
    // For 203 quarters the whole part is 50 and the remainder 3, giving "50,75".
    return getal(kwarten / 4) + QLatin1String(rest[kwarten % 4]);
}

QString breukvorm(int kwarten) {
    // Indexed by the quarter remainder; entry 0 is not used, since remainder 0 prints only the
    // whole part.
    static constexpr int tekens[4] = {0, 188, 189, 190};
    // For example, 101 quarters gives "25" followed by the character from tekens[1].
    return kwarten % 4 == 0 ? getal(kwarten / 4) : getal(kwarten / 4) + tekst::teken(tekens[kwarten % 4]);
}

} // namespace

void M_olievat_03_06_click(Oefening& o) {
    const int variant = o.variant(5);
    static constexpr int olie[5] = {0, 4, 8, 4, 8};
    static constexpr int hulpset[5] = {1, 2, 3, 1, 2};
    const QColor oliekleur = paletteColor(olie[variant - 1]);

    o.reseed();
    int A = 0, B = 0;
    // Redraws until A exceeds B by at least 80 quarters (20 litres) and A, B and their difference
    // each have a quarter remainder, so no amount and no answer is whole.
    do {
        A = 51 + o.trek(200, 0);
        B = 51 + o.trek(100, 0);
    } while (A - B < 80 || A % 4 == 0 || B % 4 == 0 || (A - B) % 4 == 0);

    auto& pic = o.plaatje;
    const QColor zwart = paletteColor(0), grijs = paletteColor(7), geel = paletteColor(14),
                 blauw = paletteColor(1);
    pic.setDrawWidth(2);
    pic.setBackColor(grijs);
    // The drum outline runs from x 2400 to 3200 and y 250 to 1450; the grey stroke at x 3200 below
    // paints over a piece of its right edge, where the pipe strokes start at 3203.
    pic.lineStep(2400, 250, 800, 1200, zwart, platform::Box::Outline);
    pic.lineStep(3203, 1400, 170, 0, zwart);
    pic.lineStep(3203, 1450, 100, 0, zwart);
    pic.lineStep(3373, 1400, 0, 60, zwart);
    pic.lineStep(3303, 1450, 0, 20, zwart);
    pic.lineStep(3200, 1430, 0, -10, grijs);
    pic.lineStep(3310, 1360, 0, -30, geel);
    pic.lineStep(3310, 1416, 0, 4, geel);
    pic.lineStep(3310, 1330, 60, 0, geel);
    // The bucket is three sides of a box from x 3000 to 4000, open at its top at y 1600.
    pic.lineStep(3000, 1600, 0, 300, blauw);
    pic.lineStep(3000, 1900, 1000, 0, blauw);
    pic.lineStep(4000, 1900, 0, -300, blauw);
    pic.lineStep(2430, 380, 740, 1050, oliekleur, platform::Box::Filled);
    pic.setDrawWidth(2);
    pic.lineStep(3170, 1420, 100, 0, oliekleur);
    pic.setDrawWidth(1);
    // The top of the drum emptied and the bucket filled: 600 one-pixel lines each, one twip
    // (0.3 twip in the bucket) apart, fill exactly these two boxes on the picture's pixel grid.
    pic.line(2430, 350 + 1, 2430 + 755, 350 + 600, grijs, platform::Box::Filled);
    pic.line(3020, 1870 - 0.3 * 600, 3020 + 965, 1870 - 0.3 * 1, oliekleur, platform::Box::Filled);

    o.vraagtekst = {"Een olievat bevatte eerst",
                    kommavorm(A) + " liter olie.",
                    "Een automonteur liet daar " + breukvorm(B) + " liter",
                    "uit lopen.",
                    "Hoeveel liter olie zit er nog",
                    "in het olievat?"};

    const int D = A - B;
    // W1 is a quarter litre off, W2 a whole litre off, and W3 adds instead of subtracting.
    const int W1 = o.rnd() < 0.5f ? D - 1 : D + 1;
    const int W2 = o.rnd() < 0.5f ? D + 4 : D - 4;
    const int W3 = A + B;
    const int waarden[4] = {D, W1, W2, W3};
    // Which answers are written as a fraction, by variant.
    const bool breukvormen[2][4] = {{true, true, false, false}, {false, true, false, true}};
    // Variant 2 writes answers 2 and 4 as fractions; every other variant writes answers 1 and 2
    // that way.
    const bool* vorm = breukvormen[variant == 2 ? 1 : 0];
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = (vorm[i - 1] ? breukvorm(waarden[i - 1]) : kommavorm(waarden[i - 1])) + " liter";

    o.uitlegtekst = {
        "Om deze som te maken moet je gelijksoortige breuken",
        "maken. Maak dus van " + breukvorm(B) + " een breuk met een komma.",
        "Dat wordt dus " + kommavorm(B) + " liter.", "Dit moet je aftrekken van " + kommavorm(A) + " liter.",
        variant == 2 ? "Dan krijg je " + o.antwoord1 + "."
                     : "Dan krijg je " + kommavorm(D) + " liter, wat gelijk is aan " + o.antwoord1 + "."};

    // Variants 1 and 4 use set 1, variants 2 and 5 set 2, and variant 3 the default set.
    switch (hulpset[variant - 1]) {
    case 1:
        o.hulptekst1 = {"Maak van de streepbreuk een kommagetal."};
        o.hulptekst2 = {"Maak een kommagetal van die streepbreuk en", "doe dan de aftrekking."};
        break;
    case 2:
        o.hulptekst1 = {"Maak een kommagetal van die streepbreuk."};
        o.hulptekst2 = {"Maak van die streepbreuk een kommagetal en",
                        "trek dan de twee kommagetallen van elkaar af."};
        break;
    default:
        o.hulptekst1 = {"Maak van de streepbreuk een kommagetal."};
        o.hulptekst2 = {"Maak een kommagetal van die streepbreuk en", "trek ze dan van elkaar af."};
        break;
    }
}
