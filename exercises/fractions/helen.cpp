/*
 * Builds an exercise converting between a mixed number and an improper fraction over the same n.
 * Variant 1 shows w t/n = ./n and asks for n·w + t. Variant 2 shows (n·w+t)/n = w ./n and asks for
 * t. The picture and the four answers are made together in a loop that starts over until every
 * answer is at least 1 and all differ. The explanation script then writes the right answer where
 * the dot stood.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

#include <algorithm>
#include <array>
#include <cmath>

using platform::paletteColor;
using tekenen::printOp;
using tekst::getal;
using tekst::str;

namespace {

// A fraction bar 200 or 300 twips long, 20 high.
void streep(platform::Picture& pic, double x, double y, double breedte, const QColor& kleur) {
    pic.lineStep(x, y, breedte, 20, kleur, platform::Box::Filled);
}

QString opDePunt(int r) {
    // Numbers below 10 get "een" before them in the sentence.
    return r < 10 ? "Op de punt moet dus een " + getal(r) + " staan."
                  : "Op de punt moet dus " + getal(r) + " staan.";
}

// Variant 1 writes its answer over the bar from 2600 to 2800: centred on it, and the bar long
// enough for the widest of the four answers, so that its length tells nothing of the right one.
constexpr double antwoordMidden = 2700;

int antwoordX(int r) {
    return static_cast<int>(
        std::lround(antwoordMidden - platform::Picture::textMeasure(15, false, false).width(getal(r)) / 2));
}

tekenen::Streep antwoordstreep(const platform::Picture& pic, const std::array<int, 4>& antwoorden) {
    // Starts from the 200-long bar and widens it symmetrically to cover each answer's extent from
    // tekenen::over. The result depends only on the set of answers, not on which one is right.
    tekenen::Streep s{2600, 2800};
    for (int a : antwoorden) {
        const tekenen::Streep over = tekenen::over(pic, s.van, s.tot, {{double(antwoordX(a)), getal(a)}});
        // Symmetric about the middle, as the dot and the denominator stand there.
        const double half = std::max(over.tot - antwoordMidden, antwoordMidden - over.van);
        s = {std::min(s.van, antwoordMidden - half), std::max(s.tot, antwoordMidden + half)};
    }
    return s;
}

} // namespace

void B_helen_03_03_click(Oefening& o) {
    const int variant = o.variant(2);
    auto& pic = o.plaatje;

    int n = 0, t = 0, w = 0;
    std::array<int, 4> a{};
    for (;;) {
        o.reseed();
        // The drawing happens inside the loop, so a rejected try's picture is wiped before the
        // next one.
        pic.clear();
        n = o.trek(8, 2);
        // t is 1 or n-1, so t/n is proper, with n from 2 to 9.
        t = o.rnd() < 0.5f ? n - 1 : 1;
        if (variant == 1) {
            w = o.trek(9, 1);
            const QColor rood = paletteColor(12);
            pic.setBackColor(paletteColor(14));
            pic.setForeColor(rood);
            const int goed = n * w + t;
            // The wrong answers are one off, two off, and n·w, the wholes without t. With t = 1,
            // n·w equals goed-1, and the loop rejects the draw when the one-off answer also comes
            // out as goed-1.
            a = {goed, goed - 1 + 2 * o.trek(2, 0), goed - 2 + 4 * o.trek(2, 0), n * w};
            pic.setFontSize(24);
            printOp(pic, tekenen::voorStreep(pic, 1200, str(w), 1700), 820, str(w));
            pic.setFontSize(15);
            printOp(pic, 1650, 700, str(t));
            streep(pic, 1700, 1100, 200, rood);
            printOp(pic, 1650, 1150, str(n));
            pic.setFontSize(24);
            printOp(pic, 2100, 830, QStringLiteral("="));
            pic.setFontSize(15);
            printOp(pic, 2640, 700, QStringLiteral("."));
            const tekenen::Streep s = antwoordstreep(pic, a);
            streep(pic, s.van, 1100, s.tot - s.van, rood);
            printOp(pic, 2550, 1150, str(n));
        } else {
            w = o.trek(8, 2);
            const QColor geel = paletteColor(14);
            pic.setBackColor(paletteColor(12));
            pic.setForeColor(geel);
            pic.setFontSize(15);
            const QString teller = getal(n * w + t);
            const double tx = 1300 - 50 * teller.size();
            printOp(pic, tx, 700, teller);
            const tekenen::Streep s = tekenen::over(pic, 1200, 1500, {{tx, teller}, {1200, str(n)}});
            streep(pic, s.van, 1070, s.tot - s.van, geel);
            printOp(pic, 1200, 1150, str(n));
            pic.setFontSize(24);
            printOp(pic, 1700, 850, QStringLiteral("="));
            printOp(pic, tekenen::voorStreep(pic, 2000, str(w), 2500), 800, str(w));
            pic.setFontSize(15);
            printOp(pic, 2540, 700, QStringLiteral("."));
            streep(pic, 2500, 1070, 200, geel);
            printOp(pic, 2430, 1150, str(n));

            a[0] = t;
            // t±1 and t±2 are redrawn while not positive, so for t = 1 only 2 and 3 remain.
            do
                a[1] = t - 1 + 2 * o.trek(2, 0);
            while (a[1] <= 0);
            do
                a[2] = t - 2 + 4 * o.trek(2, 0);
            while (a[2] <= 0);
            a[3] = n * w;
        }
        if (std::all_of(a.begin(), a.end(), [](int w) { return w >= 1; }) && allemaalVerschillend(a)) break;
    }
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = getal(a[i - 1]);

    o.vraagtekst[2] = "Welk getal moet op de";
    o.vraagtekst[3] = "plaats van de punt";
    o.vraagtekst[4] = "ingevuld worden?";

    // a[0] holds the right answer in both variants.
    const int r = a[0];
    const QString N = getal(n), nn = N + "/" + N, nw = getal(n * w) + "/" + N,
                  totaal = getal(n * w + t) + "/" + N;
    if (variant == 1) {
        o.uitlegtekst = {"Elke hele kun je schrijven als " + nn + " dus",
                         "het getal " + getal(w) + " is " + getal(w) + " x " + nn + " = " + nw + ".",
                         "Daar komt nog " + getal(t) + "/" + N + " bij.",
                         "Dan heb je in totaal " + totaal + ".", opDePunt(r)};
        o.fouttekst2 = {"Bedenk hoeveel de helen waard zijn, geschreven", "als een breuk.",
                        "Doe daarna een optelling."};
        o.fouttekst3 = {"Maak eerst van de helen een breuk en doe dan", "nog een optelling..."};
        o.fouttekst4 = {"De helen heb je wel ingewisseld voor een breuk,",
                        "maar je hebt nog wat vergeten, namelijk een ", "optelling te doen.",
                        "Kies een ander antwoord."};
        // The lines repeat the dot's position 2640, 700 and font size 15, and place the answer at
        // antwoordX(r), the x on which the bar is centred.
        o.uitlegscript = {"PRINT_2640_700_14_15_.",
                          "PRINT_" + QString::number(antwoordX(r)) + "_700_0_15_" + getal(r)};
    } else {
        o.uitlegtekst = {"Elke hele is " + nn + ", dus in de rechter breuk zijn de",
                         "helen " + str(w) + " x " + nn + " = " + nw + " waard.",
                         "Aan de linkerkant staat " + totaal + ", dus dat scheelt " + getal(r) + "/" + N +
                             ".",
                         opDePunt(r)};
        o.fouttekst2 = {"Bedenk hoeveel de helen waard zijn, geschreven", "als een breuk.",
                        "Doe daarna een aftrekking."};
        o.fouttekst3 = {"Ga eerst na hoe je de helen als een breuk kunt",
                        "schrijven en doe dan nog een aftrekking..."};
        o.fouttekst4 = {"De helen heb je wel ingewisseld voor een breuk,", "maar je moet nog aftrekken...",
                        "Kies een ander antwoord."};
        // The dot's position here is 2540, 700, and the answer goes at 2500, where the bar starts.
        o.uitlegscript = {"PRINT_2540_700_12_15_.", "PRINT_2500_700_15_15_" + getal(r)};
    }
}
