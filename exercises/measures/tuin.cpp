/*
 * Builds a fence exercise for an L-shaped garden. An LVorm made of a square with side s beside a
 * rectangle of width w and height h is drawn, and the answer is its outer perimeter. The drawing
 * uses the raw sizes, while every printed length and every answer is scaled by the variant n, so
 * one figure can carry different numbers. The variant also chooses where the square's side is
 * labelled in the question, and the explanation script prints the remaining lengths at the other
 * spots.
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

// Label spots for the square's side, taken from LVorm's right and bottom edges: beside it (shifted
// by rechtsAf), below it, or above it.
QPointF vierkantPlek(const LVorm& l, Plek waar, int rechtsAf) {
    switch (waar) {
    case Rechts:
        return {double(l.rechts() + rechtsAf), double(950 + 50 * (l.h - l.s) - 50)};
    case Onder:
        return {double(l.rechts() - 50 * l.s - 100), double(l.onder() + 50)};
    default:
        return {double(l.rechts() - 50 * l.s - 100), double(l.onder() - 100 * l.s - 250)};
    }
}

QPointF breedtePlek(const LVorm& l, bool onder) {
    return {double(l.links() + 50 * l.w - 150), double(onder ? l.onder() + 50 : l.boven() - 230)};
}

// Builds a PRINT script command from the spot and the value; the coordinates are cut to whole
// numbers.
QString print(QPointF waar, int getal_) {
    return "PRINT_" + getal(int(waar.x())) + "_" + getal(int(waar.y())) + "_12_8_" + str(getal_);
}

} // namespace

void M_tuin_07_09_click(Oefening& o) {
    const int n = o.variant(3);
    auto& pic = o.plaatje;
    pic.setDrawStyle(platform::Solid);
    pic.setBackColor(paletteColor(15));

    LVorm l;
    int omtrek = 0, bijna[3] = {};
    for (;;) {
        o.reseed();
        l.w = o.trek(20, 5);
        l.h = o.trek(3, 12);
        l.s = o.trek(10, 5);
        if (5 * l.s > 4 * l.h || 5 * l.w > 4 * l.h) continue; // both at most 0.8 times the height
        o.reseed();
        // The L's outline equals that of a w+s by h rectangle, so its length is 2(w+h+s); e.g.
        // w=10, h=15, s=8 and n=2 give 132.
        omtrek = 2 * n * (l.w + l.h + l.s);
        const int k1 = o.trek(5, 0), k2 = o.trek(5, 0), k3 = o.trek(5, 0);
        // The wrong answers lie near the area, the half perimeter, and the perimeter with the seam
        // s counted twice; each is shifted by its k minus 2, so none is exactly its formula.
        bijna[0] = n * n * (l.w * l.h + l.s * l.s) - 2 + k1;
        bijna[1] = n * (l.w + l.h + l.s) - 2 + k2;
        bijna[2] = omtrek + 2 * n * l.s - 2 + k3;
        // Rejects the draw when these pairs clash; with n=2 and the sizes above, bijna[1] is 64
        // plus k2 and bijna[2] is 162 plus k3.
        if (omtrek == bijna[0] || omtrek == bijna[1] || bijna[0] == bijna[2] || bijna[1] == bijna[2])
            continue;
        break;
    }

    l.vierkant(pic, paletteColor(10));
    l.rechthoek(pic, paletteColor(2));
    pic.setForeColor(paletteColor(2));
    const Plek vierkantLabel[3] = {Rechts, Onder, Boven};
    const QPointF zijde = vierkantPlek(l, vierkantLabel[n - 1], 30);
    tekenen::printOp(pic, zijde.x(), zijde.y(), str(n * l.s));
    // The width goes below the figure for variants 1 and 3 and above it for 2; the script then
    // uses the other side.
    const QPointF breedte = breedtePlek(l, n != 2);
    tekenen::printOp(pic, breedte.x(), breedte.y(), str(n * l.w));
    tekenen::printOp(pic, l.links() - 350, 850, str(n * l.h));

    o.vraagtekst = {"Een tuin in de vorm van een L moet",
                    "rondom van een hek voorzien worden.",
                    "De tuin kun je opvatten als een",
                    "vierkant (lichtgroen) naast een",
                    "rechthoek (donkergroen).",
                    "Bereken de totale lengte van het hek",
                    "om deze L-vormige tuin."};

    // The script writes the square's side where the question's label does not stand, the width
    // at the rectangle's other side, and the height of the step above the square.
    const Plek scriptPlekken[3][2] = {{Onder, Boven}, {Rechts, Boven}, {Rechts, Onder}};
    o.uitlegscript = {print(vierkantPlek(l, scriptPlekken[n - 1][0], 25), n * l.s),
                      print(vierkantPlek(l, scriptPlekken[n - 1][1], 25), n * l.s),
                      print(breedtePlek(l, n == 2), n * l.w),
                      print(QPointF(l.naad() + 20, 830 - 50 * l.s), n * (l.h - l.s))};

    const QString goed = tekst::puntVoorLaatsteDrie(omtrek);
    o.uitlegtekst = {"Je moet weten dat de zijden van een", "vierkant even lang zijn. De maten die",
                     "je hieruit kunt afleiden zijn nu in de", "figuur met rode cijfers aangegeven.",
                     "Tel alle stukken bij elkaar op: " + goed + " m."};

    switch (n) {
    case 1:
        o.hulptekst1 = {"Probeer 't nog eens. Bedenk dat een vierkant", "gelijke zijden heeft..."};
        o.hulptekst2 = {"Denk er aan dat alle zijden van een vierkant",
                        "gelijk zijn. Zo vind je makkelijk alle stukjes", "die je bij elkaar moet optellen."};
        break;
    case 2:
        o.hulptekst1 = {"Tip: een vierkant heeft gelijke zijden..."};
        o.hulptekst2 = {"Denk er aan dat alle zijden van een vierkant",
                        "gelijk zijn. Zo vind je makkelijk alle stukjes",
                        "die je bij elkaar moet optellen om de omtrek", "te vinden."};
        break;
    default:
        o.hulptekst1 = {"Kies een ander antwoord. Bedenk dat een vierkant", "gelijke zijden heeft..."};
        o.hulptekst2 = {"Bedenk dat alle zijden van een vierkant", "even lang zijn. Zo vind je alle stukken",
                        "die je bij elkaar moet optellen."};
        break;
    }

    o.antwoord1 = goed;
    for (int i = 0; i < 3; ++i)
        o.antwoord(i + 2) = tekst::puntVoorLaatsteDrie(bijna[i]);
}
