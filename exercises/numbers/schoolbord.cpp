/*
 * Builds a multiple-choice exercise in which a fraction t/n of a decimal number is written on a
 * board. A retry loop draws the denominator, the numerator and a count G of hundredths per part
 * until all numbers suit. The loop then fills four answers in thousandths, and the rest of the
 * function draws the sum and writes the hint, explanation and script texts.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace {

// The denominator for each draw 1 to 18; 0 abandons the pass.
const int noemers[18] = {3, 4, 5, 6, 7, 8, 0, 0, 4, 4, 6, 6, 7, 7, 7, 8, 8, 8};

} // namespace

void L_schoolbord_11_06_click(Oefening& o) {
    const int variant = o.variant(4);

    int n = 0, t = 0, G = 0;
    int antwoorden[4] = {}; // thousandths
    for (;;) {
        o.reseed();
        // The draw gives 1 to 18. Draws 7 and 8 map to 0 and restart the loop, so n is 3 to 8. In
        // the table 7 and 8 appear four times each, 4 and 6 three times, and 3 and 5 once.
        n = noemers[o.trek(18, 1) - 1];
        if (n == 0) continue;
        // The numerator depends on the denominator and on the variant's parity. For 7, variant 1
        // picks 1 or 2, variant 2 picks 3 or 4, and variants 3 and 4 give 5 and 6. For 8 it is an
        // odd number from 1 to 7.
        switch (n) {
        case 3:
            t = variant % 2 == 1 ? 1 : 2;
            break;
        case 4:
            t = variant % 2 == 1 ? 1 : 3;
            break;
        case 5:
            t = variant;
            break;
        case 6:
            t = variant % 2 == 1 ? 5 : 1;
            break;
        case 7:
            if (variant <= 2)
                t = o.rnd() < 0.5f ? 2 * variant - 1 : 2 * variant;
            else
                t = variant + 2;
            break;
        default:
            t = 2 * o.trek(4, 0) + 1;
            break;
        }

        o.reseed();
        G = o.trek(90, 2);
        // G x n is the given number in hundredths, so a multiple of 100 would make that number
        // whole; such a G is redrawn.
        if ((G * n) % 100 == 0) continue;
        const int AH = G * t; // hundredths
        // Right answers under 10 hundredths restart the loop, and so do wrong ones under 10
        // hundredths further down.
        if (AH < 10) continue;
        int t2 = 0;
        // The wrong numerator is one above or one below t, and it is redrawn when that gives 0.
        while (t2 == 0)
            t2 = o.rnd() < 0.5f ? t + 1 : t - 1;
        const int W2H = G * t2;
        if (W2H < 10) continue;
        // The four answers are the right one, the neighbouring numerator's, ten times the right
        // one, and a tenth or ten times the neighbour's. Example: n 5, t 2, G 37 gives 1.85 on the
        // board and 740 thousandths (0.74) as the right answer. With t2 = 3 the others are 1110,
        // 7400, and 111 or 11100.
        antwoorden[0] = 10 * AH;
        antwoorden[1] = 10 * W2H;
        antwoorden[2] = 100 * AH;
        antwoorden[3] = o.rnd() < 0.5f ? W2H : 100 * W2H;
        break;
    }

    // DH is the given number in hundredths, and it is passed to decimaal as thousandths. Above 100
    // hundredths the text gets a leading blank.
    const int DH = G * n;
    const QString getal = tekst::decimaal(10 * DH, 3);
    const QString Dtekst = DH > 100 ? " " + getal : getal;
    o.antwoord1 = " " + tekst::decimaal(antwoorden[0], 3);
    o.antwoord2 = " " + tekst::decimaal(antwoorden[1], 3);
    o.antwoord3 = " " + tekst::decimaal(antwoorden[2], 3);
    o.antwoord4 = " " + tekst::decimaal(antwoorden[3], 3);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(0));
    pic.setForeColor(paletteColor(15));
    pic.setFontSize(20);
    const QString teller = tekst::str(t), noemer = tekst::str(n);
    tekenen::printOp(pic, 500, 600, teller);
    pic.setDrawWidth(2);
    pic.line(500, 1100, 900, 1100, paletteColor(15));
    // This centres the denominator under the bar by its character count. n is always a single
    // digit here, which puts it at x 580.
    tekenen::printOp(pic, 680 - 100 * noemer.size(), 1100, noemer);
    const QString som = "deel  van " + Dtekst + "  = ";
    tekenen::printOp(pic, 1100, 800, som);
    // Where the answer goes: the place the layout gives, unless the font has pushed the "=" and
    // the blank the sum ends in past it.
    const double achterIs = 1100 + pic.textWidth(som);

    o.vraagtekst[2] = "Op het schoolbord staat een som.";
    o.vraagtekst[4] = "Kies het goede antwoord.";

    if (variant % 2 == 1) {
        o.hulptekst1 = {"Maak eerst van dat kommagetal honderdsten."};
        o.hulptekst2 = {"Maak eerst honderdsten van dat kommagetal en",
                        "deel dan door de noemer van de breuk."};
    } else {
        o.hulptekst1 = {"Dat kommagetal, maak daar eerst honderdsten", "van."};
        o.hulptekst2 = {"Maak eerst honderdsten van dat kommagetal en",
                        "deel vervolgens door de noemer van de breuk."};
    }

    using tekst::str;
    const QString T1 = o.antwoord1;
    if (t != 1)
        o.uitlegtekst = {"Het gegeven getal kun je lezen als",
                         tekst::getal(DH) + " honderdste. Deel dit aantal eerst",
                         "door" + str(n) + ", dan krijg je" + str(G) + " honderdste.",
                         "Ten slotte vermenigvuldig je nog met" + str(t) + ", zodat je",
                         "krijgt:" + str(t) + " x" + str(G) + " is" + str(G * t) +
                             " honderdste. Dat schrijf je als " + T1 + "."};
    else
        o.uitlegtekst = {"Het gegeven kommagetal kun je lezen als", tekst::getal(DH) + " honderdste.",
                         "Deel je dat door" + str(n) + ", dan krijg je" + str(G) + " honderdste.",
                         "Dat kun je schrijven als " + T1 + ".", "Het juiste antwoord is dus " + T1 + "."};
    const int x = tekenen::achter(getal.size() == 3 ? 4000 : 4100, achterIs);
    o.uitlegscript[1] = QStringLiteral("PRINT_%1_800_12_20_").arg(x) + T1.mid(1);
}
