#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;

namespace {

// Cells of a 3 x 3 block by row and column.
enum Vak { TL, TM, TR, ML, MM, MR, BL, BM, BR };

const double linkerrand[3] = {500, 2100, 3700};

struct Stukje {
    bool groen[9] = {};
    int omtrek = 4; // in square sides; the centre alone has four
};

void tekenVak(platform::Picture& pic, int stukje, Vak vak, bool groen) {
    const double x = linkerrand[stukje] + 400 * (vak % 3);
    const double y = 400 + 400 * (vak / 3);
    const QColor grijs = paletteColor(8);
    pic.line(x, y, x + 400, y + 400, groen ? paletteColor(10) : grijs, platform::Box::Filled);
    pic.line(x, y, x + 400, y + 400, grijs, platform::Box::Outline);
}

// Decides and draws the cells of the three plots, position by position, and counts each
// plot's outline as it grows: a new green cell adds 4 sides, less 2 for each side it shares
// with a green cell decided before it. The forcing rules keep every plot joined to its centre.
void bouw(Oefening& o, Stukje (&s)[3]) {
    for (Stukje& stukje : s)
        stukje = Stukje{};
    const Vak volgorde[9] = {MM, BM, BL, ML, TL, TM, TR, MR, BR};
    for (const Vak vak : volgorde) {
        for (int i = 0; i < 3; ++i) {
            bool* g = s[i].groen;
            // Cells copied from another plot are not drawn; all others are, even when a rule
            // then overrides the draw.
            const bool gekopieerd = (vak == BL && i == 1) || ((vak == TL || vak == TR) && i == 2);
            bool groen = true;
            if (vak != MM && !gekopieerd) {
                o.reseed();
                groen = o.trek(2, 0) == 1;
            }
            int erbij = 0;
            switch (vak) {
            case MM:
                break;
            case BM:
                erbij = 2;
                break;
            case BL:
                if (i == 1) groen = !s[0].groen[BL];
                erbij = g[BM] ? 2 : 4;
                break;
            case ML:
                groen = groen || !g[BM];
                erbij = g[BL] ? 0 : 2;
                break;
            case TL:
                if (i == 2) groen = !s[0].groen[TL];
                erbij = g[ML] ? 2 : 4;
                break;
            case TM:
                groen = groen || !g[ML];
                erbij = g[TL] ? 0 : 2;
                break;
            case TR:
                if (i == 2) groen = !s[1].groen[TR];
                erbij = g[TM] ? 2 : 4;
                break;
            case MR:
                groen = groen || !g[TM] || !g[BM];
                erbij = g[TR] ? 0 : 2;
                break;
            case BR:
                erbij = 4 - (g[MR] ? 2 : 0) - (g[BM] ? 2 : 0);
                break;
            }
            g[vak] = groen;
            if (groen) s[i].omtrek += erbij;
            tekenVak(o.plaatje, i, vak, groen);
        }
    }
    auto& pic = o.plaatje;
    pic.setForeColor(paletteColor(0));
    tekenen::printOp(pic, 1000, 1700, QStringLiteral("A"));
    tekenen::printOp(pic, 2700, 1700, QStringLiteral("B"));
    tekenen::printOp(pic, 4300, 1700, QStringLiteral("C"));
}

bool munt(Oefening& o) {
    o.reseed();
    return o.rnd() < 0.5f;
}

struct Keuze {
    int p = 4;     // the right answer: A, B, C or "even lang"
    int soort = 1; // 1 asks the shortest wire, 2 the longest
    bool opnieuw = false;
};

// The right answer and the question kind from the three perimeters.
Keuze kies(Oefening& o, int a, int b, int c) {
    if (a > b && b > c) return munt(o) ? Keuze{1, 2} : Keuze{3, 1};
    if (a > b && b == c) return {1, 2};
    if (b < c && c < a) return {2, 1};
    if (b < c && c == a) return {2, 1};
    if (b < a && a < c) return {3, 2};
    if (a == b && b > c) return {3, 1};
    if (a == b && b == c) return {4, o.trek(2, 1)};
    if (a == b && b < c) return {3, 2};
    if (a < b && b < c) return munt(o) ? Keuze{1, 1} : Keuze{3, 2};
    if (a < b && b == c) return {1, 1};
    if (a < c && c < b) return {1, 1, true};
    if (c == a && a < b) return {2, 2};
    return {2, 2, true}; // c < a < b
}

} // namespace

// niveau is not a variant here: the question kind (1 shortest, 2 longest) is written into it,
// and the next exercise starts from that value.
void M_draad_07_12_click(Oefening& o) {
    Stukje s[3];
    Keuze keuze;
    for (;;) {
        bouw(o, s);
        keuze = kies(o, s[0].omtrek, s[1].omtrek, s[2].omtrek);
        // When B needs the longest wire and A and C differ, a quarter of the plots start again.
        if (!keuze.opnieuw) break;
        o.reseed();
        if (o.rnd() > 0.25f) break;
    }
    o.goedepositie = static_cast<qint16>(keuze.p);
    o.niveau = keuze.soort;

    o.vraagtekst = {"Hiernaast zie je drie stukjes",
                    "grond (groen). Om deze stukjes wordt",
                    "een draad gespannen.",
                    "Voor welk stukje grond heb je",
                    o.niveau == 1 ? "de KORTSTE draad nodig?" : "de LANGSTE draad nodig?",
                    "Of is de draad overal even lang?"};
    o.uitlegtekst = {"Loop in gedachten om een stukje grond heen.",
                     "Tel de stukken tussen de hoekpunten van elk",
                     "vierkant. Dan vind je voor de drie stukjes",
                     "grond: de omtrek van A is" + str(s[0].omtrek) + ", de omtrek",
                     "van B is" + str(s[1].omtrek) + " en de omtrek van C is" + str(s[2].omtrek) + "."};

    o.reseed();
    const float r = o.rnd();
    if (r <= 0.33f) {
        o.hulptekst1 = {"Loop in gedachten om de tuin heen..."};
        o.hulptekst2 = {"Loop in gedachten om de tuin heen en kijk",
                        o.niveau == 1 ? "bij welke tuin je de kleinste afstand moet"
                                      : "bij welke tuin je de grootste afstand moet",
                        "afleggen..."};
    } else if (r >= 0.34f && r <= 0.67f) {
        o.hulptekst1 = {"Loop langs het randje van elke tuin..."};
        o.hulptekst2 = {"Loop langs het randje van elke tuin en tel",
                        "het aantal zijkantjes van de vierkanten."};
    } else {
        o.hulptekst1 = {"Ga in gedachten langs het randje van elke tuin..."};
        o.hulptekst2 = {"Ga in gedachten langs het randje van elke tuin",
                        "en tel het aantal zijkanten dat je passeert..."};
    }

    o.antwoord1 = QStringLiteral("stukje A");
    o.antwoord2 = QStringLiteral("stukje B");
    o.antwoord3 = QStringLiteral("stukje C");
    o.antwoord4 = QStringLiteral("even lang");
}
