/*
 * Builds a fraction exercise around a measuring cup split into n equal parts, n from 3 to 10, and
 * filled up to mark g. A draw picks n; the variant, and for some entries a coin, pick g from
 * vullingen. The variant also sets the liquid and mark colours, and its parity picks the error
 * wording. The four answers are the filled share, the empty share, the smaller part over the
 * larger, and a distractor redrawn until it differs from the other three.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"

#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// Filled parts by r - 1 and variant; {a, b} where a further draw chooses, {g, 0} otherwise.
struct Vulling {
    int a;
    int b;
};

// In every entry the filled count stays below n and never equals n / 2.
const Vulling vullingen[8][4] = {
    {{1, 0}, {2, 0}, {1, 0}, {2, 0}}, // n = 3
    {{1, 0}, {3, 0}, {1, 0}, {3, 0}}, // n = 4
    {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, // n = 5
    {{1, 0}, {5, 0}, {1, 0}, {5, 0}}, // n = 6
    {{1, 6}, {2, 5}, {3, 0}, {4, 0}}, // n = 7
    {{7, 0}, {1, 0}, {3, 0}, {5, 0}}, // n = 8
    {{1, 8}, {7, 0}, {2, 0}, {4, 5}}, // n = 9
    {{3, 0}, {1, 0}, {7, 0}, {9, 0}}, // n = 10
};

const char* const rangtelwoorden[9] = {"eerste", "tweede",  "derde",   "vierde", "vijfde",
                                       "zesde",  "zevende", "achtste", "negende"};

// Liquid and mark colours by variant.
const int kleuren[4][2] = {{9, 15}, {10, 0}, {2, 15}, {14, 0}};

QString deel(int teller, int noemer) {
    return tekst::breuk(teller, noemer);
}

} // namespace

void B_maatbeker_02_16_click(Oefening& o) {
    const int variant = o.variant(4);

    o.reseed();
    const int r = o.trek(8, 1);
    const int n = r + 2;
    const Vulling& v = vullingen[r - 1][variant - 1];
    int g = v.a;
    // A two-option entry takes b when the draw is 0.5 or more, and a otherwise; for example, n = 9
    // in variant 1 gives 1 or 8.
    if (v.b != 0 && !(o.rnd() < 0.5f)) g = v.b;

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(7));
    const QColor zwart = paletteColor(0);
    pic.setDrawWidth(1);
    // Cup walls, floor and lip are drawn in width 1, then the handle in width 3 on the left wall.
    pic.lineStep(2400, 600, 0, 1200, zwart);
    pic.lineStep(3000, 650, 0, 1150, zwart);
    pic.lineStep(2400, 1800, 600, 0, zwart);
    pic.lineStep(3000, 650, 50, -50, zwart);
    pic.setDrawWidth(3);
    pic.lineStep(2380, 700, -200, 0, zwart);
    pic.lineStep(2180, 700, -50, 200, zwart);
    pic.lineStep(2130, 900, 50, 200, zwart);
    pic.lineStep(2180, 1100, 180, 0, zwart);

    const QColor vloeistof = paletteColor(kleuren[variant - 1][0]);
    const QColor streep = paletteColor(kleuren[variant - 1][1]);
    pic.setDrawWidth(1);
    // Liquid height in drawing units, with 1180 spread over n parts: 1180 * 2 / 5 = 472. It is
    // filled by stacking one-unit lines upward from y = 1790.
    const double hoogte = 1180.0 * g / n;
    for (int i = 0; i <= hoogte; ++i)
        pic.lineStep(2410, 1790 - i, 588, 0, vloeistof);
    pic.setDrawWidth(2);
    // One mark at each n-th of 1180 above the floor line; the last sits at y = 610.
    for (int i = 1; i <= n; ++i)
        pic.lineStep(2430, 1790 - i * 1180.0 / n, 100, 0, streep);

    o.vraagtekst[1] = "Een maatbeker is gedeeltelijk met";
    o.vraagtekst[2] = "limonade gevuld.";
    o.vraagtekst[3] = "De maatbeker heeft maatstreepjes.";
    o.vraagtekst[4] = "Voor welk deel is de maatbeker vol?";
    o.vraagtekst[5] = "Gebruik eventueel de muis-pijl om de";
    o.vraagtekst[6] = "streepjes te tellen...";

    o.antwoord1 = deel(g, n);
    o.antwoord2 = deel(n - g, n);
    // Smaller part over larger: g = 2 and n = 7 give 2/5, and g = 5 and n = 7 also give 2/5.
    o.antwoord3 = g > n - g ? deel(n - g, g) : deel(g, n - g);
    // One more filled part over one part more or less: never a whole (2/2) nor 10/11, and
    // never one of the other three.
    do {
        o.reseed();
        const float u = o.rnd();
        o.antwoord4 = deel(g + 1, u < 0.5f ? n + 1 : n - 1);
    } while (o.antwoord4.front() == o.antwoord4.back() || o.antwoord4 == o.antwoord3 ||
             o.antwoord4 == o.antwoord2 || o.antwoord4 == o.antwoord1);

    o.uitlegtekst[1] = "De maatbeker is in" + tekst::str(n) + " gelijke stukken verdeeld.";
    o.uitlegtekst[2] =
        "Je ziet dat de limonade tot aan het " + QLatin1String(rangtelwoorden[g - 1]) + " streepje komt.";
    o.uitlegtekst[3] = "De maatbeker is dus voor " + o.antwoord1 + " deel gevuld.";

    if (variant % 2 == 1) {
        o.fouttekst2[1] = "Je moet 't nog eens proberen.";
        o.fouttekst2[2] = "Je hebt niet naar het volle, maar naar het";
        o.fouttekst2[3] = "lege gedeelte gekeken.";
        o.fouttekst3[1] = "Heb je soms het volle met het lege deel";
        o.fouttekst3[2] = "vergeleken?";
        o.fouttekst4[1] = "Je hebt je vergist bij het tellen van het";
        o.fouttekst4[2] = "aantal streepjes...";
    } else {
        o.fouttekst2[1] = "Kies een ander antwoord.";
        o.fouttekst2[2] = "Heb je soms naar het lege gedeelte";
        o.fouttekst2[3] = "gekeken?";
        o.fouttekst3[1] = "Je hebt het volle deel met het lege deel";
        o.fouttekst3[2] = "vergeleken.";
        o.fouttekst4[1] = "Je hebt je het aantal streepjes niet";
        o.fouttekst4[2] = "goed geteld.";
    }
}
