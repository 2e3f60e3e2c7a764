/*
 * Builds a lawn-mowing percentage exercise. One of seven lawns is drawn, and its strips are
 * randomly marked mown until the mown count is one the lawn allows. The picture shows light mown
 * strips over a dark lawn, with a divider at each strip's left edge. The mown share k/n then feeds
 * the four answers: the correct percentage always goes in antwoord1, the complementary percentage
 * second, and the two raw counts, written with a percent sign, third and fourth. Variant 1 asks
 * for the mown share and variant 2 for the share still to mow; the question, error texts and
 * explanation all follow that choice.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"
#include "platform/numbers.h"
#include "platform/palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

using platform::paletteColor;

namespace {

// The lawn reaches past the picture's lower edge; the box clips it.
constexpr double breedte = 5400;
constexpr double hoogte = 2482;

// One lawn has banen strips, and the first aantal entries of toegestaan are the mown counts it
// accepts. The entries past aantal are zero-filled and are never searched.
struct Grasveld {
    int banen;
    // Mown counts that give a whole or half percentage and never all, none or half.
    int aantal;
    int toegestaan[8];
    // Searches only the first aantal entries, so the zero padding can never match. For example,
    // with 12 strips only k = 3 or k = 9 passes.
    bool staatToe(int k) const {
        return std::find(toegestaan, toegestaan + aantal, k) != toegestaan + aantal;
    }
};

const Grasveld grasvelden[7] = {
    {4, 2, {1, 3}},
    {5, 4, {1, 2, 3, 4}},
    {8, 6, {1, 2, 3, 5, 6, 7}},
    {10, 8, {1, 2, 3, 4, 6, 7, 8, 9}},
    {12, 2, {3, 9}},
    {15, 4, {3, 6, 9, 12}},
    {16, 6, {2, 4, 6, 10, 12, 14}},
};

// True only when the fractional part is exactly 0.5. The percentages this table yields, such as
// 3/8 giving 37.5, are exact in a double, so the comparison holds for them.
bool isHalf(double x) {
    return x - std::floor(x) == 0.5;
}

// "25 %", or "37½ %" for a half.
QString procenttekst(double x) {
    return tekst::metHalf(x) + " %";
}

// Writes a strip count as if it were a percentage, matching the answer of a pupil who counts
// strips instead of computing a share.
QString aantaltekst(int c) {
    return tekst::getal(c) + " %";
}

} // namespace

void B_grasveld_01_08_click(Oefening& o) {
    const int variant = o.variant(2);

    o.reseed();
    // The draw is used as a 1-based index, so it selects one of the seven lawns.
    const Grasveld& veld = grasvelden[o.trek(7, 1) - 1];
    const int n = veld.banen;
    // Strip width in drawing units, for example 5400 / 8 = 675 for an eight-strip lawn.
    const double w = breedte / n;

    auto& pic = o.plaatje;
    // One flag per strip, rewritten on every pass of the loop below.
    std::vector<bool> gemaaid(static_cast<std::size_t>(n));
    int k = 0;
    // Each pass repaints the whole lawn dark and flips one coin per strip. Passes repeat until the
    // mown count k is in the lawn's list, so the final flags and k always belong to the same pass.
    do {
        k = 0;
        pic.lineStep(0, 0, breedte, hoogte, paletteColor(2), platform::Box::Filled);
        for (int i = 0; i < n; ++i) {
            o.reseed();
            gemaaid[static_cast<std::size_t>(i)] = o.trek(2, 1) == 1;
            if (gemaaid[static_cast<std::size_t>(i)]) ++k;
        }
    } while (!veld.staatToe(k));

    // Mown strips are filled light only after the final pass. Every strip then gets a black
    // divider at its left edge, drawn after the fill so it stays visible.
    for (int j = 0; j < n; ++j) {
        if (gemaaid[static_cast<std::size_t>(j)])
            pic.lineStep(w * j, 0, w, hoogte, paletteColor(10), platform::Box::Filled);
        pic.line(w * j, 0, w * j, hoogte, paletteColor(0));
    }

    // The cast keeps the division fractional. With k = 3 and n = 8, integer division would give 0;
    // this gives 37.5, leaving 62.5 to mow.
    const double procentGemaaid = static_cast<double>(k) / n * 100;
    const double procentTeMaaien = 100 - procentGemaaid;
    // The value the question asks for. Below, it is only used to check whether it is a half, which
    // chooses the spacing in the explanation.
    const double goed = variant == 1 ? procentGemaaid : procentTeMaaien;

    // antwoord1 is always the right answer. The other three match fouttekst2 to fouttekst4 in
    // order: the complementary percentage, then the count of the asked-for strips, then the other
    // count.
    if (variant == 1) {
        o.antwoord1 = procenttekst(procentGemaaid);
        o.antwoord2 = procenttekst(procentTeMaaien);
        o.antwoord3 = aantaltekst(k);
        o.antwoord4 = aantaltekst(n - k);
    } else {
        o.antwoord1 = procenttekst(procentTeMaaien);
        o.antwoord2 = procenttekst(procentGemaaid);
        o.antwoord3 = aantaltekst(n - k);
        o.antwoord4 = aantaltekst(k);
    }

    o.vraagtekst[1] = "Een grasveld wordt gemaaid.";
    o.vraagtekst[2] = "Wat lichtgroen is, is al gedaan";
    o.vraagtekst[3] = "en wat donkergroen is, moet nog";
    o.vraagtekst[4] = "gemaaid worden.";
    // Narrow strips are hard to count, so the larger lawns say how many are done.
    if (n >= 10) {
        // Given the allowed lists, k = 1 on these larger lawns only arises with ten strips; that
        // case gets the singular sentence.
        if (k == 1)
            o.vraagtekst[5] = "Van de" + tekst::str(n) + " is er dus al eentje gedaan.";
        else
            o.vraagtekst[5] = "Van de" + tekst::str(n) + " zijn er dus al" + tekst::str(k) + " gedaan.";
    }
    if (variant == 1) {
        o.vraagtekst[6] = "Hoeveel procent is al gemaaid?";
    } else {
        o.vraagtekst[6] = "Hoeveel procent moet nog gemaaid";
        o.vraagtekst[7] = "worden?";
    }

    if (variant == 1) {
        o.fouttekst2[1] = "Jouw antwoord gaat over de baantjes die nog";
        o.fouttekst2[2] = "gemaaid moeten worden...";
        o.fouttekst3[1] = "Je moet een percentage berekenen en niet";
        o.fouttekst3[2] = "een aantal...";
        o.fouttekst4[1] = "Je hebt alleen het aantal baantjes geteld dat nog";
        o.fouttekst4[2] = "gemaaid moet worden. De vraag gaat over het";
        o.fouttekst4[3] = "percentage dat al gemaaid is...!";
    } else {
        o.fouttekst2[1] = "Je hebt het percentage berekend voor";
        o.fouttekst2[2] = "datgene wat al gedaan is...";
        o.fouttekst2[3] = "Lees de vraag nog eens goed.";
        o.fouttekst3[1] = "Jouw antwoord is eigenlijk alleen maar";
        o.fouttekst3[2] = "het aantal baantjes dat nog gedaan moet";
        o.fouttekst3[3] = "worden en niet het percentage...";
        o.fouttekst4[1] = "Je hebt het aantal gemaaide baantjes geteld.";
        o.fouttekst4[2] = "Kijk goed naar de vraag, dan zie je";
        o.fouttekst4[3] = "dat het om de te maaien baantjes gaat en dat";
        o.fouttekst4[4] = "bovendien een percentage gevraagd wordt.";
    }

    // Drops the trailing two characters, " %", to leave the bare number for the over-100 sentence,
    // for example 37½ from "37½ %".
    const QString zonderProcent = o.antwoord1.chopped(2);
    // A half percentage gets spaces around the slash; a whole one gets none.
    const QString honderdste =
        isHalf(goed) ? QStringLiteral(" / 100 van het gras ") : QStringLiteral("/100 van het gras ");
    if (variant == 1) {
        o.uitlegtekst[1] = "Er zijn" + tekst::str(n) + " baantjes die uiteindelijk gemaaid moeten worden.";
        o.uitlegtekst[2] = (k == 1 ? "Hiervan is er al" : "Hiervan zijn er al") + tekst::str(k) + " gedaan,";
        o.uitlegtekst[3] = "dat is dus" + tekst::str(k) + "/" + tekst::getal(n) + " van het hele grasveld.";
        o.uitlegtekst[4] = "Je kunt ook zeggen: " + zonderProcent + honderdste + "is";
        o.uitlegtekst[5] = "gemaaid = " + o.antwoord1 + ".";
    } else {
        o.uitlegtekst[1] = "Er moeten uiteindelijk" + tekst::str(n) + " baantjes gemaaid moeten worden.";
        if (n - k == 1)
            o.uitlegtekst[2] =
                "Dus is er nog" + tekst::str(n) + " -" + tekst::str(k) + " = 1 te maaien. Dat is";
        else
            o.uitlegtekst[2] = "Dan zijn er dus nog" + tekst::str(n) + " -" + tekst::str(k) + " =" +
                               tekst::str(n - k) + " te maaien. Dat is";
        o.uitlegtekst[3] = "dus" + tekst::str(n - k) + "/" + tekst::getal(n) + " van het hele grasveld.";
        o.uitlegtekst[4] = "Je kunt ook zeggen: " + zonderProcent + honderdste + "moet";
        o.uitlegtekst[5] = "nog gemaaid worden = " + o.antwoord1 + ".";
    }
}
