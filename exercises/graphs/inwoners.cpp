/*
 * Builds a pictogram exercise: stick figures that each stand for a number of inhabitants, the last
 * one half hidden, and a legend figure with its scale. Variant 1 draws one row of figures, and
 * variant 2 draws a full row of ten plus a second row. The loop draws the count and the scale,
 * then retries until the four answers differ: the right amount, the amount with the half figure
 * counted as whole, and each of those with the scale off by a factor of ten. The error texts
 * follow that same order.
 */
#include "exercises/graphs/graphs.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

#include <cstdint>

using platform::paletteColor;
using tekst::getal;

namespace {

// Figures van to tot of a row of black stick figures, drawn part by part across the row:
// bodies, heads, shoulders, arms, and last the white gap between the legs. Figure i has its
// middle line at 400i - 100.
void rij(platform::Picture& pic, int y, int van, int tot) {
    const QColor zwart = paletteColor(0);
    const auto vlak = [&](int x1, int y1, int x2, int y2, const QColor& kleur) {
        pic.line(x1, y1, x2, y2, kleur, platform::Box::Filled);
    };
    // Body: 200 wide and 450 tall, from 400i - 200 to 400i.
    for (int i = van; i <= tot; ++i)
        vlak(400 * i - 200, y, 400 * i, y + 450, zwart);
    // Ten rings close together make the head a disc.
    for (int i = van; i <= tot; ++i)
        for (int r = 5; r <= 50; r += 5)
            pic.circle(400 * i - 100, y - 50, r, zwart);
    // Shoulders 300 wide, reaching 50 past the body on each side.
    for (int i = van; i <= tot; ++i)
        vlak(400 * i - 250, y, 400 * i + 50, y + 50, zwart);
    for (int i = van; i <= tot; ++i) {
        // Arms 30 wide hang 200 down at the outer ends of the shoulders.
        vlak(400 * i - 260, y, 400 * i - 230, y + 200, zwart);
        vlak(400 * i + 30, y, 400 * i + 60, y + 200, zwart);
    }
    // The white strip, 50 wide from y + 250 downward, splits the lower body into two legs.
    for (int i = van; i <= tot; ++i)
        vlak(400 * i - 130, y + 250, 400 * i - 80, y + 500, paletteColor(15));
}

} // namespace

void B_inwoners_04_18_click(Oefening& o) {
    const int variant = o.variant(2);

    int n = 0;
    std::int64_t schaal = 0;
    QString schaaltekst;
    for (;;) {
        o.reseed();
        // Variant 2 needs n above 10, since its first row holds ten figures and the second n - 10.
        n = variant == 1 ? 5 + o.trek(6, 0) : 11 + o.trek(10, 0);
        switch (o.trek(3, 1)) {
        case 1:
            schaal = 1000;
            break;
        case 2:
            schaal = 10000;
            break;
        default:
            schaal = 100000;
            break;
        }
        schaaltekst = tekst::duizend(schaal);
        // n - 1/2 figures: counted in halves, so every amount stays whole.
        const std::int64_t goed = (2 * n - 1) * schaal / 2;
        const std::int64_t heel = n * schaal;
        o.antwoord1 = tekst::duizend(goed);
        o.antwoord2 = tekst::duizend(heel);
        // Answers 3 and 4 scale the right count and the whole count by 10 or by 1/10, each chosen
        // separately.
        o.antwoord3 = tekst::duizend(o.rnd() <= 0.5f ? goed * 10 : goed / 10);
        o.antwoord4 = tekst::duizend(o.rnd() <= 0.5f ? heel * 10 : heel / 10);
        // Redraws everything whenever vierVerschillend rejects the four answers.
        if (vierVerschillend(o)) break;
    }

    o.vraagtekst = {"Van een stad wordt het aantal", "inwoners geteld. Hiernaast zie je",
                    "in een beelddiagram de uitkomst", "van die telling weergegeven."};
    o.vraagtekst[6] = "Hoeveel inwoners had deze";
    o.vraagtekst[7] = "stad?";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    // The heads and the frame are outlines, whatever fill an earlier drawing left.
    pic.setFillStyle(platform::FillTransparent);
    pic.setDrawWidth(1);
    if (variant == 1) {
        rij(pic, 300, 1, n);
    } else {
        rij(pic, 300, 1, 10);
        rij(pic, 1200, 1, n - 10);
    }
    const int m = variant == 1 ? n : n - 10;
    const int boven = 900 * (variant - 1) + 150;
    pic.line(400 * m - 100, boven, 400 * m + 200, boven + 650, paletteColor(15), platform::Box::Filled);

    // The legend: one figure, the twelfth of a row, inside a blue frame.
    rij(pic, 500, 12, 12);
    pic.setDrawWidth(2);
    pic.line(4200, 50, 5300, 1950, paletteColor(1), platform::Box::Outline);
    pic.setForeColor(paletteColor(12));
    pic.setFontSize(9);
    // Shifts the scale text left by 40 twips per character to keep it roughly centred around 4650.
    tekenen::printOp(pic, 4650 - 40 * schaaltekst.size(), 1050, schaaltekst);
    tekenen::printOp(pic, 4300, 1300, "personen");

    const QString half = getal(n - 1) + tekst::teken(189);
    o.uitlegtekst = {"E" + tekst::teken(233) + "n figuurtje stelt " + schaaltekst +
                         " inwoners voor. Er zijn in totaal",
                     half + " van die figuurtjes te zien. Dat betekent dat die",
                     "stad " + half + " x " + schaaltekst + " = " + o.antwoord1 + " inwoners heeft."};

    // Each fouttekst k explains the mistake behind antwoord k: 2 the half figure counted as whole,
    // 3 the wrong scale, 4 both.
    if (variant == 1) {
        o.fouttekst2 = {"Je hebt een half figuurtje voor een hele", "aangezien...",
                        "Probeer een ander antwoord."};
        o.fouttekst3 = {"Je hebt de verkeerde schaal gebruikt.", "Neem een ander antwoord."};
        o.fouttekst4 = {"Je hebt een half figuurtje voor", "een hele geteld en je hebt ook nog een verkeerde",
                        "schaal gebruikt..."};
    } else {
        o.fouttekst2 = {"Heb je soms een half figuurtje voor een hele", "aangezien...?"};
        o.fouttekst3 = {"Heb je soms de verkeerde schaal gebruikt?"};
        o.fouttekst4 = {"Je hebt een half figuurtje voor",
                        "een hele geteld. En heb je soms ook een verkeerde", "schaal gebruikt...?"};
    }
}
