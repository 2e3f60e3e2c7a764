/*
 * Builds a counting exercise on a stack of crates seen from the front (w columns by h rows) and
 * from the side (t columns by h rows). Each crate holds n = 12 times the variant bottles. The
 * right total w x h x t x n and three distractors are redrawn until all four differ, and totals
 * above 999 are written with puntVoorLaatsteDrie. Both views are drawn by aanzicht, then the
 * question, explanation and variant-dependent hints follow.
 */
#include "exercises/written/written.h"

#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// One view of the stack: a yellow block cut by black lines into columns and rows of crates.
void aanzicht(platform::Picture& pic, double x, double breedte, int kolommen, int rijen) {
    const QColor zwart = paletteColor(0);
    // The filled block comes first and its outline second, so the fill does not cover the border.
    pic.lineStep(x, 500, breedte, 1000, paletteColor(14), platform::Box::Filled);
    pic.lineStep(x, 500, breedte, 1000, zwart, platform::Box::Outline);
    for (int i = 1; i < rijen; ++i)
        pic.lineStep(x, 500 + i * 1000.0 / rijen, breedte, 0, zwart);
    for (int i = 1; i < kolommen; ++i)
        pic.lineStep(x + i * breedte / kolommen, 500, 0, 1000, zwart);
}

} // namespace

void M_flesjes_12_02_click(Oefening& o) {
    const int variant = o.variant(3);

    int t = 0, w = 0, h = 0, n = 0;
    int antwoord[4] = {};
    for (;;) {
        o.reseed();
        t = o.trek(4, 5);
        w = o.trek(4, 7);
        h = o.trek(3, 4);
        // Set inside the loop, but it depends only on the variant, so it is the same on every try.
        n = 12 * variant;
        o.reseed();
        const int kratten = w * h * t;
        antwoord[0] = kratten * n;
        // Distractor: the crate count times 10 or 100, ignoring the bottles per crate.
        antwoord[1] = o.rnd() <= 0.5f ? kratten * 10 : kratten * 100;
        // The three sizes added instead of multiplied; a draw between 0.33 and 0.34 goes to 100.
        const float s = o.rnd();
        const int opgeteld = (w + h + t) * n;
        // Distractor: the three sizes added instead of multiplied, then scaled by 1, 10 or 100
        // according to s.
        antwoord[2] = s <= 0.33f ? opgeteld : (s >= 0.34f && s <= 0.67f ? opgeteld * 10 : opgeteld * 100);
        // Distractor: the right total with one extra factor of h.
        antwoord[3] = w * h * t * h * n;
        if (allemaalVerschillend(antwoord)) break;
    }
    for (int i = 0; i < 4; ++i)
        o.antwoord(i + 1) = antwoord[i] > 999 ? tekst::puntVoorLaatsteDrie(antwoord[i]) : str(antwoord[i]);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(7));
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(10);
    pic.setCurrent(600, 1600);
    pic.print("VOORAANZICHT" + QString(28, QLatin1Char(' ')) + "ZIJAANZICHT");
    // The front view is wider and on the left with w columns; the side view sits at x 3500 with t
    // columns. Both views have h rows.
    aanzicht(pic, 500, 1900, w, h);
    aanzicht(pic, 3500, 1200, t, h);

    o.vraagtekst = {"In een stapel kratten zitten",
                    "flesjes. Je ziet de voorkant",
                    "van de stapel en de zijkant.",
                    "In elk krat zitten " + getal(n) + " flesjes.",
                    "Hoeveel flesjes zijn er in totaal?",
                    "Gebruik de muispijl om de kratjes",
                    "te tellen."};
    // Recomputed for the explanation; the values equal those behind antwoord[0] in the loop.
    const int voorkant = w * h, kratten = w * h * t;
    o.uitlegtekst = {"Aan de voorkant zie je" + str(w) + " x" + str(h) + " =" + str(voorkant) + " kratjes.",
                     "In het zijaanzicht zie je dat er" + str(t) + " kratjes naast elkaar liggen.",
                     "Er zijn dus" + str(voorkant) + " x" + str(t) + " =" + str(kratten) + " kratjes.",
                     "In elk krat zitten" + str(n) + " flesjes, dus er zijn in",
                     "totaal" + str(kratten) + " x" + str(n) + " = " + o.antwoord1 + " flesjes."};
    switch (variant) {
    case 1:
        o.hulptekst1 = {"Probeer er eerst achter te komen hoeveel kratjes", "er zijn..."};
        o.hulptekst2 = {"Bereken eerst hoeveel kratjes er zijn en",
                        "kijk dan hoeveel er in elk kratje zitten..."};
        break;
    case 2:
        o.hulptekst1 = {"Bereken eerst hoeveel kratjes er zijn."};
        o.hulptekst2 = {"Probeer er eerst achter te komen hoeveel kratjes",
                        "er zijn en kijk dan hoeveel er in elk kratje zitten..."};
        break;
    default:
        o.hulptekst1 = {"Begin met het tellen van de kratten..."};
        o.hulptekst2 = {"Begin met het tellen van de kratten en doe", "dan een vermenigvuldiging."};
        break;
    }
}
