/*
 * Builds a multiple-choice sum on the order of operations: a power b^c between two numbers a and
 * d, in one of four layouts chosen by the variant. The base, exponent and numbers are drawn, and
 * the result r is computed in the order the layout demands. The draw repeats until r and all four
 * answers, 10 apart, lie between 1 and 999. The picture prints the sum with a raised exponent, and
 * the position just behind its "=" is stored with r in the explanation script's PRINT command.
 */
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/tasks/macht.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;
using tekst::teken;

void L_volgorde_00_11_click(Oefening& o) {
    const int variant = o.variant(4);
    int a = 0, b = 0, c = 0, d = 0, p = 0, r = 0, g = 0;
    for (;;) {
        o.reseed();
        a = o.trek(90, 10);
        b = o.trek(8, 2);
        // Larger bases get smaller exponents, which keeps the power small: base 2 may take a
        // higher exponent than bases 3 to 5, and bases above 5 are always squared.
        if (b == 2)
            c = o.trek(3, 2);
        else if (b <= 5)
            c = o.trek(2, 2);
        else
            c = 2;
        d = o.trek(90, 10);
        p = macht::tot(b, c);
        switch (variant) {
        case 1:
        case 2:
            // Variants 1 and 2 differ only in layout (a + b^c - d or b^c + a - d); both give the
            // same value.
            r = a + p - d;
            break;
        case 3:
            r = a - p + d;
            break;
        default:
            r = p - a + d;
            break;
        }
        // Subtracting the power must not give a negative intermediate result in variant 3, and
        // subtracting a must not in variant 4.
        if (variant == 3 && p > a) continue;
        if (variant == 4 && p < a) continue;

        o.reseed();
        g = o.trek(4, 1);
        // The lowest and highest of the four answers are those on buttons 1 and 4.
        const int laagste = r + 10 * (1 - g);
        const int hoogste = r + 10 * (4 - g);
        if (r > 0 && r <= 999 && laagste > 0 && hoogste <= 999) break;
    }
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = getal(r + 10 * (k - g));
    o.goedepositie = static_cast<qint16>(g);

    o.vraagtekst[2] = "Maak de som die hiernaast";
    o.vraagtekst[3] = "staat.";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    pic.setFontSize(20);
    pic.setCurrent(1500, 800);
    pic.setForeColor(paletteColor(1));
    const QString sa = getal(a), sb = getal(b), sd = getal(d);
    // Texts before and after the exponent, by variant.
    const QString voor[] = {{}, sa + " + " + sb, sb, sa + " - " + sb, sb};
    const QString na[] = {{},
                          " - " + sd + " =",
                          " + " + sa + " - " + sd + " =",
                          " + " + sd + " =",
                          " - " + sa + " + " + sd + " ="};
    pic.print(voor[variant], false);
    macht::exponent(pic, getal(c), {800, 20, 700, 12});
    // The answer comes a blank behind the "=", measured in the picture's font.
    const int achterIs = tekenen::achter(3860, pic.currentX() + pic.textWidth(na[variant] + " "));
    pic.print(na[variant]);

    const QString sp = str(p), sr = getal(r);
    const QString som[] = {{},
                           "som dus: " + sa + " +" + sp + " - " + sd + " = " + sr + ".",
                           "som dus:" + sp + " + " + sa + " - " + sd + " = " + sr + ".",
                           "som dus: " + sa + " -" + sp + " + " + sd + " = " + sr + ".",
                           "som dus:" + sp + " - " + sa + " + " + sd + " = " + sr + "."};
    o.uitlegtekst = {"Machtsverheffen gaat altijd voor alles. Je moet dus",
                     "eerst die macht uitrekenen. Uitkomst daarvan:" + str(p) + ".",
                     "Kijk goed of er een 'plus' of een 'min' staat. Dan wordt de", som[variant]};

    // Variants 3 and 4 get the hints of 1 and 2: a wrong answer should never meet empty lines.
    const QString voorAlles = "v" + teken(243) + teken(243) + "r";
    if (variant % 2 == 1) {
        o.hulptekst1 = {"Kijk wat " + voorAlles + " alles gaat."};
        o.hulptekst2 = {"Reken eerst die macht uit en doe dan alles in", "de aangegeven volgorde."};
    } else {
        o.hulptekst1 = {"Bedenk wat " + voorAlles + " optellen en", "aftrekken gaat..."};
        o.hulptekst2 = {"Eerst moet je de macht in die som uitrekenen,",
                        "want machtsverheffen gaat " + voorAlles, "alles..."};
    }
    o.uitlegscript[1] = "PRINT_" + getal(achterIs) + "_800_2_20_" + getal(r);
}
