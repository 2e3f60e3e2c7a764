/*
 * Draws a number line spanning one tenth, from a,b to the next tenth, divided into ten hundredths
 * 220 twips apart, and puts an arrow under hundredth p. The correct answer adds p as the second
 * decimal. The three wrong answers use other hundredths within the same tenth. The explanation
 * names the tick the arrow points to by its ordinal word.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/numbers/lijntekening.h"

#include "platform/palette.h"

#include <QStringList>

using platform::paletteColor;

void B_pijl_2_11_06_click(Oefening& o) {
    o.variant(2);
    auto& pic = o.plaatje;

    pic.setBackColor(paletteColor(4));
    pic.setDrawWidth(2);
    pic.line(0, 1200, 5400, 1200, paletteColor(14));
    pic.line(1600, 1200, 1600, 1000, paletteColor(14));
    pic.line(3800, 1200, 3800, 1000, paletteColor(14));
    pic.setDrawWidth(1);
    lijntekening::streepjes(pic, 1600, 220, 1, 4, 1180, 1130, paletteColor(14));
    lijntekening::streepjes(pic, 2700, 220, 1, 4, 1180, 1130, paletteColor(14));
    pic.line(2700, 1180, 2700, 1100, paletteColor(15));

    int a = 0, b = 0, p = 0;
    QString links;
    for (;;) {
        o.reseed();
        a = o.trek(8, 2);
        b = o.trek(8, 1);
        p = o.trek(8, 1);
        // For a = 4 and b = 3 this is 43 shown with one decimal, used as the left label; the right
        // label uses 44.
        links = tekst::vasteDecimalen(10 * a + b, 1);
        // a,b followed by one more digit.
        const auto met = [a, b](int cijfer) { return tekst::vasteDecimalen(100 * a + 10 * b + cijfer, 2); };
        o.antwoord1 = met(p);
        int fout[3] = {};
        // The wrong digits stay between 2 and 8. For p > 5 they lie below p, for p < 5 above p,
        // and for p = 5 each one lies on a random side. So they stay inside the shown tenth,
        // differ from each other and differ from p.
        if (p > 5) {
            fout[0] = p - 1;
            fout[1] = p - 3;
            fout[2] = p - 2;
        } else if (p < 5) {
            fout[0] = p + 2;
            fout[1] = p + 1;
            fout[2] = p + 3;
        } else {
            o.reseed();
            fout[0] = o.trek(2, 0) == 0 ? 7 : 3;
            fout[1] = o.trek(2, 0) == 0 ? 6 : 4;
            fout[2] = o.trek(2, 0) == 0 ? 8 : 2;
        }
        o.antwoord2 = met(fout[0]);
        o.antwoord3 = met(fout[1]);
        o.antwoord4 = met(fout[2]);
        if (vierVerschillend(o)) break;
    }
    // Labels and arrow only once the answers stand, so a redraw never leaves a first pass behind.
    lijntekening::opschrift(pic, 1450, 500, 20, paletteColor(15), links);
    lijntekening::opschrift(pic, 3450, 500, 20, paletteColor(15), tekst::vasteDecimalen(10 * a + b + 1, 1));
    // p runs from 1 to 8, so the arrow sits between 1820 and 3360; p = 5 falls on the taller mark
    // at 2700.
    const double c = 1600 + 220 * p;
    pic.line(c - 20, 1400, c + 20, 1800, paletteColor(11), platform::Box::Filled);
    lijntekening::pijlkop(pic, c - 70, c + 70, 1400, 5, 1.8, 15, paletteColor(11));

    o.vraagtekst[1] = "Hiernaast zie je een lijnstuk";
    o.vraagtekst[2] = "getekend. De pijl wijst naar ";
    o.vraagtekst[3] = "een getal.";
    o.vraagtekst[5] = "Welk getal is dat?";

    o.uitlegtekst = {"De lijn tussen de getallen is in tien",
                     "stukjes verdeeld. Elk zo'n stukje verdeelt",
                     "1/10 in 10 honderdsten. Elk stukje is dan",
                     "1/100 waard. Zoals je ziet, staat de pijl bij",
                     "het " + lijntekening::rangtelwoord(p) + " streepje.",
                     "Juiste antwoord: " + o.antwoord1 + "."};
    o.hulptekst1 = {"Kijk goed hoe het stuk tussen die twee getallen", "verdeeld is ..."};
    o.hulptekst2 = {"Dat stuk tussen die twee getallen is in",
                    "tien gelijke stukjes verdeeld, zodat elk stukje een", "waarde heeft van 0,01."};
}
