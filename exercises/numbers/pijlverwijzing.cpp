/*
 * Draws a number line between two labelled ends with four coloured arrows below it, and asks which
 * arrow points at a given value; the answers are colour names. The variant fixes the scale.
 * Variants 1 and 2 have ends half a tenth or five hundredths apart, split into five parts of 400
 * twips. Variants 3 and 4 have ends one whole or one tenth apart, split into ten parts of 200
 * twips. Each value is kept as a count of its last decimal place and formatted by
 * tekst::vasteDecimalen. The drawn position p picks the right arrow's colour and the side the
 * other arrows stand on.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekst.h"
#include "exercises/numbers/lijntekening.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace {

// An upward arrow whose head is 72 twips wide, in the draw width in force.
void pijl(platform::Picture& pic, double x, int kleur) {
    pic.line(x, 1400, x + 20, 1800, paletteColor(kleur), platform::Box::Filled);
    // The shaft runs from 1400 down to 1800. Each of the head's 10 lines is 8 twips narrower than
    // the last and 8.4 higher, so the head closes near 1324.
    lijntekening::pijlkop(pic, x - 30, x + 42, 1400, 4, 2.1, 10, paletteColor(kleur));
}

} // namespace

void L_pijlverwijzing_11_06_click(Oefening& o) {
    const int variant = o.variant(4);
    auto& pic = o.plaatje;
    o.reseed();
    pic.setBackColor(paletteColor(7));

    const int a = o.trek(9, 0);
    const int b = variant == 2 || variant == 4 ? o.trek(10, 0) : 0;
    // With h = 5, the left end moves five units of its last place, to the middle of a tenth or of
    // a hundredth.
    const int h = variant <= 2 ? (o.rnd() < 0.5f ? 0 : 5) : 0;
    // The line's ends as whole units of their last place, and how many places they have: the
    // right end lies half a tenth (variants 1 and 2) or one unit further.
    int eenheden = 0, plaatsen = 0, stap = 0;
    switch (variant) {
    case 1:
        eenheden = 10 * a + h, plaatsen = 1, stap = 5;
        break;
    case 2:
        eenheden = 100 * a + 10 * b + h, plaatsen = 2, stap = 5;
        break;
    case 3:
        eenheden = a, plaatsen = 0, stap = 1;
        break;
    default:
        eenheden = 10 * a + b, plaatsen = 1, stap = 1;
        break;
    }
    // For example, variant 1 with a = 3 and h = 5 gives 35 and 40, shown as 3,5 and 4,0.
    const QString links = tekst::vasteDecimalen(eenheden, plaatsen);
    const QString rechts = tekst::vasteDecimalen(eenheden + stap, plaatsen);

    pic.setDrawWidth(2);
    pic.setFontSize(14);
    pic.setForeColor(paletteColor(0));
    pic.line(0, 1200, 5400, 1200, paletteColor(0));
    pic.line(1700, 1200, 1700, 1100, paletteColor(0));
    pic.line(3700, 1200, 3700, 1100, paletteColor(0));
    // Ticks are drawn every 400 or every 200 twips starting from 100, so 1700 and 3700 each carry
    // a tick. Ticks past the picture's edge are left out by streepjes.
    if (variant <= 2)
        lijntekening::streepjes(pic, -300, 400, 1, 20, 1200, 1150, paletteColor(0));
    else
        lijntekening::streepjes(pic, -100, 200, 1, 40, 1200, 1150, paletteColor(0));
    // The label x differs by variant, so the labels of different lengths sit over the end ticks at
    // 1700 and 3700.
    const double labelX = variant == 2 ? 1400 : variant == 3 ? 1600 : 1500;
    lijntekening::opschrift(pic, labelX, 600, 14, paletteColor(0), links);
    lijntekening::opschrift(pic, labelX + 2000, 600, 14, paletteColor(0), rechts);

    int k = 0, X = 0;
    QString waarde;
    if (variant <= 2) {
        // In the example above, k = 2 gives X = 2500 and the value 37, shown as 3,7.
        k = o.trek(4, 1);
        X = 1700 + 400 * k;
        waarde = tekst::vasteDecimalen(eenheden + k, plaatsen);
    } else {
        // For example, variant 3 with a = 6 and k = 4 gives 64 with one decimal, shown as 6,4.
        k = o.trek(9, 1);
        X = 1700 + 200 * k;
        // Ten steps between the ends: one place more.
        waarde = tekst::vasteDecimalen(10 * eenheden + k, plaatsen + 1);
    }
    // This is set now so the question text can quote the value; it is replaced by a colour name at
    // the end.
    o.antwoord1 = waarde;

    o.reseed();
    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);
    // Colours of the right arrow and the three others, by the answer position, and the side
    // the second and third stand on.
    static const int kleuren[4][4] = {{12, 1, 14, 2}, {1, 12, 14, 2}, {14, 12, 1, 2}, {2, 12, 1, 14}};
    // With zijde = 1, the second and third arrows go to the right of the correct arrow, at 100 to
    // 500 and 600 to 1000 twips away, and the fourth goes 100 to 500 to the left. With zijde = -1
    // the layout is mirrored.
    const int zijde = p % 2 == 1 ? 1 : -1;
    const int* kleur = kleuren[p - 1];
    pijl(pic, X, kleur[0]);
    pijl(pic, X + zijde * (100 + 100 * o.trek(5, 0)), kleur[1]);
    pijl(pic, X + zijde * (600 + 100 * o.trek(5, 0)), kleur[2]);
    pijl(pic, X - zijde * (100 + 100 * o.trek(5, 0)), kleur[3]);
    // frasen[p - 1] names the correct arrow in the explanation, matching the colour word of the
    // answer at position p.
    static const char* const frasen[4] = {" rode pijl", " blauwe pijl", " gele pijl", " groene pijl"};

    o.vraagtekst[1] = "Hiernaast zie je een lijnstuk";
    o.vraagtekst[2] = "getekend met vier pijlen.";
    o.vraagtekst[4] = "Welke pijl geeft het";
    o.vraagtekst[5] = "getal " + o.antwoord1 + " aan?";

    o.uitlegtekst = {
        "Het lijnstuk tussen de getallen " + links + " en " + rechts,
        variant <= 2 ? "is in vijf gelijke stukjes verdeeld." : "is in tien gelijke stukjes verdeeld.",
        variant % 2 == 1 ? "Elk stukje is dus gelijk aan 1/10." : "Elk stukje is dus gelijk aan 1/100.",
        "De " + QString::fromLatin1(frasen[p - 1]) + " wijst naar het " + lijntekening::rangtelwoord(k) +
            " streepje, dus",
        "naar het getal " + waarde + "."};
    if (variant % 2 == 0) {
        o.hulptekst1 = {"Probeer er achter te komen hoeveel er tussen", "twee streepjes zit."};
        o.hulptekst2 = {"Als je de waarde weet van elk stuk tussen twee",
                        "streepjes, dan zie je waar elke pijl naar wijst."};
    } else {
        o.hulptekst1 = {"Je moet eerst kijken hoeveel er tussen", "twee streepjes zit."};
        o.hulptekst2 = {"Eerst moet je bekijken hoeveel er tussen elk",
                        "tweetal streepjes zit. Als je dat weet, dan zie",
                        "je naar welk getal elke pijl wijst."};
    }

    o.antwoord1 = "rood";
    o.antwoord2 = "blauw";
    o.antwoord3 = "geel";
    o.antwoord4 = "groen";
}
