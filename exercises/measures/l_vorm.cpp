/*
 * Builds the L-shape area exercise: a yellow rectangle w by h with a blue square of side s beside
 * it, every measure scaled by the variant n. Sizes are redrawn until the compared answers differ
 * and all fit in three digits. The shape is then drawn with three of its measures. An explanation
 * script shades the cut corner and writes the sides left out. The answers are the area, the
 * enclosing rectangle's area, the perimeter and the yellow part alone.
 */
#include "exercises/measures/lvormtekening.h"
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

enum Plek { Rechts, Onder, Boven };

// The three places around the square where its side is written.
QPointF plek(const LVorm& l, Plek waar) {
    switch (waar) {
    case Rechts:
        // Offsets of 50 × s are half the square's side, which the explanation draws 100 × s wide.
        // So labels below and above sit over the square's middle, 150 to the left of it for the
        // text.
        return {double(l.rechts() + 50), double(950 + 50 * (l.h - l.s) - 50)};
    case Onder:
        return {double(l.rechts() - 50 * l.s - 150), double(l.onder() + 50)};
    default:
        return {double(l.rechts() - 50 * l.s - 150), double(l.onder() - 100 * l.s - 250)};
    }
}

QString print(QPointF waar, int getal_) {
    return "PRINT_" + getal(int(waar.x())) + "_" + getal(int(waar.y())) + "_15_8.25_" + getal(getal_);
}

} // namespace

void M_L_vorm_07_12_click(Oefening& o) {
    const int n = o.variant(3);

    LVorm l;
    int totaal = 0, omsloten = 0, omtrek = 0, geel = 0;
    for (;;) {
        o.reseed();
        l.w = o.trek(20, 5);
        l.h = o.trek(3, 12);
        if (l.w == l.h) continue;
        o.reseed();
        l.s = o.trek(7, 3);
        // With n 1, w 8, h 13 and s 5: totaal is 104 + 25 = 129, omsloten is 13 × 13 = 169, omtrek
        // is 2 × 26 = 52 and geel is 104. The L's perimeter equals that of its enclosing
        // rectangle, hence 2n(w + s + h), and scaling by n multiplies the areas by n².
        totaal = n * n * (l.w * l.h + l.s * l.s);
        omsloten = n * n * l.h * (l.w + l.s);
        omtrek = 2 * n * (l.w + l.s + l.h);
        geel = n * n * l.w * l.h;
        // Rejects answers that would coincide or need four digits. totaal and omsloten are not
        // compared with geel, since they exceed it by n² × s² and n² × h × s, which are nonzero
        // whenever s is.
        if (totaal == omsloten || totaal > 999 || totaal == omtrek || omsloten == omtrek || omsloten > 999 ||
            omtrek == geel || omtrek > 999 || geel > 999)
            continue;
        break;
    }

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(12));
    pic.setDrawStyle(platform::Solid);
    pic.setDrawWidth(1);
    l.rechthoek(pic, paletteColor(14));
    l.vierkant(pic, paletteColor(11));
    // Below or above the square (variants 2 and 3) a one-digit side moves in by two blanks,
    // nearer the square's middle.
    const int zijde = n * l.s;
    pic.setForeColor(paletteColor(11));
    const Plek vierkantLabel[3] = {Rechts, Onder, Boven};
    tekenen::printOp(pic, plek(l, vierkantLabel[n - 1]).x(), plek(l, vierkantLabel[n - 1]).y(),
                     (n > 1 && zijde < 10 ? "  " : "") + str(zijde));
    pic.setForeColor(paletteColor(14));
    // The rectangle's width goes under its middle and its height to its left, both scaled by n.
    tekenen::printOp(pic, l.links() + 50 * l.w - 150, l.onder() + 50, str(n * l.w));
    tekenen::printOp(pic, l.links() - 350, 850, str(n * l.h));

    o.vraagtekst = {"De L-vormige figuur hiernaast is",
                    "samengesteld uit een rechthoek",
                    "(geel) en een vierkant (blauw).",
                    "Niet alle maten (in cm)",
                    "zijn gegeven. ",
                    "Hoe groot is de oppervlakte van",
                    "de hele figuur?"};

    // fouttekst2 to fouttekst4 go with antwoord2 to antwoord4: the enclosing area, the perimeter
    // and the yellow part.
    switch (n) {
    case 1:
        o.fouttekst2 = {"Je moet er nog de oppervlakte van een klein", "stukje afhalen."};
        o.fouttekst3 = {"Je hebt de omtrek berekend in plaats van", "de oppervlakte..."};
        o.fouttekst4 = {"Je hebt alleen dat gele stuk genomen..."};
        break;
    case 2:
        o.fouttekst2 = {"Je antwoord is te groot."};
        o.fouttekst3 = {"Je moet de oppervlakte berekenen, niet de", "omtrek...!",
                        "Neem een ander antwoord."};
        o.fouttekst4 = {"Je hebt dat blauwe stuk vergeten."};
        break;
    default:
        o.fouttekst2 = {"Het antwoord dat jij koos, is te groot...", "Probeer een ander antwoord."};
        o.fouttekst3 = {"Heb je soms de omtrek berekend?", "Je moet de OPPERVLAKTE berekenen!"};
        o.fouttekst4 = {"Je moet niet alleen de gele rechthoek nemen, maar", "ook het blauwe stuk..."};
        break;
    }

    // The explanation shades the missing corner, outlines the enclosing rectangle and writes the
    // square's side at the two places its label does not stand.
    const Plek scriptPlekken[3][2] = {{Boven, Onder}, {Boven, Rechts}, {Rechts, Onder}};
    // The last print writes the cut corner's height n × (h - s), 8 for h 13, s 5 and n 1, to the
    // right of the figure.
    o.uitlegscript = {"LINE_" + getal(l.naad()) + "_" + getal(l.boven()) + "_" + getal(100 * l.s) + "_" +
                          getal(100 * (l.h - l.s)) + "_13_BF_0",
                      "LINE_" + getal(l.links()) + "_" + getal(l.boven()) + "_" + getal(100 * (l.w + l.s)) +
                          "_" + getal(100 * l.h) + "_0_B_1",
                      print(plek(l, scriptPlekken[n - 1][0]), zijde),
                      print(plek(l, scriptPlekken[n - 1][1]), zijde),
                      print(QPointF(l.rechts() + 50, 810 - 50 * l.s), n * (l.h - l.s))};

    // Both ways give totaal: 25 + 104 = 129, or 169 - 5 × 8 = 129 in the example above.
    o.uitlegtekst = {"Er zijn twee manieren:",
                     "1) oppervlakte van het vierkant (" + str(zijde) + " x" + str(zijde) + " =" +
                         str(zijde * zijde) + " ) optellen",
                     "bij die van de gele rechthoek (" + str(n * l.h) + " x" + str(n * l.w) + " =" +
                         str(geel) + " ), of",
                     "2) oppervlakte van de gestreepte rechthoek (" + str(n * l.h) + " x" +
                         str(n * (l.w + l.s)) + " =" + str(omsloten) + " )",
                     "min die van het paarse stuk (" + str(zijde) + " x" + str(n * (l.h - l.s)) + " =" +
                         str(n * n * l.s * (l.h - l.s)) + " )."};

    const QString cm2 = " cm" + tekst::teken(178);
    o.antwoord1 = getal(totaal) + cm2;
    o.antwoord2 = getal(omsloten) + cm2;
    o.antwoord3 = getal(omtrek) + cm2; // the perimeter, shown in cm2 like the areas
    o.antwoord4 = getal(geel) + cm2;
}
