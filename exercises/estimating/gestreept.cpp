/*
 * Builds a circle exercise: a circle split into quarters has a drawn percentage striped, a few
 * points off a quarter, a half or three quarters, and the pupil picks that percentage. The wrong
 * answers are the fraction sign with a percent sign, the minutes that share of an hour would be,
 * and a guess at least 8 points away. Answers are redrawn until all four differ. The stripes, the
 * quarter lines and the texts then follow from the settled values.
 */
#include "exercises/estimating/estimating.h"

#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using tekst::getal;

namespace {

// The fraction sign of a quarter, a half or three quarters.
QString breukteken(int kwart) {
    return tekst::teken(kwart == 25 ? 188 : kwart == 50 ? 189 : 190);
}

} // namespace

void B_gestreept_10_03_click(Oefening& o) {
    const int variant = o.variant(3);
    const double pi = static_cast<float>(4 * std::atan(1.0));
    o.reseed();

    auto& pic = o.plaatje;
    pic.setFillStyle(platform::FillTransparent);
    pic.setDrawWidth(1);
    pic.setBackColor(paletteColor(1));
    // The circle used to slide in from the left; only where it comes to rest is drawn, so the
    // exercise is complete the moment it is shown.
    const double mx = 2652, my = 950;
    pic.circle(mx, my, 800, paletteColor(14));

    int kwart = 0, gestreept = 0;
    for (;;) {
        kwart = 25 * o.trek(3, 1);
        // Worked example: kwart 50 in variant 2 gives 47 or 52, and kwart 25 in variant 1 gives 23
        // or 26, so the striped share is never an exact quarter.
        gestreept = o.rnd() < 0.5f ? kwart - variant - 1 : kwart + variant;
        // The minutes that part of an hour would be; never a whole product, so no rounding
        // question arises.
        const int minuten = gestreept * 60 / 100;
        const bool lager = o.rnd() < 0.5f;
        const int c = o.trek(10, 0);
        // Worked example: 47 lowered with c 3 gives 47 - 8 - 3 = 36.
        const int gok = lager ? gestreept - 8 - c : gestreept + 8 + c;
        o.antwoord1 = getal(gestreept) + " %";
        o.antwoord2 = breukteken(kwart) + "  %";
        o.antwoord3 = getal(minuten) + " %";
        o.antwoord4 = getal(gok) + " %";
        // Only the clock answer and the guess can meet.
        if (vierVerschillend(o)) break;
    }

    // Draws one radius per percent, clockwise from twelve o'clock: at i 25 the step is 800 to the
    // right and 0 down.
    for (int i = 1; i <= gestreept; ++i) {
        const double hoek = 2 * pi * i / 100;
        pic.lineStep(mx, my, 800 * std::cos(pi / 2 - hoek), 800 * std::sin(3 * pi / 2 - hoek),
                     paletteColor(14));
    }
    pic.setDrawWidth(2);
    // Vertical and horizontal diameters through the circle's centre, spanning its radius of 800 on
    // each side, mark the four quarters.
    pic.lineStep(2652, 150, 0, 1600, paletteColor(11));
    pic.lineStep(1852, 950, 1600, 0, paletteColor(11));
    pic.setDrawWidth(1);

    o.vraagtekst[1] = "Een cirkel is voor een deel gestreept.";
    o.vraagtekst[2] = "Om je te helpen is de cirkel al in";
    o.vraagtekst[3] = "vier stukken verdeeld.";
    o.vraagtekst[5] = "Voor welk deel ongeveer is de cirkel";
    o.vraagtekst[6] = "gestreept?";

    o.uitlegtekst = {"De cirkel is in vier gelijke stukken verdeeld.",
                     "De hele cirkel is 100 %, dus elk stuk is 25 %."};
    if (kwart == 25) {
        o.uitlegtekst[3] = "In de tekening is ongeveer " + tekst::een() + " zo'n stuk gestreept, dus";
        o.uitlegtekst[4] = "moet het goede antwoord " + o.antwoord1 + " zijn.";
    } else if (kwart == 50) {
        o.uitlegtekst[3] = "Je ziet dat ongeveer twee van zulke stukken (de helft";
        o.uitlegtekst[4] = "van de cirkel) gestreept zijn. Het goede";
        o.uitlegtekst[5] = "antwoord is dus " + o.antwoord1 + ".";
    } else {
        o.uitlegtekst[3] = "Ongeveer drie van dergelijke stukken zijn gestreept, dus";
        o.uitlegtekst[4] = "moet het juiste antwoord " + o.antwoord1 + " zijn.";
    }

    switch (variant) {
    // Each set's second, third and fourth texts answer the wrong answer of the same number: the
    // fraction sign mixed with a percentage, the clock minutes, and the guess.
    case 1:
        o.fouttekst2 = {"Je haalt twee dingen door elkaar....", "Denk nog eens goed na!"};
        o.fouttekst3 = {"Je hebt te veel aan een klok gedacht!", "Kies een ander antwoord."};
        o.fouttekst4 = {"Heb je zomaar een gokje gewaagd?", "Kijk nog eens goed naar de tekening."};
        break;
    case 2:
        o.fouttekst2 = {"Heb je soms twee dingen door elkaar gehaald?",
                        "Denk nog eens goed na en kies een ander", "antwoord."};
        o.fouttekst3 = {"Heb je soms aan een klok gedacht?"};
        o.fouttekst4 = {"Heb je zomaar wat gekozen?", "Kijk nog eens goed naar de tekening en",
                        "maak een andere keuze."};
        break;
    default:
        o.fouttekst2 = {"Je hebt twee dingen door elkaar gehaald.", "Denk nog eens goed na!"};
        o.fouttekst3 = {"Je hebt te veel aan een klok gedacht!", "Kies een ander antwoord."};
        o.fouttekst4 = {"Heb je zomaar een gokje gewaagd?", "Kijk nog eens goed."};
        break;
    }
}
