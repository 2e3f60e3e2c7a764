/*
 * Builds a multiple-choice exercise on the area of a rectangle with a circle drawn inside it. One
 * routine draws d and s, computes the right answer and three wrong ones in hundredths, and fills
 * the question, picture, worked explanation and feedback on the Oefening. It redraws until
 * vierVerschillend accepts the four answers. The answer strings are set before the explanation
 * lines, which quote antwoord1 and antwoord3.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;
using tekst::teken;

// Each fouttekstN explains the mistake that gives antwoordN: the two perimeters, the circle alone,
// or the two areas added.
void M_in_elkaar_00_13_click(Oefening& o) {
    // Only odd or even matters here, for the comments; the counter runs 2 to 10 again.
    if (o.niveau > 10) o.niveau = 2;
    const QString eenheid = " cm" + teken(178);
    int d = 0, s = 0, r = 0;
    for (;;) {
        o.reseed();
        // d = 2 + 2 × a draw, so d is always even and r = d / 2 below is exact; s − d is even as
        // well.
        d = 2 + 2 * o.trek(20, 0);
        s = d + 4 + 2 * o.trek(3, 0);
        r = d / 2;
        // Areas and perimeters are kept as whole hundredths (100 × a length, 314 for 3,14), so no
        // float rounding enters. For d = 10, s = 16: rechthoek 16000, cirkel 314 × 25 = 7850,
        // right answer 8150, shown with two decimals.
        const std::int64_t rechthoek = 100LL * d * s;
        const std::int64_t cirkel = 314LL * r * r;
        // The distractor built from perimeters instead of areas, 2s + 2d − 6,28r; for d = 10, s =
        // 16 that is 3200 + 2000 − 3140 = 2060.
        const std::int64_t omtrekken = 200LL * s + 200LL * d - 628LL * r;
        o.antwoord1 = tekst::decimaal(rechthoek - cirkel, 2, true) + eenheid;
        o.antwoord2 = tekst::decimaal(omtrekken, 2, true) + eenheid;
        o.antwoord3 = tekst::decimaal(cirkel, 2, true) + eenheid;
        o.antwoord4 = tekst::decimaal(rechthoek + cirkel, 2, true) + eenheid;
        // Redraws from a fresh seed until vierVerschillend accepts the four answer strings.
        if (vierVerschillend(o)) break;
    }

    o.vraagtekst = {"Hiernaast zie je een cirkel in", "een rechthoek getekend. De lengte",
                    "en de breedte van de rechthoek", "zijn gegeven.",
                    "Bereken de oppervlakte van",     "het gele gedeelte."};

    auto& pic = o.plaatje;
    // How much longer than wide the rectangle is, as a fraction of d. It stretches the drawn
    // rectangle and moves the s label, while the circle keeps its centre and size; for d = 10, s =
    // 16, g = 0,6 and the rectangle is 1990 wide.
    const float g = static_cast<float>(s - d) / static_cast<float>(d);
    pic.setBackColor(paletteColor(1));
    // Left in force after the exercise, as the engine does not reset it.
    pic.setDrawWidth(2);
    pic.lineStep(1400, 400, 1510.0f + 800.0f * g, 1500, paletteColor(14), platform::Box::Filled);
    // Concentric circles 10 apart, radius 1 to 741, colour the disc with lines instead of a filled
    // shape.
    for (int straal = 1; straal <= 750; straal += 10)
        pic.circle(2160, 1155, straal, paletteColor(12));
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(9);
    pic.setCurrent(500, 800);
    pic.print(getal(d) + " cm");
    pic.setCurrent(1900.0f + 400.0f * g, 150);
    pic.print(getal(s) + " cm");

    o.uitlegscript = {"LINE_2160_1155_710_0_15_B_2", "PRINT_2820_1025_15_8.25_>",
                      "PRINT_2000_850_15_8.25_r =" + str(r) + " cm"};

    o.uitlegtekst = {
        "Eerst bereken je de oppervlakte van de rechthoek door",
        getal(d) + " x" + str(s) +
            " te doen. Dus: oppervlakte rechthoek = " + tekst::puntVoorLaatsteDrie(d * s) + eenheid + ".",
        "De oppervlakte van de cirkel is 3,14 x" + str(r) + teken(178) + " =" + o.antwoord3 + ".",
        "Deze twee trek je van elkaar af, zodat je ", "overhoudt: " + o.antwoord1 + "."};

    // Odd and even niveau give the same three mistakes in other wording.
    if (o.niveau % 2 == 1) {
        o.fouttekst2 = {"Heb je soms van beide de figuren de omtrek", "gebruikt?",
                        "De oppervlakten moet je gebruiken."};
        o.fouttekst3 = {"Je hebt alleen de oppervlakte van de cirkel", "berekend. Je moet meer doen.",
                        "Kijk nog eens goed naar de opgave."};
        o.fouttekst4 = {"Heb je soms de oppervlaktes bij elkaar opgeteld in", "plaats van afgetrokken?"};
    } else {
        o.fouttekst2 = {"Je hebt van allebei de figuren de", "omtrek gebruikt.", "Gebruik de oppervlakten!"};
        o.fouttekst3 = {"Je hebt alleen de oppervlakte van de cirkel", "berekend.",
                        "Lees de opgave nog eens goed."};
        o.fouttekst4 = {"Je hebt de oppervlaktes bij elkaar opgeteld in",
                        "plaats van dat je ze van elkaar afgetrokken hebt.", "Kies een ander antwoord..."};
    }
}
