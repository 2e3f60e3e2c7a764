/*
 * Builds an area exercise for a rectangular floor. Length and width are drawn in dm and shown in
 * metres for variant 1 or dm for variant 2, and the area is asked in the other unit, dm2 or m2.
 * The four options are the right area, ten times it, a tenth of it, and a hundred times or a
 * hundredth of it. The draw repeats until vierVerschillend accepts them; afterwards the plan, its
 * labels, the explanation and a coin-picked hint are written.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

#include <cstdint>

using tekst::getal;
using tekst::str;

namespace {

// An area given in hundredths of the answer's unit, with thousands points and a decimal comma.
QString oppervlakte(std::int64_t honderdsten, const QString& eenheid) {
    return tekst::decimaal(honderdsten, 2, true) + eenheid;
}

} // namespace

void M_bedrijfsruimte_07_12_click(Oefening& o) {
    const int variant = o.variant(2);
    const int laagste = variant == 1 ? 40 : 160;
    const QString eenheid = (variant == 1 ? " dm" : " m") + tekst::teken(178);

    int a = 0, b = 0;
    for (;;) {
        o.reseed();
        // Sizes are multiples of 10 dm, so a / 10 and b / 10 give exact metres for the text.
        a = o.trek(12, 0) * 10 + laagste;
        b = o.trek(12, 0) * 10 + laagste;
        if (13 * b > 10 * a) continue; // the length at least 1.3 times the width
        const int vlak = a * b;        // dm2
        // The right answer in hundredths of its unit: dm2, or m2 (a hundred dm2).
        const std::int64_t r = variant == 1 ? std::int64_t(vlak) * 100 : vlak;
        o.antwoord1 = oppervlakte(r, eenheid);
        o.antwoord2 = oppervlakte(10 * r, eenheid);
        o.antwoord3 = oppervlakte(r / 10, eenheid);
        // Whether a reseed comes before the coin depends on variant and area: variant 1 areas of
        // 10000 dm2 or more skip it.
        if (variant == 2 || vlak < 10000) o.reseed();
        const bool laag = o.rnd() <= 0.5f;
        // The same coin result picks a hundred times in one variant and a hundredth in the other.
        const bool honderdKeer = variant == 1 ? laag : !laag;
        o.antwoord4 = oppervlakte(honderdKeer ? 100 * r : r / 100, eenheid);
        if (vierVerschillend(o)) break;
    }

    o.vraagtekst[2] = "Een bedrijfsruimte heeft afmetingen";
    o.vraagtekst[3] = variant == 1 ? "van" + str(a / 10) + " x" + str(b / 10) + " m."
                                   : "van " + getal(a) + " x " + getal(b) + " dm.";
    o.vraagtekst[4] = "Hiernaast zie je een plattegrond.";
    o.vraagtekst[5] = "Bereken de oppervlakte van";
    o.vraagtekst[6] = "deze bedrijfsruimte.";

    auto& pic = o.plaatje;
    const QColor kleur = platform::paletteColor(13 + variant);
    pic.setFontSize(8);
    pic.setBackColor(platform::paletteColor(1));
    // The plan is a fixed 3200 by 700 outline, not scaled to a and b.
    pic.lineStep(1100, 500, 3200, 700, kleur, platform::Box::Outline);
    pic.setForeColor(kleur);
    tekenen::printOp(pic, 2500, 1300, variant == 1 ? getal(a / 10) + " m" : getal(a) + " dm");
    tekenen::printOp(pic, 450, 700, variant == 1 ? getal(b / 10) + " m" : getal(b) + " dm");

    o.uitlegtekst = {
        "De oppervlakte vind je door lengte x breedte", "te doen. Maar je moet ook kijken in welke",
        "eenheid de oppervlakte gegeven moet worden.",
        variant == 1 ? "Hier doe je " + getal(a) + " dm x " + getal(b) + " dm = " + o.antwoord1 + "."
                     : "Hier doe je" + str(a / 10) + " x" + str(b / 10) + " = " + o.antwoord1 + ".",
        " "};

    o.reseed();
    const bool eerste = o.rnd() <= 0.5f;
    if (variant == 1 && eerste) {
        o.hulptekst1 = {"Reken eerst de lengte en de breedte om."};
        o.hulptekst2 = {"Reken eerst de lengte en de breedte om", "en vermenigvuldig ze dan met elkaar."};
    } else if (variant == 1) {
        o.hulptekst1 = {"Je kunt het best eerst de gegeven afmetingen", "omrekenen naar een andere eenheid."};
        o.hulptekst2 = {"Je kunt het best eerst de gegeven afmetingen",
                        "omrekenen naar een andere eenheid en dan pas", "lengte x breedte doen..."};
    } else {
        o.hulptekst1 = {"Kijk eerst naar de afmetingen en neem daar", "een andere eenheid voor."};
        o.hulptekst2 = {eerste ? "Kijk om te beginnen naar de afmetingen en neem daar"
                               : "Kijk eerst naar de afmetingen en neem daar",
                        "een andere eenheid voor. Bereken daarna de",
                        "oppervlakte door lengte x breedte te doen."};
    }
}
