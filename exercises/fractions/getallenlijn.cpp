/*
 * Builds a number-line exercise: a line from 0 at x 400 to 1 at x 4800, a tick every 440, the
 * tenths written as i over 10, and a framed fraction t/n. One arrow points at t/n and three others
 * stand one, two and three tenths away. The arrows are sorted by x and coloured from left to
 * right, so the right answer's colour follows from its place. The explanation rewrites t/n over
 * the least common multiple of n and 10 and names the tenths it lies between.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <algorithm>
#include <array>

using platform::paletteColor;
using tekenen::printOp;
using tekst::getal;
using tekst::str;

namespace {

// The numerator for denominator n, drawn from the values that make t/n proper and in lowest terms.
int trekTeller(Oefening& o, int n) {
    // Each case yields only numerators coprime to n. For example, n = 8 gives 1, 3, 5 or 7, and n
    // = 9 picks from the row 1, 4, 7 or the row 2, 5, 8.
    switch (n) {
    case 2:
        return 1;
    case 3:
        return o.trek(2, 1);
    case 4:
        return 1 + 2 * o.trek(2, 0);
    case 5:
        return o.trek(4, 1);
    case 6:
        return 1 + 4 * o.trek(2, 0);
    case 7:
        return o.trek(6, 1);
    case 8:
        return 1 + 2 * o.trek(4, 0);
    default: {
        const bool eersteRij = o.rnd() <= 0.5f;
        return (eersteRij ? 1 : 2) + 3 * o.trek(3, 0);
    }
    }
}

// The least common multiple of n and 10.
int gemeneNoemer(int n) {
    // Only n from 2 to 9 is valid, which both variants' draws keep to.
    static constexpr int d[10] = {0, 0, 10, 30, 20, 10, 30, 70, 40, 90};
    return d[n];
}

// One tenth further, or as many back, on the side drawn; again while off the line.
int pijlErnaast(Oefening& o, int x0, int afstand) {
    int x = 0;
    // x0 lies between 858 and 4281, so for each offset used here at least one side stays within
    // 400..4800 and the loop ends.
    do
        x = x0 - afstand + 2 * afstand * o.trek(2, 0);
    while (x < 400 || x > 4800);
    return x;
}

void pijl(platform::Picture& pic, int x, const QColor& kleur) {
    // The arrow points down. Its shaft is a filled box from y 1010 up to 710, and its two head
    // strokes rise from the tip, which stays above the ticks' tops at 1120.
    pic.lineStep(x, 1010, 10, -300, kleur, platform::Box::Filled);
    pic.lineStep(x + 10, 1020, 0, -300, kleur);
    pic.lineStep(x, 1010, -50, -100, kleur);
    pic.lineStep(x + 10, 1010, 50, -100, kleur);
}

} // namespace

void M_getallenlijn_03_03_click(Oefening& o) {
    const int variant = o.variant(2);
    auto& pic = o.plaatje;
    const QColor geel = paletteColor(14);

    pic.setBackColor(paletteColor(7));
    pic.lineStep(0, 1200, 5400, 0, geel);
    pic.setDrawWidth(2);
    for (int i = 0; i <= 10; ++i)
        pic.lineStep(400 + 440 * i, 1220, 0, -100, geel);
    pic.setForeColor(geel);
    pic.setFontSize(8);
    for (int i = 1; i <= 9; ++i)
        printOp(pic, 340 + 440 * i, 1350, getal(i));
    // Each tenth's bar spans its denominator's ink: "10" is wider than the bar's 100 twips.
    platform::PictureItem tien;
    tien.text = QStringLiteral("10");
    tien.fontSize = pic.fontSize();
    const QRectF tienInkt = platform::Picture::textInk(tien, QPointF(290, 1600));
    // This is half the pen width (draw width times 15), and the bar is inset by it on each side.
    // The ink was measured at the first tenth's spot, so each bar shifts 440 per tenth, like its
    // label.
    const double half = pic.drawWidth() * 15 / 2.0;
    for (int i = 1; i <= 9; ++i)
        pic.lineStep(tienInkt.left() + half + 440 * i, 1570, tienInkt.width() - 2 * half, 0, geel);
    for (int i = 1; i <= 9; ++i)
        printOp(pic, 290 + 440 * i, 1600, QStringLiteral("10"));
    pic.setFontSize(12);
    printOp(pic, 320, 1360, QStringLiteral("0"));
    printOp(pic, 4720, 1360, QStringLiteral("1"));

    o.reseed();
    // Variant 1 takes n from 2 to 5, variant 2 from 6 to 9.
    const int n = variant == 1 ? o.trek(4, 2) : o.trek(4, 6);
    const int t = trekTeller(o, n);
    const int d = gemeneNoemer(n);
    // Integer division truncates the position. For example, 1/4 gives 370 + 1100 = 1470.
    const int x0 = 370 + 4400 * t / n;

    std::array<int, 4> x{x0, 0, 0, 0};
    x[1] = pijlErnaast(o, x0, 440);
    x[2] = pijlErnaast(o, x0, 880);
    x[3] = pijlErnaast(o, x0, 1320);
    // The four positions differ by whole tenths, so sorting puts each in its own place.
    std::array<int, 4> volgorde = x;
    std::sort(volgorde.begin(), volgorde.end());
    static constexpr int kleuren[4] = {14, 12, 15, 0};
    for (int plaats = 0; plaats < 4; ++plaats) {
        // goedepositie is the right arrow's place from the left, 1 to 4, which matches antwoord1
        // to antwoord4 in the colour order of kleuren.
        if (volgorde[plaats] == x0) o.goedepositie = static_cast<qint16>(plaats + 1);
        pijl(pic, volgorde[plaats], paletteColor(kleuren[plaats]));
    }

    pic.lineStep(100, 40, 500, 550, paletteColor(0), platform::Box::Filled);
    pic.lineStep(100, 40, 500, 550, geel, platform::Box::Outline);
    pic.setFontSize(12);
    pic.setForeColor(geel);
    // Low enough that the frame's top edge stays a pixel clear of the numerator.
    printOp(pic, 200, 30, str(t));
    pic.lineStep(240, 300, 200, 0, geel);
    printOp(pic, 200, 300, str(n));

    o.vraagtekst = {"Je ziet een getallenlijn van 0 tot 1.", "Langs deze getallenlijn zijn tienden",
                    "gezet. Ook zie je een breuk gegeven.",  "Welke van de vier pijlen wijst op",
                    "de getallenlijn die breuk aan?",        "Kies de kleur van de juiste pijl."};

    // m is exact because d is a multiple of n. k is the tenth below t/n, and p/d and q/d are k/10
    // and (k+1)/10 written over d. For 1/4: d = 20, m = 5, k = 2, p = 4, q = 6.
    const int m = t * d / n, k = 10 * t / n, p = k * d / 10, q = (k + 1) * d / 10;
    const QString D = getal(d), meer = "m" + tekst::teken(233) + tekst::teken(233) + "r";
    o.uitlegtekst = {"Je moet hier die breuk met tienden vergelijken. Dan moet je",
                     "eerst gelijknamig maken, bijv. je neemt als nieuwe noemer" + str(d) + ".",
                     "De breuk is dan te schrijven als" + str(m) + "/" + D + "."};
    // For n = 2 or 5, d is 10, so m/10 is itself a tenth and the lines comparing it with its
    // neighbours are left out.
    if (d != 10) {
        o.uitlegtekst[4] =
            "Dat is " + meer + " dan" + str(p) + "/" + D + " en minder dan" + str(q) + "/" + D + ", dus";
        o.uitlegtekst[5] = "dat is " + meer + " dan" + str(k) + "/10  en minder dan" + str(k + 1) + "/10.";
    }

    if (variant == 1) {
        o.hulptekst1 = {"Ga eerst gelijknamig maken..."};
        o.hulptekst2 = {"Ga eerst gelijknamig maken en ga dan vergelijken..."};
    } else {
        o.hulptekst1 = {"Bekijk eerst eens of je gelijknamig kunt maken..."};
        o.hulptekst2 = {"Bekijk eerst eens of je gelijknamig kunt maken.",
                        "Dat is namelijk nodig om de breuk en de tienden", "goed te kunnen vergelijken."};
    }

    o.antwoord1 = QStringLiteral("geel");
    o.antwoord2 = QStringLiteral("rood");
    o.antwoord3 = QStringLiteral("wit");
    o.antwoord4 = QStringLiteral("zwart");
}
