/*
 * Asks for the two missing numbers in a chain of equal mixed numbers: w t/n, then W with r over n,
 * then W p/q after dividing by g. The loop draws a top-heavy fraction part t/n, takes one whole
 * out to get r = t - n, and keeps only draws where r and n share a factor g with r / g at least 2.
 * Variant 1 hides r in the middle and q on the right; variant 2 hides n in the middle and p on the
 * right. The picture shows dots where the numbers go, and the explanation script replaces those
 * dots with the answers.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/fractions/breuken.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekenen::cijfers;
using tekenen::printOp;
using tekst::getal;
using tekst::str;

namespace {

// x + 1 or x - 1 with equal chance.
int eenErnaast(Oefening& o, int x) {
    return x + 1 - 2 * o.trek(2, 0);
}

// Formats one answer choice as two numbers joined by " en ".
QString paar(int eerste, int tweede) {
    return getal(eerste) + " en " + getal(tweede);
}

} // namespace

void M_vereenvoudigen_03_14_click(Oefening& o) {
    const int variant = o.variant(2);

    int n = 0, t = 0, w = 0, r = 0, g = 0;
    for (;;) {
        o.reseed();
        n = o.trek(17, 3);
        // t is above n, and the check below keeps it under 2n, so t/n lies strictly between 1 and
        // 2 and taking out one whole leaves r between 1 and n - 1.
        t = n + 1 + o.trek(17, 0);
        if (t >= 2 * n) continue;
        w = o.trek(8, 1);
        r = t - n;
        g = reken::ggd(r, n);
        // Example: w = 3, t = 14, n = 8 gives r = 6, g = 2, p = 3, q = 4, so 3 14/8 = 4 6/8 = 4
        // 3/4.
        if (g > 1 && r / g >= 2) break;
    }
    // W is one whole more than w, from the whole taken out of t/n.
    const int W = w + 1, p = r / g, q = n / g;

    // Variant 1 asks r and q, variant 2 n and p.
    const int eerste = variant == 1 ? r : n, tweede = variant == 1 ? q : p;
    // antwoord1 is the right pair; antwoord2 moves the second number by one, antwoord3 the first,
    // and antwoord4 raises the first by one and moves the second. Since p is at least 2 and q is
    // above p, a second number moved down stays at 1 or more.
    o.antwoord1 = paar(eerste, tweede);
    o.antwoord2 = paar(eerste, eenErnaast(o, tweede));
    o.antwoord3 = paar(eenErnaast(o, eerste), tweede);
    o.antwoord4 = paar(eerste + 1, eenErnaast(o, tweede));

    o.vraagtekst[1] = "Kijk hiernaast...";
    o.vraagtekst[3] = "Op de stippeltjes moeten twee";
    o.vraagtekst[4] = "getallen staan.";
    o.vraagtekst[5] = "Welke getallen zijn dat?";
    o.vraagtekst[7] = "Let op de volgorde!";

    auto& pic = o.plaatje;
    const QColor geel = paletteColor(14), rood = paletteColor(12), wit = paletteColor(15);
    // streep draws a 350-wide fraction bar at height 1030; getalOp centres a number the same way
    // as the numerator in tussen_in, shifting 100 left per digit beyond two.
    const auto streep = [&](double x) { pic.line(x, 1030, x + 350, 1030, geel); };
    const auto getalOp = [&](double x0, double y, int v, const QColor& kleur) {
        pic.setForeColor(kleur);
        printOp(pic, x0 - 100 * (cijfers(v) - 2), y, str(v));
    };
    const auto stippen = [&](double x, double y, const QColor& kleur) {
        pic.setForeColor(kleur);
        printOp(pic, x, y, QStringLiteral(".."));
    };
    pic.setDrawWidth(2);
    pic.setBackColor(paletteColor(1));
    pic.setForeColor(geel);
    pic.setFontSize(20);
    printOp(pic, tekenen::voorStreep(pic, 450, str(w), 800), 800, str(w));
    pic.setFontSize(15);
    getalOp(750, 650, t, geel);
    streep(800);
    getalOp(750, 1050, n, geel);
    pic.setFontSize(20);
    printOp(pic, 1600, 800, QStringLiteral("="));
    printOp(pic, tekenen::voorStreep(pic, 2200, str(W), 2550), 800, str(W));
    pic.setFontSize(15);
    // In the middle fraction, variant 2 shows r over red dots and variant 1 red dots over n.
    if (variant == 2)
        getalOp(2500, 650, r, geel);
    else
        stippen(2650, 650, rood);
    streep(2550);
    if (variant == 2)
        stippen(2650, 1050, rood);
    else
        getalOp(2500, 1050, n, geel);
    pic.setFontSize(20);
    pic.setForeColor(geel);
    printOp(pic, 3400, 800, QStringLiteral("="));
    printOp(pic, tekenen::voorStreep(pic, 4000, str(W), 4350), 800, str(W));
    pic.setFontSize(15);
    // On the right, variant 1 shows p over white dots and variant 2 white dots over q.
    if (variant == 1)
        getalOp(4300, 650, p, geel);
    else
        stippen(4450, 650, wit);
    streep(4350);
    if (variant == 1)
        stippen(4450, 1050, wit);
    else
        getalOp(4300, 1050, q, geel);

    o.uitlegtekst = {"Bij de middelste breuk houd je voor de teller",
                     "nog" + str(t) + " -" + str(n) + " =" + str(r) + " over (het aantal helen is eentje"};
    if (variant == 1) {
        o.uitlegtekst[3] = "groter geworden). Vervolgens kun je de teller";
        o.uitlegtekst[4] = "en de noemer van de middelste breuk nog door" + str(g) + " delen.";
        // Each pair of entries first prints ".." in colour 1, the background set above, at the
        // spot of the dots, then writes the missing number there in colour 12, the red used for
        // the dots, with the same centring as getalOp.
        o.uitlegscript = {QStringLiteral("PRINT_2650_650_1_15_.."),
                          breuken::print(2500 - 100 * (cijfers(r) - 2), 650, 12, 15, str(r)),
                          QStringLiteral("PRINT_4450_1050_1_15_.."),
                          breuken::print(4300 - 100 * (cijfers(q) - 2), 1050, 12, 15, str(q))};
        o.hulptekst1 = {"Eerste stap: je moet een hele uit de eerste breuk",
                        "halen. Dan zie je welk getal op de stippels moet staan."};
        o.hulptekst2 = {"Eerste stap: haal eerst een hele uit de eerste breuk.",
                        "Tweede stap: vergelijk de tellers van de tweede en derde",
                        "breuk en vergelijk de noemers daarvan..."};
    } else {
        o.uitlegtekst[3] = "groter geworden). Dus de noemer blijft" + str(n) + ". Daarna kun je de";
        o.uitlegtekst[4] = "teller en de noemer van de middelste breuk nog door" + str(g) + " delen.";
        o.uitlegscript = {QStringLiteral("PRINT_2650_1050_1_15_.."),
                          breuken::print(2500 - 100 * (cijfers(n) - 2), 1050, 12, 15, str(n)),
                          QStringLiteral("PRINT_4450_650_1_15_.."),
                          breuken::print(4300 - 100 * (cijfers(p) - 2), 650, 12, 15, str(p))};
        o.hulptekst1 = {"Eerste stap: haal eerst een hele uit de eerste breuk,",
                        "dan zie je welk getal op de stippels moet staan."};
        o.hulptekst2 = {"Eerste stap: uit de eerste breuk moet je een hele halen.",
                        "Tweede stap: vergelijk de tellers van de tweede en derde",
                        "breuk en vergelijk de noemers."};
    }
}
