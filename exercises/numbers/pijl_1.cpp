/*
 * Draws a number line from a whole number a to a + 1, divided into tenths 230 twips apart with a
 * taller mark at the half, and puts an arrow under tenth p. The correct answer writes a comma
 * followed by p. The wrong answers use a neighbouring tenth, or put a 0 straight after the comma,
 * and half the time the first two answers also get a trailing 0. The answers are drawn again until
 * vierVerschillend accepts all four.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/numbers/lijntekening.h"

#include "platform/palette.h"

#include <QStringList>

using platform::paletteColor;

void B_pijl_1_11_06_click(Oefening& o) {
    const int variant = o.variant(2);
    auto& pic = o.plaatje;

    pic.setBackColor(paletteColor(0));
    pic.line(0, 1200, 5400, 1200, paletteColor(14));
    pic.setDrawWidth(2);
    pic.line(1600, 1220, 1600, 1020, paletteColor(14));
    pic.line(3900, 1220, 3900, 1020, paletteColor(14));
    pic.setDrawWidth(1);
    // These calls draw ticks at 1830 to 2520 and at 2980 to 3670. Together with the marks at 1600,
    // 2750 and 3900 they divide the line into ten parts.
    lijntekening::streepjes(pic, 1600, 230, 1, 4, 1180, 1130, paletteColor(14));
    lijntekening::streepjes(pic, 2750, 230, 1, 4, 1180, 1130, paletteColor(14));
    pic.line(2750, 1180, 2750, 1100, paletteColor(12));

    o.reseed();
    const int a = o.trek(8, 1);
    const QString heel = tekst::getal(a);
    lijntekening::opschrift(pic, 1500, 500, 20, paletteColor(15), heel);
    lijntekening::opschrift(pic, 3900, 500, 20, paletteColor(15), tekst::getal(a + 1));

    o.reseed();
    int p = 0;
    const float r = o.rnd();
    // Variant 1 puts p at 2, 3, 7 or 8. Variant 2 puts p next to an end, at 1 or 9, for draws up
    // to 0.4, and otherwise at 4, 5 or 6.
    if (variant == 1)
        p = r <= 0.5f ? o.trek(2, 2) : o.trek(2, 7);
    else
        p = r <= 0.4f ? o.trek(2, 0) * 8 + 1 : o.trek(3, 4);

    // For example, p = 7 puts the arrow at 3210, under the seventh tick.
    const double c = 1600 + 230 * p;
    pic.line(c - 20, 1400, c + 20, 1800, paletteColor(13), platform::Box::Filled);
    // The head narrows 10 twips per line and rises 9 twips per line, so its last line has zero
    // width at 1274, above the shaft top at 1400.
    lijntekening::pijlkop(pic, c - 70, c + 70, 1400, 5, 1.8, 15, paletteColor(13));

    const QString komma = heel + ",";
    for (;;) {
        o.antwoord1 = komma + tekst::getal(p);
        o.reseed();
        o.antwoord2 = komma + tekst::getal(o.rnd() < 0.5f ? p + 1 : p - 1);
        if (o.rnd() < 0.5f) {
            o.antwoord2 += "0";
            o.antwoord1 += "0";
        }
        o.antwoord3 = komma + "0" + tekst::getal(p);
        o.antwoord4 = komma + "0" + tekst::getal(o.rnd() < 0.5f ? p + 1 : p - 1);
        if (vierVerschillend(o)) break;
    }

    o.vraagtekst[2] = "Hier zie je een lijnstuk getekend.";
    o.vraagtekst[3] = "Bij dat lijnstuk staat een pijl.";
    o.vraagtekst[5] = "Naar welk getal wijst de pijl?";

    o.uitlegtekst = {"Het lijnstuk tussen " + heel + " en " + tekst::getal(a + 1) + " is in tien",
                     "stukjes verdeeld. Elk zo'n stukje is een tiende.",
                     "Juiste antwoord: " + o.antwoord1 + "."};
    o.hulptekst1 = {"Kijk goed: dat stuk tussen die twee getallen", "is in gelijke stukjes verdeeld..."};
    o.hulptekst2 = {"Het stuk tussen die twee getallen is in", "tien gelijke stukjes verdeeld, zodat elk",
                    "stukje een waarde heeft van 0,1."};
}
