/*
 * Builds a word problem on fitting cans into a crate. It draws the can radius, the can height and
 * the counts along length, breadth and height, then sizes the crate as whole multiples of the can
 * so the count comes out exact. The right answer is the product of the three counts, and the three
 * other answers lie 10, 20 and 30 above or below it. Odd variants give the radius and even ones
 * the diameter; the variant also picks the label text, its colour and the wording of the hints.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;

void M_blikjes_00_13_click(Oefening& o) {
    const int variant = o.variant(4);
    int a = 0, w = 0, h = 0, c = 0, e = 0, f = 0, n = 0;
    for (;;) {
        o.reseed();
        a = o.trek(4, 3);
        w = 2 * a;
        h = o.trek(15, a);
        c = o.trek(3, 3);
        do {
            e = o.trek(5, 3);
            f = o.trek(5, 3);
        } while (f >= e);
        n = f * e * c;
        int waarde[5] = {0, n};
        for (int i = 2; i <= 4; ++i) {
            const int k = o.trek(2, 0);
            // k = 0 puts the answer 10(i - 1) above n and k = 1 the same distance below; e.g. n =
            // 36 gives 46 or 26, 56 or 16, and 66 or 6.
            waarde[i] = n + 10 * (i - 1) - 20 * (i - 1) * k;
        }
        for (int i = 1; i <= 4; ++i)
            o.antwoord(i) = getal(waarde[i]);
        // A pass is kept only if every answer is at least 1, which fails when a low n is paired
        // with a subtraction.
        if (waarde[2] >= 1 && waarde[3] >= 1 && waarde[4] >= 1 && vierVerschillend(o)) break;
    }
    const int hoogte = h * c, lengte = w * e, breedte = w * f;

    o.vraagtekst = {"Een aantal conservenblikjes wordt in een",
                    "krat geplaatst. Elk blikje heeft een hoogte",
                    "van" + str(h) + " cm. De ronde bodem heeft een",
                    variant % 2 == 1 ? "straal van" + str(a) + " cm. " : "diameter van" + str(w) + " cm.",
                    "Het krat is" + str(hoogte) + " cm hoog," + str(breedte) + " cm breed",
                    "en" + str(lengte) + " cm lang.",
                    "Hoeveel blikjes passen er in het krat?"};

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("blikjes.bmp"));
    pic.setFontSize(8.25);
    // Both tables are read at index variant, from 1 to 4; entry 0 is unused.
    static constexpr int kleur[] = {0, 12, 1, 0, 9};
    static const char* const etiket[] = {"", "SOEP", "NASI", "tonijn", "ravioli"};
    pic.setForeColor(paletteColor(kleur[variant]));
    for (const int x : {800, 1880, 2960, 4040}) {
        pic.setCurrent(x, 950);
        pic.print(QLatin1String(etiket[variant]));
    }
    pic.refresh();

    o.uitlegtekst = {"De lengte van het krat is" + str(lengte) + " cm. De diameter van elk blik",
                     "is" + str(w) + " cm. In de lengte van het krat passen er dus" + str(lengte) + " /" +
                         str(w) + " =" + str(e),
                     "naast elkaar. In de breedte passen er" + str(breedte) + " /" + str(w) + " =" + str(f) +
                         " en in de",
                     "hoogte passen er" + str(hoogte) + " /" + str(h) + " =" + str(c) + " naast elkaar.",
                     "In totaal dus" + str(e) + " x" + str(f) + " x" + str(c) + " = " + o.antwoord1 + "."};

    if (variant % 2 == 1) {
        o.hulptekst1 = {"Kijk eerst hoeveel er in de lengte van het",
                        "krat passen, hoeveel in de breedte en hoeveel", "in de hoogte."};
        o.hulptekst2 = {"Kijk eerst hoeveel er in de lengte van", "het krat passen, hoeveel in de breedte en",
                        "hoeveel in de hoogte. Vervolgens moet je die",
                        "aantallen met elkaar vermenigvuldigen."};
    } else {
        o.hulptekst1 = {"Heb je wel eerst gekeken hoeveel er naast elkaar",
                        "passen in de lengte van het krat? En hoeveel in", "de hoogte?"};
        o.hulptekst2 = {"Heb je wel eerst gekeken hoeveel er naast",
                        "elkaar passen in de lengte van het krat?", "En hoeveel in de hoogte?",
                        "Ook moet je nog een vermenigvuldiging doen."};
    }
}
