// "doos" of booklet 7: the area of one face of a box (booklet 8 has its own "doos").
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

#include <array>

using platform::paletteColor;
using tekst::str;

namespace {

QString vierkanteCm(int waarde) {
    return str(waarde) + " cm" + tekst::teken(178);
}

} // namespace

// Sets up a face-area exercise on a drawn box; the variant picks the face asked (1 side, 2 front,
// 3 top) and the background colour.
void L_doos_07_12_click(Oefening& o) {
    const int variant = o.variant(3);
    auto& pic = o.plaatje;
    // Background palette index per variant, looked up with variant - 1.
    const int achtergrond[3] = {0, 1, 2};
    tekenen::doos(pic, paletteColor(14), paletteColor(achtergrond[variant - 1]));

    int h = 0, w = 0, d = 0;
    for (;;) {
        o.reseed();
        h = o.trek(8, 2);
        w = o.trek(10, 10);
        d = o.trek(8, 2);
        // Neither of height and depth more than one and a half times the other, the width two
        // to three times the height.
        if (2 * d > 3 * h || 2 * h > 3 * d || w > 3 * h || w < 2 * h || d == h) continue;
        // Example: h = 4, w = 10, d = 5 passes every check above and gives side 20, front 40 and
        // top 50.
        const int zijkant = h * d, voorkant = h * w, bovenkant = w * d;
        // The first option is the face the variant asks about, the second that face's perimeter,
        // and the last two the other faces; the example in variant 1 gives 20, 18, 40 and 50.
        const std::array<int, 4> waarden =
            variant == 1   ? std::array{zijkant, 2 * h + 2 * d, voorkant, bovenkant}
            : variant == 2 ? std::array{voorkant, 2 * w + 2 * h, zijkant, bovenkant}
                           : std::array{bovenkant, 2 * w + 2 * d, zijkant, voorkant};
        for (int i = 0; i < 4; ++i)
            o.antwoord(i + 1) = vierkanteCm(waarden[std::size_t(i)]);
        // The loop only ends once vierVerschillend accepts the four options.
        if (vierVerschillend(o)) break;
    }

    // Arguments go as height, depth, width, the same order the booklet 8 box uses.
    tekenen::doosmaten(pic, h, d, w);

    // Indexed by variant - 1, in the same face order as the option sets: side, front, top.
    const char* const vlakken[3] = {"van een zijkant?", "van de voorkant?", "van de bovenkant?"};
    o.vraagtekst = {"Rechts zie je een doos", "met bepaalde afmetingen.", "De gegeven maten zijn in cm."};
    o.vraagtekst[5] = "Hoe groot is de oppervlakte";
    o.vraagtekst[6] = QLatin1String(vlakken[variant - 1]);
    o.vraagtekst[7] = " ";

    const QString getallen = "De oppervlakte vind je door deze twee getallen";
    const QString vermenigvuldigen = "met elkaar te vermenigvuldigen.";
    // antwoord1 was set in the loop to the asked face's area, which is the right answer.
    const QString slot = "Het juiste antwoord is dus " + o.antwoord1 + ".";
    // In each case fouttekst2 to fouttekst4 follow options 2 to 4: the perimeter, then the other
    // two faces in option order.
    switch (variant) {
    case 1:
        o.uitlegtekst = {"De zijkant heeft afmetingen van" + str(d) + " bij" + str(h) + " cm.", getallen,
                         vermenigvuldigen, "Uitkomst:" + str(d) + " x" + str(h) + " =" + o.antwoord1, slot};
        o.fouttekst2 = {"Heb je soms naar de omtrek gekeken?"};
        o.fouttekst3 = {"Heb je soms naar de voorkant gekeken?"};
        o.fouttekst4 = {"Je bent in de war met de bovenkant."};
        break;
    case 2:
        o.uitlegtekst = {"De voorkant heeft afmetingen van" + str(w) + " bij" + str(h) + "cm.", getallen,
                         vermenigvuldigen, "Uitkomst:" + str(w) + " x" + str(h) + " =" + o.antwoord1, slot};
        o.fouttekst2 = {"Ben je in de war met de omtrek?"};
        o.fouttekst3 = {"Het gaat om de voorkant, niet de zijkant."};
        o.fouttekst4 = {"Kijk naar de voorkant, niet de bovenkant."};
        break;
    default:
        o.uitlegtekst = {"De bovenkant heeft afmetingen van" + str(d) + " bij" + str(w) + " cm.",
                         getallen + " ", vermenigvuldigen,
                         "Uitkomst:" + str(d) + " x" + str(w) + " =" + o.antwoord1, slot};
        o.fouttekst2 = {"Het gaat om de oppervlakte, niet de omtrek."};
        o.fouttekst3 = {"Ben je in de war met de zijkant...?"};
        o.fouttekst4 = {"Je moet niet naar de voorkant kijken, maar naar", "de bovenkant..."};
        break;
    }
}
