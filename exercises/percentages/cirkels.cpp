/*
 * Builds an exercise on the ratio of the red parts of two circles, each divided into n equal
 * sectors, with a and b of them red. The draw loop sets the answer a : b, adds the reversed ratio
 * and two scaled distractors, and repeats until vierVerschillend accepts them. cirkel draws each
 * filled sector. The explanation script repeats the circle centres and counts, and the texts give
 * each share as a reduced fraction.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"

#include "platform/numbers.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;

namespace {

QString heel(int v) {
    return tekst::getal(v);
}

QString verhouding(int x, int y) {
    return heel(x) + " : " + heel(y);
}

// The red share in lowest terms.
QString aandeel(int rood, int n) {
    // Example: 2 red sectors of 6 give gcd 2 and the fraction 1/3.
    const int d = reken::ggd(rood, n);
    return tekst::breuk(rood / d, n / d);
}

void cirkel(platform::Picture& pic, double x, double y, int rood, int n, double pi) {
    // The red sector spans rood / n of a full turn, starting from the positive x direction.
    const double theta = 2 * pi * rood / n;
    pic.setDrawWidth(2);
    // The outline has radius 800. The sector is filled by arcs of radius 7.7 j for odd j up to 99,
    // that is 7.7 to 762.3, each stopping 0.03 radians short of theta.
    pic.circle(x, y, 800, paletteColor(14));
    // Close concentric arcs, two pixels wide, fill the sector.
    for (int j = 1; j <= 99; j += 2)
        pic.arc(x, y, 7.7 * j, paletteColor(12), 0, theta - 0.03);
    pic.setDrawWidth(3);
    pic.lineStep(x, y, 770, 0, pic.foreColor());
    pic.lineStep(x, y, 770 * std::cos(theta), -770 * std::sin(theta), paletteColor(14));
}

} // namespace

void L_cirkels_02_16_click(Oefening& o) {
    const int variant = o.variant(7);
    const double pi = 4 * std::atan(1.0);

    int n = 0, a = 0, b = 0, x = 0, y = 0;
    for (;;) {
        o.reseed();
        // n is fixed by the variant; a and b are the red counts, redrawn when they are equal.
        n = variant + 3;
        a = o.trek(n - 1, 1);
        b = o.trek(n - 1, 1);
        if (a == b) continue;

        // Both circles use the same sector size, so the area ratio is a : b. It is reduced only
        // when one count divides the other and the divisor is not 1: 6 and 3 give 2 : 1, while 4
        // and 6 stay 4 : 6.
        if (a > b && a % b == 0 && b != 1) {
            x = a / b;
            y = 1;
        } else if (a < b && b % a == 0 && a != 1) {
            x = 1;
            y = b / a;
        } else {
            x = a;
            y = b;
        }

        o.reseed();
        // m and m2 scale the distractors: antwoord3 is the ratio times m, and antwoord4 the
        // reversed ratio times m2.
        const int m = o.trek(2, 2);
        const int m2 = o.trek(2, 2);
        o.antwoord1 = verhouding(x, y);
        o.antwoord2 = verhouding(y, x);
        o.antwoord3 = verhouding(m * x, m * y);
        o.antwoord4 = verhouding(m2 * y, m2 * x);
        if (vierVerschillend(o)) break;
    }

    o.vraagtekst[1] = "Hiernaast zie je twee cirkels.";
    o.vraagtekst[2] = "Ze zijn gedeeltelijk rood";
    o.vraagtekst[3] = "gekleurd.";
    o.vraagtekst[4] = "Hoe groot is de verhouding tussen";
    o.vraagtekst[5] = "de oppervlakten van de rode";
    o.vraagtekst[6] = "gedeelten van de linker en de";
    o.vraagtekst[7] = "rechter cirkel?";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.setForeColor(paletteColor(14));
    cirkel(pic, 1500, 1000, a, n, pi);
    cirkel(pic, 3900, 1000, b, n, pi);

    // The script lines carry the same centres and counts as the drawn circles, right circle first.
    o.uitlegscript[1] = "PARTJES_3900_1000_" + heel(b) + "_" + heel(n);
    o.uitlegscript[2] = "PARTJES_1500_1000_" + heel(a) + "_" + heel(n);

    const QString links = aandeel(a, n);
    const QString rechts = aandeel(b, n);
    o.uitlegtekst[1] = "De linker cirkel is voor het " + links + " deel rood gekleurd,";
    o.uitlegtekst[2] = "De rechter cirkel voor het " + rechts + " deel.";
    o.uitlegtekst[3] = "De verhouding " + links + " : " + rechts + " kun je omrekenen naar een";
    o.uitlegtekst[4] = "verhouding van hele getallen door met" + tekst::str(n) + " te";
    o.uitlegtekst[5] = "vermenigvuldigen. Dan krijg je " + o.antwoord1 + ".";

    // Odd variants use the first wording; fouttekst2 to 4 respond to the reversed, scaled, and
    // reversed-and-scaled choices.
    if (variant % 2 == 1) {
        o.fouttekst2[1] = "Heb je soms de cirkels verwisseld?";
        o.fouttekst2[2] = "Kijk nog eens goed in de opgave...";
        o.fouttekst3[1] = "Je moet de getallen nog vereenvoudigen.";
        o.fouttekst4[1] = "De volgorde van de getallen in jouw antwoord";
        o.fouttekst4[2] = "is niet goed. Bovendien had je de getallen moeten";
        o.fouttekst4[3] = "vereenvoudigen...";
        o.fouttekst4[4] = "Kies een ander antwoord.";
    } else {
        o.fouttekst2[1] = "Je hebt de cirkels verwisseld.";
        o.fouttekst2[2] = "Lees de opgave nog eens goed.";
        o.fouttekst3[1] = "Je had moeten vereenvoudigen...";
        o.fouttekst4[1] = "De volgorde van de getallen is niet goed. Bovendien";
        o.fouttekst4[2] = "moet je nog vereenvoudigen...";
    }
}
