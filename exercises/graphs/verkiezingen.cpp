/*
 * Builds a multiple-choice exercise on council seats. It draws a 0 to 50 seat scale, a colour
 * legend for five parties and a title. Then it draws seat counts and picks a scenario in which two
 * parties lose a percentage of their joint seats to a third, and asks for that party's new total.
 * The draw loop repeats until the seats, the percentage and the four options all fit. The bar,
 * question, explanation and hints are then written from the final values, and the variant's parity
 * picks the party names and the hint wording.
 */
#include "exercises/graphs/graphs.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <array>

using platform::paletteColor;
using tekst::str;

namespace {

// Palette indices by party, in the same order as the name lists; the legend and the seat bar both
// index this with the party number less one.
const int partijkleuren[5] = {12, 6, 13, 9, 3};
const char* const lijstA[5] = {"Gemeentebelangen", "Lijst Zwerk", "Dorpspartij", "Ouderen Vooruit",
                               "Lijst Van Wamm"};
const char* const lijstB[5] = {"KQ-partij", "Ouderen Partij", "Dorpsbelangen", "Lijst Tiggel",
                               "Anti Huiswerk Partij"};

// The losing parties A and B and the winner W of each scenario.
const int scenarios[5][3] = {{1, 2, 4}, {1, 4, 5}, {3, 5, 2}, {2, 3, 5}, {4, 5, 1}};

// The seat scale from 0 to 50, one seat to 100 twips.
void schaal(platform::Picture& pic) {
    const QColor blauw = paletteColor(1);
    pic.setDrawWidth(2);
    pic.line(200, 900, 5200, 900, blauw);
    pic.setDrawWidth(1);
    // Long ticks every five seats (500 twips) from x = 200 to 5200; the short ticks drawn next
    // fall on these as well.
    for (int i = 0; i <= 10; ++i)
        pic.line(200 + 500 * i, 900, 200 + 500 * i, 810, blauw);
    for (int j = 1; j <= 50; ++j)
        pic.line(200 + 100 * j, 900, 200 + 100 * j, 840, blauw);
    pic.setForeColor(blauw);
    const int xs[11] = {150, 660, 1100, 1600, 2100, 2600, 3100, 3600, 4100, 4600, 5100};
    for (int i = 0; i <= 10; ++i)
        tekenen::printOp(pic, xs[i], 1000, tekst::getal(5 * i));
}

// The share p (percent) the two losers give up together, chosen so that it is whole seats.
int percentage(Oefening& o, int s) {
    // Every seat count is even, so s = a + b is even, and each branch keeps s * p / 100 whole. For
    // s = 10 or 30, p is a multiple of 10. For s = 20 it is a multiple of 5 (20 * 15 / 100 = 3).
    // For s divisible by 4 it is 25, 50 or 75 (24 * 75 / 100 = 18). Otherwise p is 50, which gives
    // half of an even s.
    if (s == 10 || s == 30) return 20 + 10 * o.trek(8, 0);
    if (s == 20) return 10 + 5 * o.trek(16, 0);
    if (s % 4 == 0) return 25 + 25 * o.trek(3, 0);
    return 50;
}

} // namespace

void Z_verkiezingen_04_18_click(Oefening& o) {
    const int variant = o.variant(4);
    o.reseed();
    auto& pic = o.plaatje;
    schaal(pic);

    const char* const* namen = variant % 2 == 1 ? lijstA : lijstB;
    const struct {
        int x1, y1, x2, y2, tx, ty;
    } legenda[5] = {{200, 1500, 800, 1350, 900, 1350},
                    {200, 1700, 800, 1550, 900, 1550},
                    {200, 1900, 800, 1750, 900, 1750},
                    {2800, 1500, 3400, 1350, 3450, 1350},
                    {2800, 1700, 3400, 1550, 3450, 1550}};
    for (int i = 0; i < 5; ++i) {
        const QColor kleur = paletteColor(partijkleuren[i]);
        pic.line(legenda[i].x1, legenda[i].y1, legenda[i].x2, legenda[i].y2, kleur, platform::Box::Filled);
        pic.setForeColor(kleur);
        tekenen::printOp(pic, legenda[i].tx, legenda[i].ty, QLatin1String(namen[i]));
    }
    const QString oo = tekst::teken(243);
    pic.setForeColor(paletteColor(1));
    tekenen::printOp(pic, 200, 100, "Zetelverdeling Gemeenteraad Juinen v" + oo + oo + "r de verkiezingen");

    // Index 0 stays unused, so the 1-based party numbers in scenarios index it directly.
    std::array<int, 6> z{}; // seats of parties 1 to 5
    int a = 0, b = 0, w = 0, p = 0, winst = 0, nu = 0, goed = 0, scenario = 0;
    for (;;) {
        int vier = 0;
        for (int i = 1; i <= 4; ++i) {
            // Each of the first four parties gets an even count starting at 4, so party 5's
            // remainder of 50 is even too.
            z[static_cast<std::size_t>(i)] = 4 + 2 * o.trek(6, 0);
            vier += z[static_cast<std::size_t>(i)];
        }
        z[5] = 50 - vier;
        // Every party needs a seat to have a place in the bar and in the story.
        if (z[5] < 1) continue;

        o.reseed();
        scenario = o.trek(5, 1);
        a = z[static_cast<std::size_t>(scenarios[scenario - 1][0])];
        b = z[static_cast<std::size_t>(scenarios[scenario - 1][1])];
        w = z[static_cast<std::size_t>(scenarios[scenario - 1][2])];
        p = percentage(o, a + b);
        // The integer division is exact because percentage chose p for this sum: a = 8, b = 12, p
        // = 15 gives winst = 3.
        winst = (a + b) * p / 100;
        // The winner must keep at least two more seats than it gains, else the whole draw starts
        // over.
        if (w - winst <= 1) continue;

        nu = w + winst;
        o.reseed();
        goed = o.trek(4, 1);
        bool teKlein = false;
        for (int k = 1; k <= 4; ++k) {
            // Options run from nu - goed + 1 to nu - goed + 4, so option goed holds nu: nu = 20
            // and goed = 3 give 18, 19, 20, 21. Any option under 1 restarts the draw.
            teKlein = teKlein || nu + k - goed < 1;
            o.antwoord(k) = str(nu + k - goed);
        }
        if (!teKlein) break;
    }
    o.goedepositie = static_cast<qint16>(goed);

    // Parties are laid side by side at 100 twips per seat from x = 200, matching the scale, so 50
    // seats end at 5200.
    for (int i = 1, links = 200; i <= 5; ++i) {
        const int breedte = 100 * z[static_cast<std::size_t>(i)];
        pic.line(links, 400, links + breedte, 800, paletteColor(partijkleuren[i - 1]), platform::Box::Filled);
        links += breedte;
    }

    // Names are looked up with the party number less one, as the name lists are 0-based.
    const QString naamA = QLatin1String(namen[scenarios[scenario - 1][0] - 1]);
    const QString naamB = QLatin1String(namen[scenarios[scenario - 1][1] - 1]);
    const QString naamW = QLatin1String(namen[scenarios[scenario - 1][2] - 1]);
    o.vraagtekst = {"In Juinen zijn verkiezingen gehouden.",
                    naamA + " en " + naamB,
                    "verliezen samen" + str(p) + "% van hun zetels aan",
                    naamW + ". De andere",
                    "twee partijen bleven gelijk.",
                    "Hoeveel zetels heeft " + naamW,
                    "nu?"};

    const int s = a + b;
    o.uitlegtekst = {"Je telt eerst het totale aantal zetels van de verliezende",
                     "partijen. Dat zijn er" + str(a) + " +" + str(b) + " =" + str(s) + ". Hier neem je" +
                         str(p) + " % van,",
                     "dus" + str(winst) + " zetels. Deze gaan naar " + naamW + ".",
                     naamW + " had eerst" + str(w) + " zetels in de Raad, zodat",
                     "deze partij er nu" + str(w) + " +" + str(winst) + " =" + str(nu) + " heeft."};

    const QString voor = "v" + oo + oo + "r de verkiezingen samen hadden.";
    const QString reken = "Eerste stap: reken uit hoeveel zetels de verliezende partijen";
    const QString bereken = "Eerste stap: bereken hoeveel zetels de verliezende partijen";
    // Odd and even variants swap the reken and bereken openings between the two hint levels.
    if (variant % 2 == 1) {
        o.hulptekst1 = {reken, voor};
        o.hulptekst2 = {bereken, voor, "Tweede stap: gebruik het gegeven percentage en tel",
                        "de zetelwinst op... "};
    } else {
        o.hulptekst1 = {bereken, voor};
        o.hulptekst2 = {reken, voor, "Tweede stap: gebruik het gegeven percentage. Tel ten slotte",
                        "de zetelwinst op... "};
    }
}
