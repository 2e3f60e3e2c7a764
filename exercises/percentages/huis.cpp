/*
 * Builds a ratio exercise with three houses whose doors are all drawn the same size while their
 * fronts differ or match. The variant and a draw pick a house set, and that set's case number
 * picks the row of four answer texts from antwoorden, with the right one in antwoord1. Odd
 * variants ask which door is largest relative to its front, and even ones which is smallest; the
 * question, hints and explanation follow that choice. The explanation also branches on whether
 * antwoord1 is "geen deur".
 */
#include "exercises/percentages/percentages.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace {

// Width and height of a house front below the roof; the roof then rises by half the width.
struct Voorkant {
    int breedte;
    int hoogte;
};

struct Huizen {
    Voorkant huis[3];
    int geval; // picks the answer order
};

// By variant, then by the draw 1 to 4. Variant 3 shows one set whatever is drawn.
const Huizen huizensets[4][4] = {
    {{{{999, 500}, {1500, 500}, {1500, 500}}, 1},
     {{{999, 900}, {999, 502}, {1000, 900}}, 2},
     {{{1500, 900}, {1000, 900}, {1000, 500}}, 3},
     {{{1500, 500}, {1500, 500}, {1500, 500}}, 4}},
    {{{{1200, 900}, {900, 900}, {600, 900}}, 1},
     {{{900, 900}, {1200, 900}, {600, 900}}, 2},
     {{{600, 900}, {600, 900}, {900, 900}}, 3},
     {{{900, 900}, {900, 900}, {900, 900}}, 4}},
    {{{{800, 800}, {600, 600}, {600, 400}}, 2},
     {{{800, 800}, {600, 600}, {600, 400}}, 2},
     {{{800, 800}, {600, 600}, {600, 400}}, 2},
     {{{800, 800}, {600, 600}, {600, 400}}, 2}},
    {{{{500, 500}, {1000, 1000}, {750, 750}}, 2},
     {{{750, 750}, {500, 500}, {1000, 1000}}, 3},
     {{{1000, 1000}, {750, 750}, {500, 500}}, 1},
     {{{750, 900}, {750, 900}, {750, 900}}, 4}},
};

// Palette index of each house's front and roof, by variant and then from left to right.
const int kleuren[4][3] = {{9, 12, 14}, {10, 13, 15}, {14, 15, 10}, {12, 15, 10}};

// By variant and case: antwoord1 to antwoord4. Variant 3 only ever has case 2.
const char* const antwoorden[4][4][4] = {
    {{"blauw", "rood", "geel", "geen deur"},
     {"rood", "blauw", "geel", "geen deur"},
     {"geel", "rood", "blauw", "geen deur"},
     {"geen deur", "rood", "geel", "blauw"}},
    {{"groen", "paars", "wit", "geen deur"},
     {"paars", "wit", "groen", "geen deur"},
     {"wit", "paars", "groen", "geen deur"},
     {"geen deur", "groen", "wit", "paars"}},
    {{}, {"groen", "geen deur", "geel", "wit"}, {}, {}},
    {{"rood", "geen deur", "groen", "wit"},
     {"wit", "groen", "rood", "geen deur"},
     {"groen", "wit", "rood", "geen deur"},
     {"geen deur", "rood", "groen", "wit"}},
};

} // namespace

void B_huis_02_16_click(Oefening& o) {
    const int variant = o.variant(4);
    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(0));
    pic.setDrawWidth(2);

    o.reseed();
    // The draw serves as a 1-based index into the variant's four house sets.
    const int r = o.trek(4, 1);
    const Huizen& set = huizensets[variant - 1][r - 1];
    // Variants 1 and 3 ask for the largest door, so the smallest front.
    const bool grootste = variant % 2 == 1;

    // Variant 3's sets all carry case 2, so its empty rows are never reached. In variant 1, case
    // 1, the first front is 999 wide against 1500 for the others. Its door is therefore relatively
    // largest, and that house leads the row.
    const auto* const rij = antwoorden[variant - 1][set.geval - 1];
    o.antwoord1 = QLatin1String(rij[0]);
    o.antwoord2 = QLatin1String(rij[1]);
    o.antwoord3 = QLatin1String(rij[2]);
    o.antwoord4 = QLatin1String(rij[3]);

    for (int i = 1; i <= 3; ++i) {
        // Centre of house i: the width of 5382 is split into sixths, so the centres fall at 897,
        // 2691 and 4485.
        const double c = (2 * i - 1) * 5382 / 6.0;
        const double w = set.huis[i - 1].breedte;
        const double h = set.huis[i - 1].hoogte;
        const QColor kleur = paletteColor(kleuren[variant - 1][i - 1]);
        // Width 1 is used for the front and roof, and width 2 is restored for the door.
        pic.setDrawWidth(1);
        // The front is a filled box standing on y = 1700 and reaching up h. The next two lines
        // draw the roof from its top-left corner up to an apex w / 2 above the centre, then down
        // to the top-right corner.
        pic.lineStep(c - w / 2, 1700, w, -h, kleur, platform::Box::Filled);
        pic.lineStep(c - w / 2, 1700 - h, w / 2, -w / 2, kleur);
        pic.lineStep(c, 1700 - h - w / 2, w / 2, w / 2, kleur);
        pic.setDrawWidth(2);
        // The door is the same 170 by 350 filled box in every house, starting at the house's
        // centre. Only the fronts vary, which is what the question turns on.
        pic.lineStep(c, 1680, 170, -350, paletteColor(0), platform::Box::Filled);
    }

    o.vraagtekst[1] = "Je ziet drie huizen getekend.";
    o.vraagtekst[2] = "Welke van de drie huizen ";
    o.vraagtekst[3] = "heeft in verhouding tot de voorkant";
    o.vraagtekst[4] =
        grootste ? "de grootste deur? Of is er geen deur" : "de kleinste deur? Of is er geen deur";
    o.vraagtekst[5] = "die in verhouding tot de voorkant";
    o.vraagtekst[6] = grootste ? "groter is dan de andere?" : "kleiner is dan de andere?";

    o.uitlegtekst[1] = "De deuren zijn bij alle huisjes even groot. De voorkanten van";
    // The explanation depends on the right answer: when the fronts all match, every door is
    // equally large relative to its front.
    if (o.antwoord1 == QLatin1String("geen deur")) {
        o.uitlegtekst[2] = "de huisjes zijn ook even groot. Dan zijn alle deuren in";
        o.uitlegtekst[3] = "verhouding tot de voorkant ook even groot.";
    } else {
        // Here the right answer is a colour name; it is trimmed before being placed in brackets.
        const QString kleur = o.antwoord1.trimmed();
        o.uitlegtekst[2] = "de huisjes zelf zijn verschillend van grootte. Kijk naar";
        if (grootste) {
            o.uitlegtekst[3] = "het kleinste huisje (" + kleur + "). In verhouding";
            o.uitlegtekst[4] = "neemt daar dus de deur de meeste ruimte in.";
        } else {
            o.uitlegtekst[3] = "het grootste huisje (" + kleur + "). In verhouding";
            o.uitlegtekst[4] = "neemt daar dus de deur de minste ruimte in.";
        }
    }

    // The hints follow the largest or smallest wording, but both point to the equal doors.
    if (grootste) {
        o.hulptekst1[1] = "Alle deuren zijn even groot...";
        o.hulptekst1[2] = "Kijk nog eens goed.";
        o.hulptekst2[1] = "Alle deuren zijn even groot, dus je moet naar de";
        o.hulptekst2[2] = "de afmetingen van de huisjes zelf kijken.";
        o.hulptekst2[3] = "Kijk nog eens goed en kies een ander antwoord.";
    } else {
        o.hulptekst1[1] = "Is het je opgevallen dat de deuren allemaal even";
        o.hulptekst1[2] = "groot zijn?";
        o.hulptekst2[1] = "Is het je opgevallen dat de deuren allemaal even";
        o.hulptekst2[2] = "groot zijn? Kijk dus naar de afmetingen van de";
        o.hulptekst2[3] = "huisjes.";
    }
}
