/*
 * Builds a sharing question: the variant sets the number of children and the wording, and a draw
 * sets the number of bars. The picture shows a wrapper in a random colour and a bar of random
 * colour and length. The answers are r/c, its inverse, and each of r and c over r + c. The
 * explanation reaches r/c by taking 1/c of one bar r times.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;

namespace {

// aantal is the count; woord is used inside a sentence and Woord at its start.
struct Kinderen {
    int aantal;
    const char* woord;
    const char* Woord;
};

// By variant 1 to 14: the number of children.
Kinderen kinderen(int variant) {
    // Variants 7 and 14 fall to the default of five children.
    switch (variant) {
    case 1:
    case 9:
        return {3, "drie", "Drie"};
    case 2:
    case 12:
        return {4, "vier", "Vier"};
    case 3:
    case 10:
        return {7, "zeven", "Zeven"};
    case 4:
    case 8:
        return {9, "negen", "Negen"};
    case 5:
    case 11:
        return {11, "elf", "Elf"};
    case 6:
    case 13:
        return {2, "twee", "Twee"};
    default:
        return {5, "vijf", "Vijf"};
    }
}

// The number of bars, drawn where the variant offers a choice; always coprime with the children.
int repen(Oefening& o, int kinderen) {
    // Worked: four children with trek(3, 0) = 1 get 9 bars, giving the answers 9/4, 4/9, 9/13 and
    // 4/13. Nine or eleven children always get 4.
    switch (kinderen) {
    case 3:
        return 2;
    case 4:
        return 7 + 2 * o.trek(3, 0);
    case 2:
        return 3 + 2 * o.trek(3, 0);
    case 7:
    case 5:
        return o.rnd() < 0.5f ? 2 : 4;
    default:
        return 4;
    }
}

int kanaal(float u) {
    return static_cast<int>(reken::halfEven(255.0 * u));
}

} // namespace

void B_chocolade_03_03_click(Oefening& o) {
    const int variant = o.variant(14);
    auto& pic = o.plaatje;

    o.reseed();
    pic.setBackColor(paletteColor(7));
    pic.setDrawWidth(1);
    // Three draws, each turned into a channel by kanaal, colour the outer box behind the yellow
    // box.
    const float u1 = o.rnd();
    const float u2 = o.rnd();
    const float u3 = o.rnd();
    pic.lineStep(900, 700, 2300, 700, platform::rgb(kanaal(u1), kanaal(u2), kanaal(u3)),
                 platform::Box::Filled);
    pic.lineStep(1000, 800, 2100, 500, paletteColor(14), platform::Box::Filled);
    pic.setFontSize(18);
    pic.setItalic(true);
    // The word "chocolade" gets one of palette colours 0 to 7.
    pic.setForeColor(paletteColor(o.trek(8, 0)));
    tekenen::printOp(pic, 1100, 800, QStringLiteral("chocolade"));

    o.reseed();
    // The bar's red runs from 99 to 128, its green from 60 to 79 and its blue from 20 to 49. Its
    // length runs from 300 to 999 twips.
    const int rood = 128 - o.trek(30, 0);
    const int groen = o.trek(20, 60);
    const int blauw = o.trek(30, 20);
    const int lengte = o.trek(700, 300);
    const QColor chocolade = platform::rgb(rood, groen, blauw);
    // L + 1 lines of one pixel, each one twip right of the last and sloping one twip over 640,
    // fill exactly this box on the picture's pixel grid; one item instead of up to a thousand.
    pic.line(3200, 730, 3200 + lengte + 1, 730 + 640, chocolade, platform::Box::Filled);

    const Kinderen k = kinderen(variant);
    const int c = k.aantal;
    const int r = repen(o, c);
    const QString R = getal(r), C = getal(c);

    // Odd variants say the bars must be shared over the children, even ones that the children
    // share them. The help texts alternate by the same parity.
    if (variant % 2 == 1) {
        o.vraagtekst[2] = "Er moeten " + R + " repen over " + k.woord;
        o.vraagtekst[3] = "kinderen verdeeld worden, zodat ieder kind";
        o.vraagtekst[4] = "een even groot stuk krijgt.";
    } else {
        o.vraagtekst[2] = QString::fromLatin1(k.Woord) + " kinderen verdelen " + R + " repen,";
        o.vraagtekst[3] = "zodat ieder kind een even";
        o.vraagtekst[4] = "groot deel krijgt.";
    }
    o.vraagtekst[6] = "Welk deel van een reep krijgt ieder kind?";

    o.antwoord1 = tekst::breuk(r, c);
    o.antwoord2 = tekst::breuk(c, r);
    o.antwoord3 = tekst::breuk(r, r + c);
    o.antwoord4 = tekst::breuk(c, r + c);

    o.uitlegtekst = {"Je moet " + R + " repen over " + C + " kinderen verdelen.",
                     "Verdeel een reep eerst in " + C + " gelijke stukjes.",
                     "Elk kind krijgt van die reep zo'n stukje, 1/" + C + " deel dus.",
                     "Maar er zijn " + R + " repen te verdelen, zodat elk kind " + R + " keer",
                     "zoveel krijgt. Dus " + R + " keer 1/" + C + " is " + R + "/" + C + " deel."};

    const QString een = tekst::een();
    if (variant % 2 == 1) {
        o.hulptekst1 = {"Doe eerst net of je maar " + een + " reep hebt..."};
        o.hulptekst2 = {"Doe eerst of je maar " + een + " reep hebt",
                        "en verdeel die over de kinderen. Daarna moet je",
                        "kijken hoeveel repen er in werkelijkheid zijn."};
    } else {
        o.hulptekst1 = {"Je moet beginnen met het verdelen van", "slechts " + een + " reep."};
        o.hulptekst2 = {"Verdeel eerst " + een + " reep over", "de kinderen en kijk vervolgens hoeveel",
                        "repen er zijn."};
    }
}
