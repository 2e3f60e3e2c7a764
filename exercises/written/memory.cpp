/*
 * Builds a calculator exercise in which four bracketed parts of a sum are added up with the M+ key
 * and read back with MR. One loop draws all the numbers and the three wrong answers together, and
 * it repeats until w2 and w3 are at least 1. The picture then shows the M+ and MR instructions
 * beside the question.
 */
#include "exercises/written/written.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekenen::printOp;
using tekst::getal;

void Z_memory_12_02_click(Oefening& o) {
    const int variant = o.variant(4);

    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    int r = 0, w1 = 0, w2 = 0, w3 = 0;
    do {
        o.reseed();
        a = o.trek(99, 1);
        b = o.trek(99, 1);
        c = o.trek(49, 1);
        d = o.trek(49, c + 1);
        e = o.trek(50, 2);
        f = o.trek(98, 2);
        h = o.trek(98, 2);
        const int q = o.trek(10, 2);
        // g is a multiple of h, so g : h comes out whole: q = 7 and h = 12 give g = 84, and 84 :
        // 12 = 7.
        g = q * h;
        // The right answer adds the four brackets of the question, with q standing for the
        // division.
        r = (a + b) + (d - c) + e * f + q;
        // w1's draw starts at r + 100, while w2 is r - 100 less a further draw; a small r can push
        // w2 below 1, which the loop condition rejects.
        w1 = o.trek(300, r + 100);
        w2 = r - 100 - o.trek(300, 0);
        o.reseed();
        // Within ten of r but never r itself.
        w3 = o.rnd() < 0.5f ? r - 1 - o.trek(10, 0) : r + 1 + o.trek(10, 0);
    } while (w2 < 1 || w3 < 1);

    o.antwoord1 = tekst::puntVoorLaatsteDrie(r);
    o.antwoord2 = tekst::puntVoorLaatsteDrie(w1);
    o.antwoord3 = tekst::puntVoorLaatsteDrie(w2);
    o.antwoord4 = tekst::puntVoorLaatsteDrie(w3);

    auto& pic = o.plaatje;
    pic.setFontSize(10);
    // A filled box in palette colour 0 at the top holds the AANWIJZINGEN heading; the M+ lines
    // stand on the left and the MR lines on the right.
    pic.lineStep(1500, 50, 2250, 300, paletteColor(0), platform::Box::Filled);
    pic.setForeColor(paletteColor(14));
    printOp(pic, 1750, 75, "AANWIJZINGEN");
    pic.setForeColor(paletteColor(12));
    printOp(pic, 50, 550, "Met M+ zet je een");
    printOp(pic, 50, 750, "getal in het geheugen.");
    printOp(pic, 50, 950, "Hierbij wordt 't");
    printOp(pic, 50, 1150, "opgeteld bij wat al");
    printOp(pic, 50, 1350, "in het geheugen zit.");
    pic.setForeColor(paletteColor(9));
    printOp(pic, 2500, 550, "Met MR (MemoryRecall)");
    printOp(pic, 2500, 750, "kun je zien wat er");
    printOp(pic, 2500, 950, "in 't geheugen zit.");

    o.vraagtekst[1] = "Gebruik bij deze som de rekenmachine!";
    o.vraagtekst[2] = "Reken de volgende som maar eens uit:";
    o.vraagtekst[4] = "(" + getal(a) + "+" + getal(b) + ") + (" + getal(d) + "-" + getal(c) + ") + (" +
                      getal(e) + "x" + getal(f) + ") + (" + getal(g) + ":" + getal(h) + ") =";
    o.vraagtekst[6] = "Kijk ook naar de AANWIJZINGEN ";
    o.vraagtekst[7] = "hiernaast.";

    o.antwoordmodus = "REKENMACHINE";

    o.uitlegtekst = {"Doe eerst de optelling en zet met M+ de uitkomst",
                     "in het geheugen. Doe de aftrekking en druk weer",
                     "op de M+ toets. Doe daarna de vermenigvuldiging",
                     "en gebruik weer de M+ toets. Tot slot moet je delen",
                     "en druk je weer op de M+ toets. Druk dan op MR..."};
    // Odd and even variants differ only in the wording of the hints.
    if (variant % 2 == 1) {
        o.hulptekst1 = {"Doe eerst de optelling en druk dan", "de M+ toets..."};
        o.hulptekst2 = {"Eerst moet je optellen. Gebruik dan de M+ toets.",
                        "Doe dan de aftrekking en gebruik weer de", "M+ toets, enzovoort."};
    } else {
        o.hulptekst1 = {"Doe de optelling en gebruik dan de M+ toets."};
        o.hulptekst2 = {"Eerst moet je optellen. Druk dan op de M+ toets.",
                        "Doe dan de aftrekking en gebruik weer de",
                        "M+ toets. Doe hetzelfde bij de vermenigvuldiging", "en de deling...."};
    }
}
