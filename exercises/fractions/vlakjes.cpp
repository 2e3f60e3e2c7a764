/*
 * Shows a 9 by 4 grid of squares coloured red or yellow at random and asks what fraction is red,
 * in lowest terms. Odd variants keep only red counts r that share no factor with 36, even ones
 * only counts that do, and higher variants make red squares rarer. The right answer and the yellow
 * share are reduced; the near misses r ± 1 and r ± 2 stay over 36.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/fractions/breuken.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::breuk;
using tekst::getal;

void B_vlakjes_03_03_click(Oefening& o) {
    const int variant = o.variant(4);
    const bool onvereenvoudigbaar = variant % 2 == 1;
    auto& pic = o.plaatje;

    pic.setBackColor(paletteColor(7));
    pic.lineStep(1200, 400, 2700, 1200, paletteColor(14), platform::Box::Filled);

    int r = 0, d = 1;
    for (;;) {
        o.reseed();
        r = 0;
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 3; ++j) {
                // A square is red when the draw exceeds 0.2 times the variant, so the threshold
                // runs from 0.2 in variant 1 to 0.8 in variant 4.
                const bool rood = static_cast<double>(o.rnd()) > 0.2 * variant;
                if (rood) ++r;
                // Each retry paints its squares over the previous ones at the same spots.
                pic.lineStep(1220 + 300 * i, 420 + 300 * j, 270, 270, paletteColor(rood ? 12 : 14),
                             platform::Box::Filled);
            }
        // r = 18 would make red and yellow the same fraction, r = 36 leaves no yellow, and r = 0
        // or 1 would push r - 1 or r - 2 to zero or below.
        if (r == 0 || r == 1 || r == 18 || r == 36) continue;

        const QColor zwart = paletteColor(0);
        pic.setDrawWidth(2);
        pic.lineStep(1200, 400, 2700, 1200, zwart, platform::Box::Outline);
        for (int k = 0; k <= 3; ++k)
            pic.lineStep(1200, 400 + 300 * k, 2700, 0, zwart);
        for (int k = 1; k <= 8; ++k)
            pic.lineStep(1200 + 300 * k, 400, 0, 1200, zwart);

        d = reken::ggd(r, 36);
        // d == 1 means r/36 cannot be reduced; for example r = 24 gives d = 12, so the first two
        // choices become 2/3 and 1/3.
        if ((d == 1) == onvereenvoudigbaar) break;
    }

    o.reseed();
    o.antwoord1 = breuk(r / d, 36 / d);
    o.antwoord2 = breuk((36 - r) / d, 36 / d);
    // With 17 or 19 red squares, two off can be the yellow share: those choices are drawn again.
    do {
        o.antwoord3 = breuk(r - 1 + 2 * o.trek(2, 0), 36);
        o.antwoord4 = breuk(r - 2 + 4 * o.trek(2, 0), 36);
    } while (o.antwoord4 == o.antwoord2);

    o.vraagtekst[2] = "Geef in een breuk aan welk";
    o.vraagtekst[3] = "deel van de rechthoek";
    o.vraagtekst[4] = "rood is gekleurd.";
    o.vraagtekst[5] = "Er zijn in totaal 36 vlakjes.";

    o.uitlegtekst = {"Er zijn " + getal(r) + " van de 36 vlakjes rood gekleurd",
                     "Dat is " + getal(r) + "/36 deel van alle vlakjes."};
    if (onvereenvoudigbaar) {
        o.uitlegtekst[3] = "Deze breuk is verder niet te vereenvoudigen.";
        o.uitlegtekst[4] = "Het juiste antwoord is dus " + o.antwoord1 + ".";
    } else {
        o.uitlegtekst[3] = "Deze breuk is nog te vereenvoudigen, want de teller";
        o.uitlegtekst[4] = "en de noemer zijn nog te delen door " + getal(d) + ".";
        o.uitlegtekst[5] = "Het juiste antwoord is dus " + o.antwoord1 + ".";
    }

    // fouttekst2 to 4 pair with the wrong choices: the yellow share, one square off, and two
    // squares off.
    if (variant == 1) {
        o.fouttekst2 = {"Heb je soms naar de gele vlakjes gekeken in", "plaats van naar de rode?"};
        o.fouttekst3 = {"Heb je misschien een rood vlakje te veel of te", "weinig geteld?"};
        o.fouttekst4 = {"Je hebt je een paar rode vlakjes vergist.", "Tel ze nog eens na!"};
    } else {
        o.fouttekst2 = {"Heb je soms de verkeerde kleur genomen?"};
        o.fouttekst3 = {"Je hebt je een vlakje verteld..."};
        o.fouttekst4 = {"Heb je soms een paar rode vlakjes te veel", "of te weinig geteld? Tel ze nog eens!"};
    }
}
